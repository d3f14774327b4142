// Event ids of the hardware drivers: input pollers and the stepper command runner.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace UHDI {

enum UHDEventId : OMEventId {
    evUHDStartId = 27201,
    evUHDStopId = 27202,
    evUHDDeinitializeId = 27203,
    evStepperCmdPreparedId = 27213,
    evStepperCmdTriggeredId = 27214,
    evStepperCmdDoneId = 27215,
    evStepperCmdCheckPendingCmdId = 27216,
    evStepperCmdAbortId = 27217,
    evStepperCmdFailedId = 27218,
};

static_assert(BTI::kUHDEventIds.holds(evUHDStartId, evStepperCmdFailedId),
              "the ids leave the block of the event-id table");

}  // namespace UHDI
