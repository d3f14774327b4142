// Event ids of the message bus.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace MSB {

enum MSBEventId : OMEventId {
    evInitializeMSBId = 401,
    evSendMsgId = 402,
    evMSBTerminateId = 403,
};

static_assert(BTI::kMSBEventIds.holds(evInitializeMSBId, evMSBTerminateId),
              "the ids leave the block of the event-id table");

}  // namespace MSB
