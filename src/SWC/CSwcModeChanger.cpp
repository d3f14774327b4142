/*
 * Builds the controller and the four sewing modes and carries out the actions that the state
 * classes trigger. Requests enter as events, the states classify them by asking the manager, and
 * their transition actions come back here to switch, stop or silence the controller. The modes and
 * the stitch manager hold the controller by raw pointer, so creation and teardown order matter.
 * The current mode pointer and the current and next run modes carry information from one
 * transition to the next.
 */
#include "SWC/CSwcModeChanger.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSewingController.h"
#include "SWC/CSewingControllerMGR.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcMode.h"
#include "SWC/ControllerParts.h"

#include "SYMI/RunModes.h"
#include "USPI/IUniversalSewingProcessor.h"

#include "OSSI/Assert.h"

namespace SWC {

namespace {

constexpr const char* kCSwcModeChangerSource = "CSwcModeChanger";

template <typename Mode>
std::unique_ptr<CSwcMode> makeMode(CSewingController* controller, CStitchManager* stitches, std::int32_t line)
{
    std::unique_ptr<CSwcMode> mode = std::make_unique<Mode>(controller, stitches);
    if (mode == nullptr) {
        ::assertionFailed(kCSwcModeChangerSource, line);
    }
    return mode;
}

}  // namespace

CSwcModeChanger::CSwcModeChanger(const std::string& name, CStitchManager* stitchManager, CSewingControllerMGR* manager,
                                 OMThread* thread)
    : OMReactive(thread),
      m_name(name),
      m_stitchManager(stitchManager),
      m_manager(manager),
      m_readyForModeChange(*this, getRootState()),
      m_readyToTerminate(*this, getRootState()),
      m_sewingMode(*this, getRootState()),
      m_sewingWorking(*this, m_sewingMode),
      m_sewingSilent(*this, m_sewingMode),
      m_waitForSilentFinished(*this, m_sewingMode),
      m_sewingIdle(*this, m_sewingMode)
{
    // These defaults decide the landing points: the root starts in readyForModeChange, and a
    // transition to sewingMode ends up in sewingWorking.
    getRootState().setDefault(m_readyForModeChange);
    m_sewingMode.setDefault(m_sewingWorking);
    if (m_stitchManager == nullptr) {
        ::assertionFailed(kCSwcModeChangerSource, 54);
    }
    m_controller = std::make_unique<CSewingController>(name, stitchManager, manager, thread);
    if (m_stitchManager == nullptr) {
        ::assertionFailed(kCSwcModeChangerSource, 325);
    } else {
        m_stitchManager->setItsISewingController(m_controller.get());
    }
    // The modes keep the raw controller pointer they get here, so the controller has to exist
    // before them.
    m_regular = makeMode<CSwcModeRegularSewing>(m_controller.get(), m_stitchManager, 331);
    m_serviceBalance = makeMode<CSwcModeServiceBalanceAdjustmentSewing>(m_controller.get(), m_stitchManager, 334);
    m_zrg = makeMode<CSwcModeZrgSewing>(m_controller.get(), m_stitchManager, 337);
    m_zrgFreeHand = makeMode<CSwcModeZrgFreeHandSewing>(m_controller.get(), m_stitchManager, 340);
    // Starts the flag from the controller's present registration. The first mode switch registers
    // again just when the flag is set and the registration has gone in the meantime.
    m_startVoteDropped = m_controller->isImmediatelyBeforeStartRegistered();
}

CSwcModeChanger::~CSwcModeChanger()
{
    if (m_controller != nullptr) {
        m_controller->shutdown();
    }
    // After terminate() the controller is already null and nothing is left to do here. The pointer
    // comparison leaves a different controller alone if the stitch manager has been given one
    // since.
    if (m_stitchManager != nullptr && m_controller != nullptr &&
        m_stitchManager->getItsISewingController() == m_controller.get()) {
        m_stitchManager->setItsISewingController(nullptr);
    }
}

bool CSwcModeChanger::readConfiguration()
{
    return m_controller != nullptr && m_controller->readConfiguration();
}

// Without a manager the answer is false after the assertion, as in the three queries below. For
// leavesSewing() that means no request counts as sewing, so each one leads out of the sewing mode.
bool CSwcModeChanger::isSewingSilentMode(std::int32_t runMode, std::int32_t subMode)
{
    if (m_manager == nullptr) {
        ::assertionFailed(kCSwcModeChangerSource, 200);
        return false;
    }
    return m_manager->isSewingSilentMode(runMode, subMode);
}

bool CSwcModeChanger::isSewingIdleMode(std::int32_t runMode, std::int32_t subMode)
{
    if (m_manager == nullptr) {
        ::assertionFailed(kCSwcModeChangerSource, 201);
        return false;
    }
    return m_manager->isSewingIdleMode(runMode, subMode);
}

bool CSwcModeChanger::isButtonholeCalibrationMode(std::int32_t runMode, std::int32_t subMode)
{
    if (m_manager == nullptr) {
        ::assertionFailed(kCSwcModeChangerSource, 202);
        return false;
    }
    return m_manager->isButtonholeCalibrationMode(runMode, subMode);
}

bool CSwcModeChanger::isSewingWorkingMode(std::int32_t runMode, std::int32_t subMode)
{
    if (m_manager == nullptr) {
        ::assertionFailed(kCSwcModeChangerSource, 203);
        return false;
    }
    return m_manager->isSewingWorkingMode(runMode, subMode);
}

bool CSwcModeChanger::initialize()
{
    const bool started = startBehavior();
    // The controller's initialize() stands first in the expression, so it runs even when the
    // behaviour did not start. With the operands swapped, a failed start would skip it.
    return m_controller->initialize() && started;
}

// Needs a live controller, so it must not be called after terminate().
const CSwcConfiguration& CSwcModeChanger::getConfiguration() const
{
    return *m_controller->getConfiguration();
}

void CSwcModeChanger::doStart()
{
    OMEvent start(SWCI::toSWCDoStartId);
    takeTrigger(start);
}

void CSwcModeChanger::prepareModeChange(std::int32_t runMode, std::int32_t subMode)
{
    // The event lives on this stack frame, so nothing may keep a reference to it after the call.
    // The states copy both numbers into their transition actions instead.
    CSwcPrepareModeChange request(runMode, subMode);
    takeTrigger(request);
}

CSwcMode* CSwcModeChanger::modeFor(OMEventId enterEvent) const
{
    switch (enterEvent) {
    case SWCI::evSWCEnterSewingModeId:
        return m_regular.get();
    case SWCI::evSWCEnterZRGSewingModeId:
        return m_zrg.get();
    case SWCI::evSWCEnterFreeHandSewingId:
        return m_zrgFreeHand.get();
    case SWCI::evSWCEnterServiceBalanceAdjustmentModeId:
        return m_serviceBalance.get();
    default:
        return nullptr;
    }
}

// Null just unregisters the current mode's drive and leaves that mode current. A new mode first
// takes down the old one completely and is then started; the results of the mode's steps are not
// evaluated, so a failed start does not end the sequence.
void CSwcModeChanger::switchSewingMode(CSwcMode* mode)
{
    if (mode == nullptr) {
        if (m_currentMode != nullptr) {
            m_currentMode->doUnregisterMainDrive();
        }
        return;
    }
    // Entering the active mode again keeps its drive, conditions and notification untouched. After
    // sewing was left, the pointer has been cleared, so the same mode then gets a full start.
    if (mode == m_currentMode) {
        return;
    }
    CSewingController& controller = *m_controller;
    if (m_currentMode != nullptr) {
        m_currentMode->doUnregisterMainDrive();
        CSwcMainDrive* mainDrive = controller.getMainDrive();
        // The old mode's drive registration has just been removed, so a machine still marked as
        // running is reported as stopped here.
        if (mainDrive != nullptr && mainDrive->isMachineRunning()) {
            mainDrive->notifyMachineStopped();
        }
        // The flag remembers that a registration was taken away, so that the loop below can
        // restore it once the new mode has its conditions.
        if (controller.isImmediatelyBeforeStartRegistered()) {
            m_startVoteDropped = true;
            controller.unregisterImmediatelyBeforeStart();
        }
        m_currentMode->doRevokeConditions();
        m_currentMode->doStopMode(m_currentRunMode);
    }
    m_currentMode = mode;
    mode->doStartMode();
    mode->doRegisterMainDrive();
    mode->doSetConditions();
    for (int pass = 0; pass < 2; ++pass) {
        controller.requestMaxDifferenceCoordsRecalculation(1);
        // Clearing the flag limits the registration to one pass. With the flag set and no
        // registration, pass 0 registers and pass 1 finds the flag false, repeating just the
        // recalculation request and the notification enable.
        if (m_startVoteDropped && !controller.isImmediatelyBeforeStartRegistered()) {
            m_startVoteDropped = false;
            controller.registerImmediatelyBeforeStart();
        }
        controller.enableNotification();
    }
    // The connection is opened before the pattern index is published and the notification forced;
    // the old mode's stop had closed it.
    controller.connectNotification(0, true);
    controller.publishParameter(Param::SEW_ELEMENT_PATTERN_INDEX);
    controller.forceNotification();
    controller.prepareWorkerForMode();
}

// The mode stays current after its stop; a caller that leaves sewing for good also calls
// forgetCurrentMode().
void CSwcModeChanger::stopCurrentMode(std::int32_t runMode)
{
    if (m_currentMode != nullptr) {
        m_currentMode->doStopMode(runMode);
    }
}

// A request leaves sewing when it is neither idle, silent nor working. One match is enough to
// stay: an idle sub mode gives false without the other two queries.
bool CSwcModeChanger::leavesSewing(const CSwcPrepareModeChange& request)
{
    const std::int32_t run = request.getRunMode();
    const std::int32_t sub = request.getSubMode();
    return !isSewingIdleMode(run, sub) && !isSewingSilentMode(run, sub) && !isSewingWorkingMode(run, sub);
}

void CSwcModeChanger::setNext(const CSwcPrepareModeChange& request)
{
    m_nextRunMode = request.getRunMode();
    m_nextSubMode = request.getSubMode();
}

void CSwcModeChanger::setCurrent(const CSwcPrepareModeChange& request)
{
    m_currentRunMode = request.getRunMode();
    m_currentSubMode = request.getSubMode();
}

void CSwcModeChanger::enterReadyForModeChange()
{
    if (m_controller != nullptr) {
        m_controller->connectNotification(0, false);
    }
}

void CSwcModeChanger::enterSewingWorking()
{
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    if (processor != nullptr && !processor->isProcessorFlagSet()) {
        m_controller->initCombination(-1);
    }
}

// Runs when sewingMode as a whole is left, not on moves between its substates. The current mode
// must still be set here, which is why the transition action forgets it later.
void CSwcModeChanger::exitSewingMode()
{
    if (m_currentMode != nullptr) {
        m_currentMode->doUnregisterMainDrive();
    }
    if (m_stitchManager != nullptr) {
        m_stitchManager->saveCombinationAsExp(false);
    }
    m_controller->cancelFunctionChains();
}

void CSwcModeChanger::finishSilentPhase()
{
    // m_nextSubMode still holds the sub mode that began the silent phase, so it must be read
    // before the last lines overwrite it. If silence began with kSubModeRaisePresserFoot, the
    // restart happens even though the working request now stored as current has another sub mode.
    if (m_nextSubMode == SYMI::kSubModeCutThreadAndRaisePresserFoot ||
        m_nextSubMode == SYMI::kSubModeRaisePresserFoot) {
        m_controller->restartAtActualPosition();
    }
    m_controller->completeWorkerModeChange();
    // Ends the notification pause that began with the transition into SewingSilent.
    m_controller->enableNotification();
    m_controller->setTransformationActive(false);
    m_controller->updateCurrentStitch(-1, false);
    m_nextRunMode = m_currentRunMode;
    m_nextSubMode = m_currentSubMode;
}

void CSwcModeChanger::disableNotification()
{
    m_controller->disableNotification();
}

void CSwcModeChanger::shutdownController()
{
    if (m_controller != nullptr) {
        m_controller->shutdown();
    }
}

void CSwcModeChanger::terminate()
{
    // The stitch manager's pointer is withdrawn before the reset, otherwise it would refer to a
    // destroyed controller.
    if (m_stitchManager != nullptr && m_stitchManager->getItsISewingController() == m_controller.get()) {
        m_stitchManager->setItsISewingController(nullptr);
    }
    m_controller.reset();
    if (m_stitchManager == nullptr) {
        ::assertionFailed(kCSwcModeChangerSource, 353);
    }
    // The manager owns the stitch manager and this object and deletes both.
    endBehavior(false);
}

}  // namespace SWC
