// The events of the input pollers, the stepper command runner and composite stepper commands.
#pragma once

#include "UHDI/UHDEventIds.h"
#include "MMU/PlainEvent.h"

namespace UHD {

MMU_PLAIN_EVENT(evUHDStart, UHDI::evUHDStartId, 128);
MMU_PLAIN_EVENT(evUHDStop, UHDI::evUHDStopId, 128);
MMU_PLAIN_EVENT(evUHDDeinit, UHDI::evUHDDeinitializeId, 128);
MMU_PLAIN_EVENT(evStepperCmdPrepared, UHDI::evStepperCmdPreparedId, 64);
MMU_PLAIN_EVENT(evStepperCmdTriggered, UHDI::evStepperCmdTriggeredId, 64);
MMU_PLAIN_EVENT(evStepperCmdDone, UHDI::evStepperCmdDoneId, 64);
MMU_PLAIN_EVENT(evStepperCmdCheckPendingCmd, UHDI::evStepperCmdCheckPendingCmdId, 64);
MMU_PLAIN_EVENT(evStepperCmdAbort, UHDI::evStepperCmdAbortId, 64);
MMU_PLAIN_EVENT(evStepperCmdFailed, UHDI::evStepperCmdFailedId, 64);

}  // namespace UHD
