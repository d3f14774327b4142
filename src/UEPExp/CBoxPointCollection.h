// The nine handles of a design on its extent: corners, edge middles and the centre.
#pragma once

#include "UEPExp/CStitchCoord.h"
#include "UEPI/IPointCollections.h"

#include <array>
#include <cstdint>

namespace UEPExp {

// Points 0 to 8 row by row from the top left: (left, top), (centre x, top),
// (right, top), (left, centre y), the centre, (right, centre y), (left,
// bottom), (centre x, bottom), (right, bottom). The points are held here, not
// taken from the stitch-coordinate pool.
class CBoxPointCollection : public UEPI::IBoxPointCollection {
public:
    static constexpr std::int32_t kPointCount = 9;
    static constexpr std::int32_t kCentre = 4;

    CBoxPointCollection() = default;

    void setFromExtent(const UEPI::CDesignExtent& extent) override;
    UEPI::IStitchCoord* getPoint(std::int32_t index) override;
    UEPI::IStitchCoord* getCentrePoint() override { return &m_points[kCentre]; }
    UEPI::IStitchCoord* getSelectedPoint() override;
    void setSelectedIndex(std::int32_t index) override { m_selected = index; }
    // Every point mapped in single precision.
    void transformPoints(const UEPI::CDesignTransformation& transformation) override;

private:
    std::int32_t m_selected{-1};
    std::array<CStitchCoord, kPointCount> m_points{};
};

}  // namespace UEPExp
