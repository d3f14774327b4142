// Event ids of the message-bus clients.
#pragma once

#include "oxf/OMEvent.h"

namespace MSBI {

enum MSBIEventId : OMEventId {
    evDispatchMsgId = 10001,
};

static_assert(evDispatchMsgId == 10001, "MSBI event block is 10001");

}  // namespace MSBI
