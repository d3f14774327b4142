// Event ids of the power-down observer.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace PDOI {

enum PDOEventId : OMEventId {
    evPDODeInitId = 15201,
    evPDOPowerDownId = 15202,
    evPDORegisterId = 15203,
    evPDOUnregisterId = 15204,
    evPDOStartId = 15205,
};

static_assert(BTI::kPDOEventIds.holds(evPDODeInitId, evPDOStartId), "the ids leave the block of the event-id table");

}  // namespace PDOI
