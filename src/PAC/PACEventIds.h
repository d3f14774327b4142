// Event ids of the parameter controller: the reports of its host-link channel.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace PAC {

enum PACEventId : OMEventId {
    evPACSerialProtokollConnectionFailedId = 1001,
    evPACSerialProtokollReceivedId = 1002,
    evPACSerialProtokollSentId = 1003,
    evPACParameterChangedId = 1004,
};

static_assert(BTI::kPACEventIds.holds(evPACSerialProtokollConnectionFailedId, evPACParameterChangedId),
              "the ids leave the block of the event-id table");

}  // namespace PAC
