/*
 * Moves a stepper by a number of steps under an end condition on a sensor input, then stores the
 * distance that comes back with the motion report. startMotion hands over the companion and
 * returns; the distance arrives separately in onMotionReported.
 */
#include "IOPI/CCmdIOPStepperMoveToSensor.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStepper.h"
#include "IOPI/StepperCommandSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPStepperMoveToSensor::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StepperName", m_stepperName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Steps", m_steps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EndCondition", m_endCondition));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DigitalInput", m_digitalInput));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RemainingStepsToSensor", m_remainingStepsToSensor));
}

void CCmdIOPStepperMoveToSensor::forwardToChildren()
{
    resolvePoint(m_stepper, m_stepperName, &toStepper);
    // Without a sensor name nothing is looked up and the move starts with a null input.
    if (!m_digitalInput.empty()) {
        resolvePoint(m_input, m_digitalInput, &toDigitalInput);
    }
}

bool CCmdIOPStepperMoveToSensor::startMotion(IStepper& stepper, CStepperMotionCompanion& companion)
{
    // There is no direction flag here: the sign of the number itself goes to the stepper.
    const std::int32_t steps = numberOrVariable(*this, m_steps, "Steps");
    if (!stepper.prepareMove(steps, 0)) {
        failWithText(*this, "doPrepareMotion for Stepper " + m_stepperName + " failed", TCSI::kError);
        return false;
    }
    if (!stepper.executeMove(endConditionCode(m_endCondition), m_input, &companion)) {
        failWithText(*this, "doExecuteMotion for Stepper " + m_stepperName + " failed", TCSI::kError);
        return false;
    }
    return true;
}

void CCmdIOPStepperMoveToSensor::onMotionReported(std::int32_t stepsAfterCondition)
{
    // The only write of this variable: a refused move leaves it with its earlier value.
    setSessionVariable(*this, m_remainingStepsToSensor, stepsAfterCondition);
}

}  // namespace IOPI
