/*
 * Turns a step count and a direction flag into a signed move, prepares it and executes it with an
 * end condition and an optional input. The stepper and the input are resolved when the script is
 * prepared, and the stop condition is taken off the stepper once the motion is over.
 */
#include "IOPI/CCmdIOPStepperMove.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStepper.h"
#include "IOPI/StepperCommandSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPStepperMove::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_stepperName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("QuaterSteps", m_quaterSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MotionMode", m_motionMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Forward", m_forward));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EndCondition", m_endCondition));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DigitalInput", m_digitalInput));
}

void CCmdIOPStepperMove::forwardToChildren()
{
    resolvePoint(m_stepper, m_stepperName, &toStepper);
    // An empty name is allowed and leaves the input null, which executeMove then receives.
    if (m_input == nullptr && !m_digitalInput.empty()) {
        m_input = toDigitalInput(findRegisteredPoint(m_digitalInput));
    }
}

bool CCmdIOPStepperMove::startMotion(IStepper& stepper, CStepperMotionCompanion& companion)
{
    // 200 steps with Forward false give -200; a negative count with Forward false turns positive.
    const std::int32_t steps = m_forward ? m_quaterSteps : -m_quaterSteps;
    // A stepper that refuses the move (no strategy yet, a move it cannot
    // make) is a matter of the script, not of the program.
    if (!stepper.prepareMove(steps, 0)) {
        failWithText(*this, "doPrepareMotion for Stepper " + m_stepperName + " failed", TCSI::kError);
        return false;
    }
    if (!stepper.executeMove(endConditionCode(m_endCondition), m_input, &companion)) {
        notifyFailed();
        return false;
    }
    return true;
}

void CCmdIOPStepperMove::onMotionOver()
{
    // Left in place, the condition and its input would stay set on the stepper after this motion.
    m_stepper->setStopCondition(IStepper::kEdgeNone, nullptr);
}

}  // namespace IOPI
