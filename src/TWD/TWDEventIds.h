// Event ids of the thread watchdog.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "MMU/PlainEvent.h"

namespace TWD {

enum TWDEventId : OMEventId {
    evTWDStopId = 3001,
};

static_assert(BTI::kTWDEventIds.holds(evTWDStopId, evTWDStopId), "the ids leave the block of the event-id table");

// Ends a parasite's supervision.
MMU_PLAIN_EVENT(evTWDStop, evTWDStopId, 16);

}  // namespace TWD
