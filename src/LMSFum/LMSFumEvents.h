// The events of the buttonhole sensor calibration.
#pragma once

#include "LMSI/LMSEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace LMSFum {

MMU_PLAIN_EVENT(evLMSFumConditionNotValid, LMSI::evLMSFumConditionNotValidId, 8);
MMU_PLAIN_EVENT(evLMSFumConditionsValid, LMSI::evLMSFumConditionsValidId, 8);
MMU_PLAIN_EVENT(evLMSFumCheckPreconditions, LMSI::evLMSFumCheckPreconditionsId, 8);
MMU_PLAIN_EVENT(evLMSFumCalibrationCanceled, LMSI::evLMSFumCalibrationCanceledId, 8);
MMU_PLAIN_EVENT(evTerminateCalibration, LMSI::evTerminateCalibrationId, 8);
MMU_PLAIN_EVENT(evLMSFumUnregistered, LMSI::evLMSFumUnregisteredId, 8);
MMU_PLAIN_EVENT(evLMSOnMoveDone, LMSI::evLMSOnMoveDoneId, 8);

// The fabric feed Y's lower and upper step position.
class evLMSFumStepperRangeIs final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    evLMSFumStepperRangeIs(std::int32_t lower, std::int32_t upper)
        : OMEvent(LMSI::evLMSFumStepperRangeIsId), m_lower(lower), m_upper(upper)
    {
    }
    const char* getClassName() const override { return "evLMSFumStepperRangeIs"; }
    std::int32_t getLower() const { return m_lower; }
    std::int32_t getUpper() const { return m_upper; }

private:
    std::int32_t m_lower{0};
    std::int32_t m_upper{0};
};

}  // namespace LMSFum
