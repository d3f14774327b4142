// The event of the display snapshot service.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "MMU/PlainEvent.h"

namespace DSS {

enum DSSEventId : OMEventId {
    evDSSSerialProtokollReceivedId = 3803,
};
static_assert(BTI::kDSSEventIds.holds(evDSSSerialProtokollReceivedId, evDSSSerialProtokollReceivedId));

MMU_PLAIN_EVENT(evDSSSerialProtokollReceived, evDSSSerialProtokollReceivedId, 8);

}  // namespace DSS
