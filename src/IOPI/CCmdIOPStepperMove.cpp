#include "IOPI/CCmdIOPStepperMove.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStepper.h"
#include "IOPI/StepperCommandSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

namespace {

constexpr const char* kSource = "CCmdIOPStepperMove";

}  // namespace

CCmdIOPStepperMove::~CCmdIOPStepperMove()
{
    releaseCompanion(m_companion);
}

void CCmdIOPStepperMove::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("QuaterSteps", m_quaterSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MotionMode", m_motionMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Forward", m_forward));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EndCondition", m_endCondition));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DigitalInput", m_digitalInput));
}

void CCmdIOPStepperMove::forwardToChildren()
{
    resolvePoint(m_stepper, m_name, &toStepper);
    if (m_input == nullptr && !m_digitalInput.empty()) {
        m_input = toDigitalInput(findRegisteredPoint(m_digitalInput));
    }
}

void CCmdIOPStepperMove::onAttached()
{
    attachCompanion(*this, m_companion, this, kSource);
}

void CCmdIOPStepperMove::doExecute()
{
    const std::int32_t code = endConditionCode(m_endCondition);
    if (!VXK_CHECK(m_companion != nullptr, kSource, 1)) {
        notifyFailed();
        return;
    }
    if (m_stepper == nullptr) {
        failWithText(*this, "Invalid Stepper " + m_name, TCSI::kError);
        return;
    }
    const std::int32_t steps = m_forward ? m_quaterSteps : -m_quaterSteps;
    // A stepper that refuses the move (no strategy yet, a move it cannot
    // make) is a matter of the script, not of the program.
    if (!m_stepper->prepareMove(steps, 0)) {
        failWithText(*this, "doPrepareMotion for Stepper " + m_name + " failed", TCSI::kError);
        return;
    }
    if (!m_stepper->executeMove(code, m_input, m_companion)) {
        notifyFailed();
        return;
    }
    m_companion->motionStarted();
    startTimeout(kTimeoutMs);
}

void CCmdIOPStepperMove::onTimeout()
{
    traceText("Stepper: " + m_name + " reached timeout!", TCSI::kError);
    m_stepper->setStopCondition(IStepper::kEdgeNone, nullptr);
    notifyFailed();
}

void CCmdIOPStepperMove::onStepperMotionEnded(std::int32_t /*stepsAfterCondition*/)
{
    if (!isRunning()) {
        return;
    }
    m_stepper->setStopCondition(IStepper::kEdgeNone, nullptr);
    notifySuccessful();
}

void CCmdIOPStepperMove::onCancel()
{
    releaseCompanion(m_companion);
}

}  // namespace IOPI
