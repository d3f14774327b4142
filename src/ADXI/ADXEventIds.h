// Event ids of the host data exchange's service.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace ADXI {

enum ADXEventId : OMEventId {
    evADXStartId = 2801,
    evADXDataReceivedId = 2802,
    evADXCommErrorId = 2803,
    evADXCommandReceivedId = 2804,
    evADXInvalidCommandId = 2805,
    evADXErrorRecoveredId = 2806,
    evADXCommandDoneId = 2807,
    evADXTimeoutId = 2808,
};

static_assert(BTI::kADXEventIds.holds(evADXStartId, evADXTimeoutId), "the ids leave the block of the event-id table");

}  // namespace ADXI
