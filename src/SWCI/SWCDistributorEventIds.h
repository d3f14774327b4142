// Event ids of the coordinate distributor's queued events.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace SWCI {

enum SWCDistributorEventId : OMEventId {
    evSwcUpdateCurrentStitchId = 2201,
    evSwcUpdateCurrentStitchImmediatelyId = 2203,
    evSwcReleaseDedicatedTieUpStitchesId = 2204,
};
static_assert(BTI::kSWCDistributorEventIds.holds(evSwcUpdateCurrentStitchId, evSwcReleaseDedicatedTieUpStitchesId));

}  // namespace SWCI
