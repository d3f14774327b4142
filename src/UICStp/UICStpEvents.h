// The events of the setup screens' reactive objects; none carries data.
#pragma once

#include "UICStp/UICStpEventIds.h"

#include "MMU/PlainEvent.h"

namespace UICStp {

MMU_PLAIN_EVENT(evUICStpHoopDetected, evUICStpHoopDetectedId, 8);
MMU_PLAIN_EVENT(evUICStpEnterMode, evUICStpEnterModeId, 8);
MMU_PLAIN_EVENT(evUICStpExitMode, evUICStpExitModeId, 8);
MMU_PLAIN_EVENT(evUICStpNoHoopDetected, evUICStpNoHoopDetectedId, 8);
MMU_PLAIN_EVENT(evUICStpConditionItemViolated, evUICStpConditionItemViolatedId, 8);

}  // namespace UICStp
