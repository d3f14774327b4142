// Event ids of the TCP host channel's helpers.
#pragma once

#include "oxf/OMEvent.h"

namespace UCSWin32 {

enum UCSWin32EventId : OMEventId {
    evUCSWin32AcceptId = 1201,
    evUCSWin32ReceiveId = 1202,
    evUCSWin32SendId = 1203,
};

static_assert(evUCSWin32AcceptId >= 1201 && evUCSWin32SendId <= 1203, "UCSWin32 event block is 1201 to 1203");

}  // namespace UCSWin32
