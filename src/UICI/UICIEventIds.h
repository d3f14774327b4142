// The framework event ids of the user-interface controllers.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace UICI {

enum UICIEventId : OMEventId {
    evUICIInitializeId = 24801,
    evUICIDeInitializeId = 24802,
    evUICIStartId = 24803,
    evUICITerminateId = 24804,
    evUICIConfirmDoneId = 24805,
    evUICIConfirmFailedId = 24806,
    evUICIDispatchMsgId = 24807,
    evUICIEnterRunModeId = 24808,
    evUICIStartRunModeId = 24809,
    evUICIPrepareModeChangeId = 24810,
    // 24811 is not used.
    evUICIEnterSetupId = 24812,
    evUICIExitSetupId = 24813,
};
static_assert(BTI::kUICIEventIds.holds(evUICIInitializeId, evUICIExitSetupId));

}  // namespace UICI
