// Event ids of the system manager and its subsystem runners.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace SYMI {

enum SYMEventId : OMEventId {
    evSYMDoneId = 2601,
    evSYMFatalErrorId = 2602,
    evSYMRegisterSubSystemId = 2603,
    evSYMResolveRelationId = 2604,
    evSYMChangeRunModeId = 2605,
    evSYMTerminateId = 2606,
    evSYMEnterRunModeId = 2607,
    evSYMNextStepId = 2608,
    evSYMRegisterModeMasterId = 2609,
    evSYMSubSystemsRegisteredId = 2610,
    evSYMPrepareModeChangeId = 2611,
    evSYMSystemCalibratedId = 2612,
    evSYMSystemInitializedId = 2613,
};

static_assert(BTI::kSYMEventIds.holds(evSYMDoneId, evSYMSystemInitializedId),
              "the ids leave the block of the event-id table");

}  // namespace SYMI
