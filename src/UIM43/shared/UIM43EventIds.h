// The framework event ids of the user-interface application's own reactive objects (the touch calibration).
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace UIM43 {

enum UIM43EventId : OMEventId {
    evUICTerminateId = 6601,
    evUICPerformActionId = 6602,
    evUICCalibratePointDoneId = 6603,
    evUICCalibratePointFailedId = 6604,
    evUICCalibrateDoneId = 6605,
    evUICCalibrateFailedId = 6606,
};

static_assert(BTI::kUIM43EventIds.holds(evUICTerminateId, evUICCalibrateFailedId));

}  // namespace UIM43
