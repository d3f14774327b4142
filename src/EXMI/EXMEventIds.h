// Event ids of the exception manager's registration server and of the exception handlers' automatons.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace EXMI {

enum EXMEventId : OMEventId {
    evEXMPropagateId = 601,
    evEXMTerminateId = 604,
    evEXMLowMemoryId = 605,
    evEXMDrainTraceId = 606,
};

static_assert(BTI::kEXMEventIds.holds(evEXMPropagateId, evEXMDrainTraceId),
              "the ids leave the block of the event-id table");

enum EXMIEventId : OMEventId {
    evEXMIExceptionId = 11601,
    evEXMITerminateId = 11602,
};

static_assert(BTI::kEXMIEventIds.holds(evEXMIExceptionId, evEXMITerminateId),
              "the ids leave the block of the event-id table");

}  // namespace EXMI
