// Event ids of the length sensor's reactive classes.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "oxf/OMEvent.h"

namespace LMSI {

enum LMSEventId : OMEventId {
    evLMSFumConditionNotValidId = 22201,
    evLMSFumConditionsValidId = 22202,
    evLMSFumCheckPreconditionsId = 22203,
    evLMSFumStepperRangeIsId = 22204,
    evLMSFumCalibrationCanceledId = 22205,
    evTerminateCalibrationId = 22206,
    evLMSFumUnregisteredId = 22207,
    evLMSOnMoveDoneId = 22209,
};

static_assert(BTI::kLMSEventIds.holds(evLMSFumConditionNotValidId, evLMSOnMoveDoneId),
              "the ids leave the block of the event-id table");

}  // namespace LMSI
