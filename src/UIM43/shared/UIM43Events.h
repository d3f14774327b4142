// The events of the user-interface application's own reactive objects; none carries data.
#pragma once

#include "UIM43/shared/UIM43EventIds.h"

#include "MMU/PlainEvent.h"

namespace UIM43 {

MMU_PLAIN_EVENT(evUICTerminate, evUICTerminateId, 4);
MMU_PLAIN_EVENT(evUICPerformAction, evUICPerformActionId, 4);
MMU_PLAIN_EVENT(evUICCalibratePointDone, evUICCalibratePointDoneId, 4);
MMU_PLAIN_EVENT(evUICCalibratePointFailed, evUICCalibratePointFailedId, 4);
MMU_PLAIN_EVENT(evUICCalibrateDone, evUICCalibrateDoneId, 4);
MMU_PLAIN_EVENT(evUICCalibrateFailed, evUICCalibrateFailedId, 4);

}  // namespace UIM43
