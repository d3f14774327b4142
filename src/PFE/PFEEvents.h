// The events of the platform emulator's reactive objects.
#pragma once

#include "PFEI/PFEEventIds.h"
#include "MMU/PlainEvent.h"

namespace PFE {

// A script activation resolves its point, loads its script and starts polling.
MMU_PLAIN_EVENT(evPFEStartObserving, PFEI::evPFEStartObservingId, 16);
// A script activation stops polling.
MMU_PLAIN_EVENT(evPFEStopObserving, PFEI::evPFEStopObservingId, 16);

}  // namespace PFE
