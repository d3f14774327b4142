// One arrangement of three neighbouring lateral steps that selects and scales the dynamic tension's table offset.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace TTANG1 {

// Directions are -1, 0 or +1; -2 matches any direction.
class CStitchArrangementConfig : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CStitchArrangementConfig";
    static constexpr std::int32_t kAnyDirection = -2;

    CStitchArrangementConfig() = default;
    CStitchArrangementConfig(std::int32_t nr, std::int32_t positionLast, std::int32_t positionNext,
                             std::int32_t positionOld, double useOffset)
        : m_nr(nr),
          m_positionLast(positionLast),
          m_positionNext(positionNext),
          m_positionOld(positionOld),
          m_useOffset(useOffset)
    {
    }

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Whether each configured direction is "any" or the observed one.
    bool matches(std::int32_t last, std::int32_t next, std::int32_t old) const;

    std::int32_t getNr() const { return m_nr; }
    double getUseOffset() const { return m_useOffset; }

private:
    std::uint16_t m_objectId{1};
    std::int32_t m_nr{0};
    std::int32_t m_positionLast{kAnyDirection};
    std::int32_t m_positionNext{kAnyDirection};
    std::int32_t m_positionOld{kAnyDirection};
    double m_useOffset{0.0};
};

}  // namespace TTANG1
