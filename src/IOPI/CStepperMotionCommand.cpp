/*
 * Runs one motion asynchronously: attaching makes the companion, doExecute starts the motion and
 * the timeout, and the command ends on the report or the timeout, whichever comes first.
 */
#include "IOPI/CStepperMotionCommand.h"

#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IStepper.h"
#include "IOPI/StepperCommandSupport.h"
#include "TCSI/Assert.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

CStepperMotionCommand::~CStepperMotionCommand()
{
    releaseCompanion(m_companion);
}

void CStepperMotionCommand::onAttached()
{
    attachCompanion(*this, m_companion, this, getClassName());
}

void CStepperMotionCommand::onCancel()
{
    releaseCompanion(m_companion);
}

void CStepperMotionCommand::doExecute()
{
    if (!VXK_CHECK(m_companion != nullptr, getClassName(), 1)) {
        notifyFailed();
        return;
    }
    if (m_stepper == nullptr) {
        failWithText(*this, "Invalid Stepper " + m_stepperName, TCSI::kError);
        return;
    }
    if (!startMotion(*m_stepper, *m_companion)) {
        return;
    }
    // Only an accepted motion is marked; from then on release keeps the companion alive until the
    // stepper reports, while after a refusal it need not wait.
    m_companion->motionStarted();
    startTimeout(m_timeoutMs);
}

void CStepperMotionCommand::onTimeout()
{
    traceText("Stepper: " + m_stepperName + " reached timeout!", TCSI::kError);
    onMotionOver();
    notifyFailed();
}

void CStepperMotionCommand::onStepperMotionEnded(std::int32_t stepsAfterCondition)
{
    // A timeout does not release the companion, so a late report still gets here.
    if (!isRunning()) {
        return;
    }
    onMotionOver();
    onMotionReported(stepsAfterCondition);
    notifySuccessful();
}

}  // namespace IOPI
