// The events of the parameter controller: the reports of its host-link channel.
#pragma once

#include "PAC/PACEventIds.h"
#include "MMU/PlainEvent.h"

namespace PAC {

// The connection to the host failed or was lost: every listening ends.
MMU_PLAIN_EVENT(evPACSerialProtokollConnectionFailed, evPACSerialProtokollConnectionFailedId, 16);
// Host messages wait at the channel's port.
MMU_PLAIN_EVENT(evPACSerialProtokollReceived, evPACSerialProtokollReceivedId, 32);
// A notification went out.
MMU_PLAIN_EVENT(evPACSerialProtokollSent, evPACSerialProtokollSentId, 16);
// Listened parameters changed: their latest values wait to be sent (one
// notice waits at most).
MMU_PLAIN_EVENT(evPACParameterChanged, evPACParameterChangedId, 4);

}  // namespace PAC
