// Event ids of the typed-message delivery.
#pragma once

#include "oxf/OMEvent.h"

namespace MSGI {

enum MSGIEventId : OMEventId {
    evMSGIReceiveId = 11001,
};

static_assert(evMSGIReceiveId == 11001, "MSGI event block is 11001");

}  // namespace MSGI
