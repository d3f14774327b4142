// The framework event ids of the setup screens' reactive objects (the reference-point calibration).
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace UICStp {

enum UICStpEventId : OMEventId {
    evUICStpHoopDetectedId = 15801,
    evUICStpEnterModeId = 15802,
    evUICStpExitModeId = 15803,
    evUICStpNoHoopDetectedId = 15804,
    evUICStpConditionItemViolatedId = 15805,
};

static_assert(BTI::kUICStpEventIds.holds(evUICStpHoopDetectedId, evUICStpConditionItemViolatedId));

}  // namespace UICStp
