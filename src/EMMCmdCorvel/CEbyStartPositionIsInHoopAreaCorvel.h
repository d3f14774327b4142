// Whether a design's start lies in the area of the three-position hoop, and which of its positions keeps the most stitches.
#pragma once

#include "EMMCmd/IEbyStartPositionIsInHoopArea.h"

#include <cstdint>

namespace HGD {
class CHoop;
}

namespace EMMCmdCorvel {

// The hoop of the last `CMsgEBYHoopStatus` must be one position of the
// three-position hoop (it has both linked hoops); otherwise nothing is in
// the area and the position is 0.
class CEbyStartPositionIsInHoopAreaCorvel : public EMMCmd::IEbyStartPositionIsInHoopArea {
public:
    // For a negative `startIndex` the hoop's position that holds the point;
    // otherwise the linked position whose area keeps the longest run of the
    // design's stitches from `startIndex` on (the first on a tie, 0 when
    // neither keeps the start point).
    std::uint16_t getHoopPosition(std::int32_t x, std::int32_t y, std::uint32_t startIndex) override;
    bool isInArea(std::int32_t x, std::int32_t y) override;

private:
    // The hoop of the last hoop status when it is a position of the three-position hoop.
    static HGD::CHoop* getStatusHoop();
    static std::uint16_t getBestNeighbour(std::int32_t x, std::int32_t y, std::int32_t startIndex);
};

}  // namespace EMMCmdCorvel
