// Event ids of the message-bus clients.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace MSBI {

enum MSBIEventId : OMEventId {
    evDispatchMsgId = 10001,
};

static_assert(BTI::kMSBIEventIds.holds(evDispatchMsgId, evDispatchMsgId),
              "the ids leave the block of the event-id table");

}  // namespace MSBI
