#include "IOPI/CCmdIOPStepperExecuteMotion.h"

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

constexpr const char* kSource = "CCmdIOPStepperExecuteMotion";

}  // namespace

CCmdIOPStepperExecuteMotion::~CCmdIOPStepperExecuteMotion()
{
    releaseCompanion(m_companion);
}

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

void CCmdIOPStepperExecuteMotion::onAttached()
{
    attachCompanion(*this, m_companion, this, kSource);
}

void CCmdIOPStepperExecuteMotion::doExecute()
{
    if (!VXK_CHECK(m_companion != nullptr, kSource, 1)) {
        notifyFailed();
        return;
    }
    if (m_stepper == nullptr) {
        failWithText(*this, "Invalid Stepper " + m_stepperName, TCSI::kError);
        return;
    }
    const std::int32_t steps = numberOrVariable(*this, m_steps, "Steps");
    const std::int32_t maxTimeUs = numberOrVariable(*this, m_maxTimeUs, "MaxTimeUs");
    if (!m_stepper->prepareMove(steps, maxTimeUs)) {
        failWithText(*this, "doPrepareMotion for Stepper " + m_stepperName + " failed", TCSI::kError);
        return;
    }
    if (!m_stepper->executeMotion(m_companion)) {
        failWithText(*this, "doExecuteMotion for Stepper " + m_stepperName + " failed", TCSI::kError);
        return;
    }
    m_companion->motionStarted();
    startTimeout(kTimeoutMs);
}

void CCmdIOPStepperExecuteMotion::onTimeout()
{
    traceText("Stepper: " + m_stepperName + " reached timeout!", TCSI::kError);
    notifyFailed();
}

void CCmdIOPStepperExecuteMotion::onStepperMotionEnded(std::int32_t /*stepsAfterCondition*/)
{
    if (isRunning()) {
        notifySuccessful();
    }
}

void CCmdIOPStepperExecuteMotion::onCancel()
{
    releaseCompanion(m_companion);
}

}  // namespace IOPI
