// The two free markers of a design, set from its extent and placed by the user.
#pragma once

#include "UEPExp/CStitchCoord.h"
#include "UEPI/IPointCollections.h"

#include <array>
#include <cstdint>

namespace UEPExp {

// Point 0 (left, top) and point 1 (right, bottom) of the extent.
class CFreeMarkerPointCollection : public UEPI::IFreeMarkerPointCollection {
public:
    static constexpr std::int32_t kPointCount = 2;

    CFreeMarkerPointCollection() = default;

    void setFromExtent(const UEPI::CDesignExtent& extent) override;
    UEPI::IStitchCoord* getPoint(std::int32_t index) override;
    UEPI::IStitchCoord* getSelectedPoint() override;
    // Nothing for an index outside the collection.
    void setPoint(float x, float y, std::int32_t index) override;
    void setSelectedIndex(std::int32_t index) override { m_selected = index; }
    void transformPoints(const UEPI::CDesignTransformation& transformation) override;

private:
    std::int32_t m_selected{-1};
    std::array<CStitchCoord, kPointCount> m_points{};
};

}  // namespace UEPExp
