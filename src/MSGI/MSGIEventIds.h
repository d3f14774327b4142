// Event ids of the typed-message delivery.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace MSGI {

enum MSGIEventId : OMEventId {
    evMSGIReceiveId = 11001,
};

static_assert(BTI::kMSGIEventIds.holds(evMSGIReceiveId, evMSGIReceiveId),
              "the ids leave the block of the event-id table");

}  // namespace MSGI
