// Event ids of the message bus.
#pragma once

#include "oxf/OMEvent.h"

namespace MSB {

enum MSBEventId : OMEventId {
    evInitializeMSBId = 401,
    evSendMsgId = 402,
    evMSBTerminateId = 403,
};

static_assert(evInitializeMSBId >= 401 && evMSBTerminateId <= 403, "MSB event block is 401 to 403");

}  // namespace MSB
