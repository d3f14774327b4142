// The events of the platform emulator's reactive objects.
#pragma once

#include "PFEI/PFEEventIds.h"
#include "MMU/PlainEvent.h"

namespace PFE {

// The emulator loads its network and registers its points.
MMU_PLAIN_EVENT(evPFEStartup, PFEI::evPFEStartupId, 4);
// The first item was announced: the emulator starts its ticker.
MMU_PLAIN_EVENT(evPFEDoInitialize, PFEI::evPFEDoInitializeId, 4);
// A script activation resolves its point, loads its script and starts polling.
MMU_PLAIN_EVENT(evPFEStartObserving, PFEI::evPFEStartObservingId, 16);
// A script activation stops polling.
MMU_PLAIN_EVENT(evPFEStopObserving, PFEI::evPFEStopObservingId, 16);
// A time-driven expression needs ticks again: the resting ticker starts.
// At most one is posted at a time (the emulator's resting flag).
MMU_PLAIN_EVENT(evPFEResumeTicks, PFEI::evPFEResumeTicksId, 4);

}  // namespace PFE
