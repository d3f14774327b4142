// One row of the presser-foot detection's table: a sensor value and the foot id it stands for.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace PFRMorvu2 {

// "Sensor": 0 to 255 from the optics, 256 the length-sensor foot, 257 the
// stitch-regulator foot; "Id": the foot id published as 355.
class CSensor2Id : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CSensor2Id";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::int32_t getSensor() const { return m_sensor; }
    std::int32_t getId() const { return m_id; }

private:
    std::uint16_t m_objectId{0};
    std::int32_t m_sensor{0};
    std::int32_t m_id{0};
};

}  // namespace PFRMorvu2
