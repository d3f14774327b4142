// Event ids of the platform emulator's reactive objects.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace PFEI {

enum PFEEventId : OMEventId {
    evPFEStartupId = 29801,
    evPFEDoInitializeId = 29802,
    evPFEStartObservingId = 29803,
    evPFEStopObservingId = 29804,
    evPFEResumeTicksId = 29805,
};

static_assert(BTI::kPFEEventIds.holds(evPFEStartupId, evPFEResumeTicksId),
              "the ids leave the block of the event-id table");

}  // namespace PFEI
