#include "IOPI/CCmdIOPStepperMoveToSensor.h"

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

constexpr const char* kSource = "CCmdIOPStepperMoveToSensor";

}  // namespace

CCmdIOPStepperMoveToSensor::~CCmdIOPStepperMoveToSensor()
{
    releaseCompanion(m_companion);
}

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
    if (!m_digitalInput.empty()) {
        resolvePoint(m_input, m_digitalInput, &toDigitalInput);
    }
}

void CCmdIOPStepperMoveToSensor::onAttached()
{
    attachCompanion(*this, m_companion, this, kSource);
}

void CCmdIOPStepperMoveToSensor::doExecute()
{
    const std::int32_t code = endConditionCode(m_endCondition);
    if (!VXK_CHECK(m_companion != nullptr, kSource, 1)) {
        notifyFailed();
        return;
    }
    if (m_stepper == nullptr) {
        failWithText(*this, "Invalid Stepper " + m_stepperName, TCSI::kError);
        return;
    }
    const std::int32_t steps = numberOrVariable(*this, m_steps, "Steps");
    if (!m_stepper->prepareMove(steps, 0)) {
        failWithText(*this, "doPrepareMotion for Stepper " + m_stepperName + " failed", TCSI::kError);
        return;
    }
    if (!m_stepper->executeMove(code, m_input, m_companion)) {
        failWithText(*this, "doExecuteMotion for Stepper " + m_stepperName + " failed", TCSI::kError);
        return;
    }
    m_companion->motionStarted();
    startTimeout(kTimeoutMs);
}

void CCmdIOPStepperMoveToSensor::onTimeout()
{
    traceText("Stepper: " + m_stepperName + " reached timeout!", TCSI::kError);
    notifyFailed();
}

void CCmdIOPStepperMoveToSensor::onStepperMotionEnded(std::int32_t stepsAfterCondition)
{
    if (!isRunning()) {
        return;
    }
    setSessionVariable(*this, m_remainingStepsToSensor, stepsAfterCondition);
    notifySuccessful();
}

void CCmdIOPStepperMoveToSensor::onCancel()
{
    releaseCompanion(m_companion);
}

}  // namespace IOPI
