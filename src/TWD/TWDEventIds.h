// Event ids of the thread watchdog.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "MMU/PlainEvent.h"

namespace TWD {

enum TWDEventId : OMEventId {
    evTWDStopId = 3001,
    evTWDWatchChangedId = 3002,
};

static_assert(BTI::kTWDEventIds.holds(evTWDStopId, evTWDWatchChangedId),
              "the ids leave the block of the event-id table");

// Ends a parasite's supervision.
MMU_PLAIN_EVENT(evTWDStop, evTWDStopId, 16);
// The watchdog began or ended its checks: the parasite watches or rests.
// At most one waits per parasite, so the pool holds one for every thread.
MMU_PLAIN_EVENT(evTWDWatchChanged, evTWDWatchChangedId, 64);

}  // namespace TWD
