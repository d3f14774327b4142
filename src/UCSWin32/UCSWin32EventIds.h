// Event ids of the TCP host channel's helpers.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace UCSWin32 {

enum UCSWin32EventId : OMEventId {
    evUCSWin32AcceptId = 1201,
    evUCSWin32ReceiveId = 1202,
    evUCSWin32SendId = 1203,
};

static_assert(BTI::kUCSWin32EventIds.holds(evUCSWin32AcceptId, evUCSWin32SendId),
              "the ids leave the block of the event-id table");

}  // namespace UCSWin32
