/*
 * Starts a stepper motion in two stages, preparing it with a step count and a time limit and then
 * executing it with the companion that the base command supplies.
 */
#include "IOPI/CCmdIOPStepperExecuteMotion.h"

#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStepper.h"
#include "IOPI/StepperCommandSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPStepperExecuteMotion::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StepperName", m_stepperName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Steps", m_steps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxTimeUs", m_maxTimeUs));
}

void CCmdIOPStepperExecuteMotion::forwardToChildren()
{
    resolvePoint(m_stepper, m_stepperName, &toStepper);
}

bool CCmdIOPStepperExecuteMotion::startMotion(IStepper& stepper, CStepperMotionCompanion& companion)
{
    // Both values are looked up at each start, so a variable changed between two executions takes
    // effect.
    const std::int32_t steps = numberOrVariable(*this, m_steps, "Steps");
    const std::int32_t maxTimeUs = numberOrVariable(*this, m_maxTimeUs, "MaxTimeUs");
    if (!stepper.prepareMove(steps, maxTimeUs)) {
        failWithText(*this, "doPrepareMotion for Stepper " + m_stepperName + " failed", TCSI::kError);
        return false;
    }
    // Only a prepared move is executed; either refusal is reported as a failure before false tells
    // the caller that no motion was started.
    if (!stepper.executeMotion(&companion)) {
        failWithText(*this, "doExecuteMotion for Stepper " + m_stepperName + " failed", TCSI::kError);
        return false;
    }
    return true;
}

}  // namespace IOPI
