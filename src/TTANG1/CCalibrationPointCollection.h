// The ordered points of the thread-tension calibration.
#pragma once

#include "TTANG1/CCalibrationPoint.h"

#include "SERI/IComplexType.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace TTANG1 {

// The points are calibrated in this order. Items of another class are left
// out with an Error line when read.
class CCalibrationPointCollection : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CCalibrationPointCollection";
    using Points = std::vector<std::unique_ptr<CCalibrationPoint>>;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Null at or beyond the end.
    const CCalibrationPoint* getPoint(std::size_t index) const;
    std::size_t getCount() const { return m_points.size(); }

private:
    std::uint16_t m_objectId{0};
    Points m_points;
};

}  // namespace TTANG1
