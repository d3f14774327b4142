/*
 * Supplies the fallback behaviour of a main-drive strategy and the path by which start and stop
 * news reaches the controller. Commands that need a real drive go through one helper that traces
 * an Error and fails a check, so a missing override shows at its first call. Notifications run the
 * other way: a strategy calls them, the running flag is updated when the machine starts or stops,
 * and the controller is told through the pointer given at construction. A few operations answer
 * false or do nothing without complaint, so a strategy may leave them as they are.
 */
#include "SWC/CSwcMainDrive.h"

#include "SWC/ISewingController.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWC {

namespace {

// The base's answer to an operation the concrete strategy should have.
void baseDoesNothing(const std::string& operation, std::int32_t line)
{
    // The operation text already holds any argument, so a restriction of 300 is traced as
    // "CSwcMainDrive::doSetSpeedRestriction( 300 )  base class does nothing".
    TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                "CSwcMainDrive::" + operation + "  base class does nothing");
    // Despite its name, the parameter carries a fixed number chosen by the caller, not a source
    // line. The numbers differ between the operations here, so keep a new one distinct to tell
    // failed checks apart.
    VXK_CHECK(false, "CSwcMainDrive", line);
}

}  // namespace

CSwcMainDrive::CSwcMainDrive(ISewingController* controller) : m_controller(controller)
{
    // The notifications below use this pointer without testing it again, so a null has to be
    // caught here.
    VXK_CHECK(controller != nullptr, "CSwcMainDrive", 1);
}

void CSwcMainDrive::doConfirmReadyForStart(std::int32_t value)
{
    baseDoesNothing("doConfirmReadyForStart( " + std::to_string(value) + " )", 10);
}

void CSwcMainDrive::doSetSpeedRestriction(std::int32_t value)
{
    baseDoesNothing("doSetSpeedRestriction( " + std::to_string(value) + " )", 11);
}

bool CSwcMainDrive::doInitBehaviors()
{
    // Reaches the controller as the result of startBehavior(); unlike the commands around it, it
    // raises no assertion.
    return false;
}

void CSwcMainDrive::doDisableStart()
{
    baseDoesNothing("doDisableStart()", 20);
}

void CSwcMainDrive::doEnableStart()
{
    baseDoesNothing("doEnableStart()", 21);
}

void CSwcMainDrive::doRegisterImmediatelyBeforeStart()
{
    baseDoesNothing("doRegisterImmediatelyBeforeStart()", 22);
}

void CSwcMainDrive::doRegisterMainDriveForZRG()
{
    baseDoesNothing("doRegisterMainDriveForZRG()", 23);
}

void CSwcMainDrive::doRegisterMainDriveForZRGFreeHandSewing()
{
    baseDoesNothing("doRegisterMainDriveForZRGFreeHandSewing()", 24);
}

void CSwcMainDrive::doRegisterMainDriveForRegularSewing()
{
    baseDoesNothing("doRegisterMainDriveForRegularSewing()", 25);
}

void CSwcMainDrive::doReleaseBreakAtBottom()
{
    baseDoesNothing("doReleaseBreakAtBottom()", 26);
}

void CSwcMainDrive::doReleaseBreakAtPreselected()
{
    baseDoesNothing("doReleaseBreakAtPreselected()", 27);
}

void CSwcMainDrive::doReleaseBreakAtTop()
{
    baseDoesNothing("doReleaseBreakAtTop()", 28);
}

void CSwcMainDrive::doReleaseCancelFading()
{
    baseDoesNothing("doReleaseCancelFading()", 29);
}

void CSwcMainDrive::doReleaseNeedleToggle()
{
    baseDoesNothing("doReleaseNeedleToggle()", 30);
}

void CSwcMainDrive::doReleaseStartFading()
{
    baseDoesNothing("doReleaseStartFading()", 31);
}

void CSwcMainDrive::doReleaseStopPositionReached()
{
    baseDoesNothing("doReleaseStopPositionReached()", 32);
}

void CSwcMainDrive::doRevokeAllRestrictions()
{
    baseDoesNothing("doRevokeAllRestrictions()", 33);
}

void CSwcMainDrive::doRevokeConditions()
{
    baseDoesNothing("doRevokeConditions()", 34);
}

void CSwcMainDrive::doRevokeConditionsForThreadlessSitchingMode()
{
    baseDoesNothing("doRevokeConditionsForThreadlessSitchingMode()", 35);
}

void CSwcMainDrive::doRevokeSpeedRestriction()
{
    baseDoesNothing("doRevokeSpeedRestriction()", 36);
}

void CSwcMainDrive::doSetConditionsForZRGMode()
{
    baseDoesNothing("doSetConditionsForZRGMode()", 37);
}

void CSwcMainDrive::doSetConditionsForFreeHandSewingMode()
{
    baseDoesNothing("doSetConditionsForFreeHandSewingMode()", 38);
}

void CSwcMainDrive::doSetConditionsForServiceBalanceAdjustmentMode()
{
    baseDoesNothing("doSetConditionsForServiceBalanceAdjustmentMode()", 39);
}

void CSwcMainDrive::doSetConditionsForSewingMode()
{
    baseDoesNothing("doSetConditionsForSewingMode()", 40);
}

void CSwcMainDrive::doSetConditionsForThreadlessStitchingMode()
{
    baseDoesNothing("doSetConditionsForThreadlessStitchingMode()", 41);
}

void CSwcMainDrive::doUnregisterImmediatelyBeforeStart()
{
    baseDoesNothing("doUnregisterImmediatelyBeforeStart()", 42);
}

void CSwcMainDrive::doUnregisterMainDrive()
{
    baseDoesNothing("doUnregisterMainDrive()", 43);
}

void CSwcMainDrive::setSwcZRGStopController()
{
    baseDoesNothing("setSwcZRGStopController()", 44);
}

bool CSwcMainDrive::isMachineRunning()
{
    return m_running;
}

void CSwcMainDrive::notifyImmediatelyBeforeStart(std::int32_t value)
{
    // The value is passed on unchanged, and the running flag stays as it is because the machine
    // has not started yet.
    m_controller->notifyImmediatelyBeforeStart(value);
}

void CSwcMainDrive::immediatelyBeforeStartFailed(std::int32_t value)
{
    m_controller->immediatelyBeforeStartFailed(value);
}

void CSwcMainDrive::notifyMachineStarted()
{
    // With this order, a controller that calls isMachineRunning() while handling the notification
    // already reads true.
    m_running = true;
    m_controller->notifyMachineStarted();
}

void CSwcMainDrive::notifyMachineStopped()
{
    // The same order as at the start: code run from the stop notification must already see the
    // machine at rest.
    m_running = false;
    m_controller->notifyMachineStopped();
}

bool CSwcMainDrive::setSwcRegularStopController()
{
    return false;
}

void CSwcMainDrive::startShaftFading()
{
}

}  // namespace SWC
