/*
 * Turns the steps of a sewing mode into calls on the sewing controller. The base class carries the
 * regular variant, and derived classes replace just the steps whose controller call differs, so
 * blocking and releasing the start, revoking conditions and unregistering the main drive are
 * common to all modes. CSwcModeChanger drives the order: on entry start, register the drive, set
 * conditions; on a switch away unregister the drive, revoke conditions, stop.
 */
#include "SWC/CSwcMode.h"

#include "SWC/CStitchManager.h"
#include "SWC/ISewingController.h"

#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SWC {

namespace {

constexpr const char* kBaseSource = "CSwcMode";
constexpr std::int32_t kSeverity = 1;

}  // namespace

CSwcMode::CSwcMode(ISewingController* controller, CStitchManager* stitchManager)
    : m_controller(controller), m_stitchManager(stitchManager)
{
}

// The source string ends up in the assertion, so derived classes pass their own name to show which
// mode was running. If the assertion returns, the false result lets the caller skip its controller
// call.
bool CSwcMode::checkController(const char* source) const
{
    if (m_controller == nullptr) {
        ::assertionFailed(source, 1);
        return false;
    }
    return true;
}

void CSwcMode::raiseUnsupported(const char* text)
{
    // The trace comes first, so the text is reported even when findInstance() yields no manager
    // and therefore no exception is raised.
    TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault, text);
    if (EXMI::IExmMGR* exceptions = EXMI::IExmMGR::findInstance()) {
        exceptions->throwException(new EXMI::CSWC_UnsuportedFunction(text, kSeverity));
    }
}

bool CSwcMode::doDisableStart()
{
    if (!checkController(kBaseSource)) {
        return false;
    }
    m_controller->disableStart();
    return true;
}

bool CSwcMode::doEnableStart()
{
    if (!checkController(kBaseSource)) {
        return false;
    }
    m_controller->enableStart();
    return true;
}

// The result is true even without a controller, so it does not tell whether the drive was
// registered. The steps that set or revoke conditions and the one that unregisters the drive
// answer the same way.
bool CSwcMode::doRegisterMainDrive()
{
    if (checkController(kBaseSource)) {
        m_controller->registerMainDriveForRegularSewing();
    }
    return true;
}

bool CSwcMode::doRevokeConditions()
{
    if (checkController(kBaseSource)) {
        m_controller->revokeConditions();
    }
    return true;
}

bool CSwcMode::doSetConditions()
{
    if (checkController(kBaseSource)) {
        m_controller->setConditionsForSewingMode();
    }
    return true;
}

// False covers both a missing controller and a failed preparation, but the exception is raised
// just for the latter.
bool CSwcMode::doStartMode()
{
    if (!checkController(kBaseSource)) {
        return false;
    }
    if (!m_controller->prepareSewingMode()) {
        raiseUnsupported("CSwcMode::doStartMode() failed ");
        return false;
    }
    return true;
}

bool CSwcMode::doStopMode(std::int32_t /*runMode*/)
{
    if (!checkController(kBaseSource)) {
        return false;
    }
    // A refused leave is reported and the rest of the stop still runs, so the stitch manager quits
    // editing and the notification is disconnected in either case.
    if (!m_controller->leaveSewingMode()) {
        raiseUnsupported("CSwcMode::doStopMode() failed ");
    }
    if (m_stitchManager != nullptr) {
        m_stitchManager->toSwcQuitEditing();
    }
    // The message-bus client forces a last notification and disconnects.
    m_controller->connectNotification(0, false);
    return false;
}

bool CSwcMode::doUnregisterMainDrive()
{
    if (checkController(kBaseSource)) {
        m_controller->unregisterMainDrive();
    }
    return true;
}

bool CSwcModeServiceBalanceAdjustmentSewing::doSetConditions()
{
    if (checkController("CSwcModeServiceBalanceAdjustmentSewing")) {
        m_controller->setConditionsForServiceBalanceAdjustmentMode();
    }
    return true;
}

bool CSwcModeZrgSewing::doRegisterMainDrive()
{
    if (checkController("CSwcModeZrgSewing")) {
        m_controller->registerMainDriveForZRG();
    }
    return true;
}

bool CSwcModeZrgSewing::doSetConditions()
{
    if (checkController("CSwcModeZrgSewing")) {
        m_controller->setConditionsForZRGMode();
    }
    return true;
}

bool CSwcModeZrgSewing::doStartMode()
{
    if (!checkController("CSwcModeZrgSewing")) {
        return false;
    }
    if (!m_controller->prepareZRGSewingMode()) {
        raiseUnsupported("CSwcModeZrgSewing::doStartMode() failed ");
        return false;
    }
    return true;
}

bool CSwcModeZrgFreeHandSewing::doRegisterMainDrive()
{
    if (checkController("CSwcModeZrgFreeHandSewing")) {
        m_controller->registerMainDriveForZRGFreeHandSewing();
    }
    return true;
}

bool CSwcModeZrgFreeHandSewing::doSetConditions()
{
    if (checkController("CSwcModeZrgFreeHandSewing")) {
        m_controller->setConditionsForFreeHandSewingMode();
    }
    return true;
}

bool CSwcModeZrgFreeHandSewing::doStartMode()
{
    if (!checkController("CSwcModeZrgFreeHandSewing")) {
        return false;
    }
    if (!m_controller->prepareZRGFreeHandSewingMode()) {
        raiseUnsupported("CSwcModeZrgFreeHandSewing::doStartMode() failed ");
        return false;
    }
    return true;
}

bool CSwcModeZrgSewing::doStopMode(std::int32_t runMode)
{
    if (checkController("CSwcModeZrgSewing")) {
        m_controller->leaveZRGFreeHandSewingMode();
    }
    // The base stop comes last because it ends by disconnecting the notification. It checks the
    // controller again, so without one the assertion is called twice, first with this class's name
    // and then with the base name.
    return CSwcMode::doStopMode(runMode);
}

bool CSwcModeZrgFreeHandSewing::doStopMode(std::int32_t runMode)
{
    if (checkController("CSwcModeZrgFreeHandSewing")) {
        m_controller->leaveZRGFreeHandSewingMode();
    }
    return CSwcMode::doStopMode(runMode);
}

}  // namespace SWC
