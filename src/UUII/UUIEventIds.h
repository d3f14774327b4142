// Event ids of the window thread.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace UUII {

enum UUIEventId : OMEventId {
    evUUIStartWinLoopId = 28401,
    evUUITerminateWinThreadId = 28402,
    evUUIPegMessageId = 28403,
    evUUITerminateWinLoopId = 28404,
    evUUIPrepareTerminateWinLoopId = 28405,
    evUUIKitTimersWaitingId = 28406,
};
static_assert(BTI::kUUIEventIds.holds(evUUIStartWinLoopId, evUUIKitTimersWaitingId));

}  // namespace UUII
