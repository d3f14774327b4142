// Event ids of the coordinate distributor's queued events.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace SWCI {

// The distributor's block of ids; it lies beside the blocks of the table and overlaps none of them.
inline constexpr BTI::EventIdBlock kSWCDistributorEventIds{"SWCDistributor", 2201, 2204};

enum SWCDistributorEventId : OMEventId {
    evSwcUpdateCurrentStitchId = 2201,
    evSwcUpdateCurrentStitchImmediatelyId = 2203,
    evSwcReleaseDedicatedTieUpStitchesId = 2204,
};
static_assert(kSWCDistributorEventIds.holds(2201, 2204));
static_assert(
    [] {
        for (const BTI::EventIdBlock& block : BTI::kEventIdBlocks) {
            if (block.overlaps(kSWCDistributorEventIds)) {
                return false;
            }
        }
        return true;
    }(),
    "the distributor's event ids overlap another block");

}  // namespace SWCI
