/*
 * Runs the machine's mode changes as a state machine: public calls and messages become events, and
 * handleIn() sorts them by the current state. A normal change leaves InMode, waits in
 * OkForModeChange for the main drive's answer, waits in ChangingMode for the system manager, and
 * returns to InMode. During that trip m_runMode and m_subMode already hold the target, while
 * m_runModeBefore and m_subModeBefore keep the mode to fall back to. A lock count blocks requests,
 * and a stack of left modes serves the requests for a previous mode. Because entry and exit
 * actions read the current pair, the order of goTo() and setCurrent() matters throughout.
 */
#include "MAC/CModeController.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/ConditionItems.h"
#include "MAC/CChangeRunModeCB.h"
#include "MAC/MACEvents.h"
#include "MACI/ModePair.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace MAC {

namespace {

constexpr const char* kCModeControllerSource = "CModeController";

// The numbers 5 and 6 occur both as run modes and as sub-modes, so a value has a meaning only with
// its place in the pair: 6/5 is run mode 6 with the free-hand sub-mode.
constexpr std::int32_t kRunModeUICalibrationModeController = 5;
constexpr std::int32_t kRunModeStitchRegulatorModeController = 6;
constexpr std::int32_t kSubModeStitchRegulatorFreeHand = 5;
constexpr std::int32_t kSubModeStitchRegulatorZRGSewing = 6;
constexpr const char* kEmbroiderySubSystem = "EBY";

// A parameter that does not exist or has no value yet counts as no foot, so the start-up goes on
// to the other choices.
bool isFootInstalled()
{
    const PARI::CParameterRef parameter = PARI::getParameter(CModeController::kStitchRegulatorFootParameter);
    return parameter && !parameter->isNull() && parameter->getValue()->getBool();
}

// Requests (which scripts and hosts repeat without waiting) are answered at
// once when they change nothing: while the answer's pool has room; beyond
// that the door's line stands for them.
TCSI::COutsideDoor& answerDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::MAC, "Mode request answer");
    return door;
}

}  // namespace

// A state carries just its id; entering, leaving and event handling all go back to the owner,
// which switches on that id. A new state therefore needs its cases in enterState(), exitState()
// and handleIn() where it is to do something.
CModeControllerState::CModeControllerState(CModeController& owner, OMState& parent, const char* name, EId id,
                                           OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

void CModeControllerState::enter()
{
    m_owner.enterState(m_id);
}

void CModeControllerState::exit()
{
    m_owner.exitState(m_id);
}

bool CModeControllerState::handle(const OMEvent& event)
{
    return m_owner.handleIn(*this, event);
}

// The tree built here has working and Terminate under the root. Under working are setInitialMode,
// OkForModeChange, ChangingMode, InMode and OkForTermination; setInitialMode in turn holds wait
// and the two calibration states.
CModeController::CModeController(const std::string& managerName, OMThread* thread)
    : TCSI::CObservableReactive(thread),
      m_modeText("Mode", TCSI::Channel::MAC, std::string()),
      m_historySet(std::make_unique<PARI::CPublicParamSetPacker>("MACHistory")),
      m_machineSet(std::make_unique<PARI::CPublicParamSetPacker>(managerName)),
      m_working(*this, getRootState(), "working", CModeControllerState::kWorking, OMStateKind::Or),
      m_setInitialMode(*this, m_working, "setInitialMode", CModeControllerState::kSetInitialMode, OMStateKind::Or),
      m_wait(*this, m_setInitialMode, "wait", CModeControllerState::kWait),
      m_chageToUICalibration(*this, m_setInitialMode, "chageToUICalibration",
                             CModeControllerState::kChageToUICalibration),
      m_uiCalibrationActive(*this, m_setInitialMode, "UICalibrationActive", CModeControllerState::kUICalibrationActive),
      m_okForModeChange(*this, m_working, "OkForModeChange", CModeControllerState::kOkForModeChange),
      m_changingMode(*this, m_working, "ChangingMode", CModeControllerState::kChangingMode),
      m_inMode(*this, m_working, "InMode", CModeControllerState::kInMode),
      m_okForTermination(*this, m_working, "OkForTermination", CModeControllerState::kOkForTermination),
      m_terminate(*this, getRootState(), "Terminate", CModeControllerState::kTerminate)
{
    VXK_CHECK(thread != nullptr, kCModeControllerSource, 1);
    // The three defaults chain together, so that starting the behaviour leads through working and
    // setInitialMode down to wait, where the first mode is awaited.
    getRootState().setDefault(m_working);
    m_working.setDefault(m_setInitialMode);
    m_setInitialMode.setDefault(m_wait);
    setListening(kStitchRegulatorFootParameter, true);
    // The set gets a plain pointer to this object, which is why the destructor has to take the
    // callback back. It leads to onParameterChanged().
    m_historySet->addCallback(this);
}

CModeController::~CModeController()
{
    withdrawObservable();
    m_historySet->removeCallback(this);
}

// The mode master is registered before the behaviour starts, because the same object is later
// passed with each change asked of the system manager. A behaviour that does not start fails the
// token.
void CModeController::initialize(SYMI::CTokenRef token)
{
    if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::getInstance()) {
        system->registerModeMaster(m_modeMaster);
    }
    if (!startBehavior()) {
        token.fail();
    }
}

bool CModeController::readConfiguration()
{
    // A data directory without this configuration (a first start) still
    // starts the machine: without a white list every change is refused, the
    // sets keep their table defaults.
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(&m_whiteList)) {
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault, "Failed to load the ModeChangeWhiteList");
    }
    m_historySet->loadAndPublish();
    m_machineSet->loadAndPublish();
    return true;
}

// The persistence manager is required here, although readConfiguration() itself gets along without
// one.
bool CModeController::resolveRelations()
{
    return PLAI::IPersistenceMGR::getInstance() != nullptr;
}

// For events that must not get lost: a gen() that returns false fails the check, and the line
// argument tells which caller it was. Requests from outside go through a door instead, where a
// full pool ends in a refusal.
void CModeController::post(OMEvent* event, std::int32_t line)
{
    VXK_CHECK(gen(event), kCModeControllerSource, line);
}

// The initial mode must not be entered under a lock, so a pending one fails the check instead of
// giving a refusal. The event does not pass the white list in any state.
void CModeController::enterInitialRunMode(std::int32_t runMode, std::int32_t subMode)
{
    VXK_CHECK(m_lockCount == 0, kCModeControllerSource, 2);
    post(new evMACEnterInitialRunMode(runMode, subMode), 3);
}

void CModeController::onSystemManagerDone()
{
    post(new evMACSystemManagerDone(), 4);
}

// Terminating starts from InMode, which first asks the main drive as a mode change does.
void CModeController::requestTermination()
{
    post(new evSYMTerminate(), 5);
}

void CModeController::changeRunMode(std::int32_t runMode, std::int32_t subMode)
{
    // The lock is tested here, when the request is made, and again in handleInMode(), because a
    // lock can arrive while the event waits in the queue.
    if (m_lockCount != 0) {
        warn("Changing Runmode to " + MACI::formatModePair(runMode, subMode) +
             " is not allowed - pending CMsgAllowChangeRunMode(false)");
        refuse(runMode, subMode);
        return;
    }
    // The last stitch regulator sub-mode asked for is remembered as soon as it is requested, not
    // when the change succeeds. A request refused by the lock above does not alter it.
    if (subMode == kSubModeStitchRegulatorFreeHand || subMode == kSubModeStitchRegulatorZRGSewing) {
        m_stitchRegulatorSubMode = subMode;
    }
    // Sub-mode 0 stands for the remembered one here: after a request for 6/5, a request for 6/0 is
    // posted as 6/5.
    if (runMode == kRunModeStitchRegulatorModeController && subMode == 0) {
        subMode = m_stitchRegulatorSubMode;
    }
    // Requests are messages that scripts and hosts send as fast as they like,
    // each one an event from a pool of a few blocks: they pass the door.
    static TCSI::COutsideDoor door(TCSI::Channel::MAC, "Mode change request");
    if (!door.tryPost(*this, door.tryCreate<evMACEnterRunMode>(runMode, subMode))) {
        refuse(runMode, subMode);
    }
}

void CModeController::changeToPreviousMode()
{
    if (m_lockCount != 0) {
        // The target of a request for a previous mode is not known before the stack is read, so
        // its refusals carry kNoRunMode and kNoSubMode in place of a pair.
        refuse(kNoRunMode, kNoSubMode);
        warn("Changing Runmode to previous Mode is not allowed - pending CMsgAllowChangeRunMode(false)");
        return;
    }
    static TCSI::COutsideDoor door(TCSI::Channel::MAC, "Previous mode request");
    if (!door.tryPost(*this, door.tryCreate<evMACEnterPreviousMode>())) {
        refuse(kNoRunMode, kNoSubMode);
    }
}

void CModeController::changeToPreviousRunMode()
{
    if (m_lockCount != 0) {
        refuse(kNoRunMode, kNoSubMode);
        warn("Changing Runmode to previous RunMode is not allowed - pending CMsgAllowChangeRunMode(false)");
        return;
    }
    static TCSI::COutsideDoor door(TCSI::Channel::MAC, "Previous run mode request");
    if (!door.tryPost(*this, door.tryCreate<evMACEnterPreviousRunMode>())) {
        refuse(kNoRunMode, kNoSubMode);
    }
}

// The first rule that fits wins: an installed foot gives 6/6 even with an embroidery module
// attached, the module comes before the configured name, and sewing is the fallback.
SModePair CModeController::chooseInitialMode(bool footInstalled, const std::string& configuredRunMode)
{
    if (footInstalled) {
        return {kRunModeStitchRegulatorModeController, kSubModeStitchRegulatorZRGSewing};
    }
    SYMI::ISystemMGR* system = SYMI::ISystemMGR::findInstance();
    // The subsystem is tested as well as the module, so an attached module without a registered
    // embroidery subsystem does not choose that mode.
    if (system != nullptr && system->isSubSystemRegistered(kEmbroiderySubSystem) &&
        CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kAttachEmbroideryModule)) {
        return {SYMI::kRunModeEmbroidery, 0};
    }
    // Only the user interface's calibration leaves UICalibration: as an initial mode it would keep the machine.
    const std::int32_t configured = SYMI::findRunModeId(configuredRunMode);
    // A configured name whose id is not a served run mode ends in sewing, as does the calibration
    // mode.
    const bool taken = SYMI::isServedRunMode(configured) && configured != kRunModeUICalibrationModeController;
    return {taken ? configured : SYMI::kRunModeSewing, 0};
}

// The message carries no mode. handleInMode() works out the target when the event is handled, so
// the foot and the module count as they are at that moment.
void CModeController::onMsgMACEnterInitialMode(const MACI::CMsgMACEnterInitialMode& /*message*/)
{
    post(new evMACEnterInitialMode(), 12);
}

void CModeController::onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message)
{
    changeRunMode(message.getRunMode(), message.getSubMode());
}

void CModeController::onMsgMACChangeToPreviousSystemMode(const MACI::CMsgMACChangeToPreviousSystemMode& /*message*/)
{
    changeToPreviousMode();
}

void CModeController::onMsgMACChangeToPreviousRunMode(const MACI::CMsgMACChangeToPreviousRunMode& /*message*/)
{
    changeToPreviousRunMode();
}

void CModeController::onMsgMACLockSystemMode(const MACI::CMsgMACLockSystemMode& message)
{
    // Locks are counted, not just switched: after two lock messages it takes two unlock messages
    // before a change is possible again. A change already under way is not stopped by a lock.
    if (message.getLock()) {
        ++m_lockCount;
    } else {
        decrementLock();
    }
}

void CModeController::onMsgMACUnlockAndChangeToPreviousSystemMode(
    const MACI::CMsgMACUnlockAndChangeToPreviousSystemMode& /*message*/)
{
    // The unlock must come first, or the sender's own lock would refuse the change. If others
    // still hold locks, for example when the count goes from 2 to 1, the change is refused all the
    // same.
    decrementLock();
    changeToPreviousMode();
}

void CModeController::decrementLock()
{
    // Unlock messages can come from scripts and the host link: one too many
    // is reported and leaves the mode unlocked.
    if (m_lockCount <= 0) {
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                    "Unlocking the run mode that is not locked is ignored");
        m_lockCount = 0;
        return;
    }
    --m_lockCount;
}

void CModeController::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    // Other parameters, and a foot parameter without a value, are passed over; the rule reads the
    // parameter afresh instead of using the one in the message.
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter && parameter->getId() == kStitchRegulatorFootParameter && !parameter->isNull()) {
        applyStitchRegulatorRule();
    }
}

// This is the callback of the history set, not the parameter message above. Whichever parameter
// changed, the set is saved.
void CModeController::onParameterChanged(const PARI::CParameterRef& /*parameter*/)
{
    m_historySet->save();
}

void CModeController::warn(const std::string& text) const
{
    TCSI::trace(TCSI::Channel::MAC, TCSI::kWarning, TCSI::kDefault, text);
}

// Refusals and confirmations share one door but test the pool of their own message class. With no
// room in that pool the answer is not sent, so a requester cannot count on one answer for each
// request.
void CModeController::refuse(std::int32_t runMode, std::int32_t subMode)
{
    if (answerDoor().admit(MACI::CMsgMACRequestedSystemModeNotSet::getClassPool())) {
        sendMsgMACRequestedSystemModeNotSet(runMode, subMode);
    }
}

void CModeController::confirmCurrent(std::int32_t runMode, std::int32_t subMode)
{
    if (answerDoor().admit(MACI::CMsgMACSystemModeChanged::getClassPool())) {
        sendMsgMACSystemModeChanged(runMode, subMode);
    }
}

// Sets the pair alone and announces nothing. Until the change is confirmed it is the target; the
// pair to return to is saved by exitState().
void CModeController::setCurrent(std::int32_t runMode, std::int32_t subMode)
{
    m_runMode = runMode;
    m_subMode = subMode;
}

void CModeController::askSystemManagerToChange()
{
    // The target is read from m_runMode and m_subMode, so setCurrent() must have run before a
    // state that calls this is entered.
    if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::getInstance()) {
        system->changeRunMode(m_runMode, m_subMode, m_modeMaster);
    }
}

// Runs when the foot parameter changes and again at each entry into InMode, so a foot attached
// during a change is noticed once that change ends. Under a lock it does nothing, and unlocking
// does not call it.
void CModeController::applyStitchRegulatorRule()
{
    if (m_lockCount != 0) {
        return;
    }
    PARI::CParameterRef parameter = PARI::getParameter(kStitchRegulatorFootParameter);
    if (!parameter || parameter->isNull()) {
        return;
    }
    const bool installed = parameter->getValue()->getBool();
    // Fitting the foot in run mode 0 or 1 asks for 6/6, while in run mode 3 nothing happens.
    // Removing it in run mode 6 asks for 0/0. These are ordinary requests, still subject to the
    // white list.
    if (installed && (m_runMode == 0 || m_runMode == 1)) {
        changeRunMode(kRunModeStitchRegulatorModeController, kSubModeStitchRegulatorZRGSewing);
    } else if (!installed && m_runMode == kRunModeStitchRegulatorModeController) {
        changeRunMode(0, 0);
    }
}

void CModeController::enterState(CModeControllerState::EId state)
{
    switch (state) {
    case CModeControllerState::kChageToUICalibration:
    case CModeControllerState::kChangingMode:
        askSystemManagerToChange();
        break;
    case CModeControllerState::kInMode:
        // Lifts the start ban that leaving InMode asked for, whether the change succeeded or the
        // main drive declined it.
        sendMsgUMSDisableStart(false);
        // The mark covers a single trip out of InMode. The handler for a declined change reads it
        // before coming back here.
        m_fromStack = false;
        // A change this asks for is only posted as an event, so it is handled after the entry and
        // not inside it.
        applyStitchRegulatorRule();
        break;
    case CModeControllerState::kTerminate:
        // The start ban from leaving InMode is lifted here too, before the system manager is told
        // to terminate.
        sendMsgUMSDisableStart(false);
        if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::getInstance()) {
            system->terminate();
        }
        break;
    default:
        break;
    }
}

void CModeController::exitState(CModeControllerState::EId state)
{
    if (state == CModeControllerState::kInMode) {
        askMainDrive();
        // This has to see the mode being left. The handlers in InMode therefore call goTo() first
        // and setCurrent() afterwards; the other way round, the target would be saved as the mode
        // to fall back to.
        m_runModeBefore = m_runMode;
        m_subModeBefore = m_subMode;
    }
}

void CModeController::askMainDrive()
{
    // With no receiver an answer would not come and the waiting state would not be left, so the
    // positive answer is posted here. It takes the same path as an answer from the main drive.
    if (UMSI::CMsgUMSDisableStart::getReceiverCount() == 0) {
        // No main drive: nobody could be moving the shaft.
        post(new evMACRestrictionSet(), 9);
        return;
    }
    sendMsgUMSDisableStart(true);
}

void CModeController::onMsgUMSDisableStartResult(const UMSI::CMsgUMSDisableStartResult& message)
{
    // The answer may also come from a script or a host: its events pass the
    // door, and a State other than 0 and 1 is refused with an Error line.
    static TCSI::COutsideDoor door(TCSI::Channel::MAC, "Main drive start-ban answer");
    // State 0 means that the ban is in force and the change or termination may proceed; state 1
    // means that it could not be set.
    switch (message.getState()) {
    case 0:
        door.tryPost(*this, door.tryCreate<evMACRestrictionSet>());
        break;
    case 1:
        door.tryPost(*this, door.tryCreate<evMACRestrictionNotSet>());
        break;
    default:
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                    "CMsgUMSDisableStartResult with State " + std::to_string(message.getState()) + " ignored");
        break;
    }
}

// A mode request while a change is in progress is refused with a warning,
// but for the mode being entered, which the change answers; the two waiting
// states word their warnings about the previous modes apart.
bool CModeController::refuseWhileChanging(const OMEvent& event, const char* previousModeText,
                                          const char* previousRunModeText)
{
    switch (event.getId()) {
    case MACI::evMACEnterRunModeId: {
        const auto& request = static_cast<const evMACEnterRunMode&>(event);
        // The mode being entered asked for again (the window that shows as
        // the change enters it asks for its mode): the change under way
        // answers it.
        if (request.getRunMode() == m_runMode && request.getSubMode() == m_subMode) {
            // The comparison works because the current pair already holds the target: on the way
            // from 0/0 to 6/6, a repeated request for 6/6 ends here without a message, while one
            // for 0/0 is refused.
            return true;
        }
        warn("Mode Change to " + MACI::formatModePair(request.getRunMode(), request.getSubMode()) +
             " is not possible while a mode-change is in progress");
        refuse(request.getRunMode(), request.getSubMode());
        return true;
    }
    case MACI::evMACEnterPreviousModeId:
        warn(previousModeText);
        refuse(kNoRunMode, kNoSubMode);
        return true;
    case MACI::evMACEnterPreviousRunModeId:
        warn(previousRunModeText);
        refuse(kNoRunMode, kNoSubMode);
        return true;
    default:
        return false;
    }
}

// The same answer from the main drive means different things in the two waiting states, which is
// why the state is looked at before the event. A false return says that the event was not used
// here.
bool CModeController::handleIn(CModeControllerState& state, const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (state.getId()) {
    case CModeControllerState::kInMode:
        return handleInMode(state, event);
    case CModeControllerState::kWait:
    case CModeControllerState::kChageToUICalibration:
    case CModeControllerState::kUICalibrationActive:
    case CModeControllerState::kSetInitialMode:
        return handleSetInitialMode(state, event);
    case CModeControllerState::kOkForModeChange:
        if (id == MACI::evMACRestrictionSetId) {
            // The pair was set when InMode was left, so entering ChangingMode can pass it straight
            // to the system manager.
            return state.goTo(m_changingMode);
        }
        if (id == MACI::evMACRestrictionNotSetId) {
            const std::int32_t requestedRun = m_runMode;
            const std::int32_t requestedSub = m_subMode;
            warn("Can't switch mode (main motor is running)");
            refuse(requestedRun, requestedSub);
            // A mode taken from the stack goes back on it, so the request can be repeated. In 0/0
            // with 1/2 on top, a declined return refuses 1/2, pushes it again and restores 0/0.
            // The push must come before goTo(), since entering InMode clears the mark.
            if (m_fromStack) {
                m_stack.push({requestedRun, requestedSub});
            }
            // Restored before goTo(), because the entry into InMode applies the stitch regulator
            // rule to the current run mode.
            setCurrent(m_runModeBefore, m_subModeBefore);
            return state.goTo(m_inMode);
        }
        return refuseWhileChanging(
            event, "Mode Change to previous mode is not possible while a mode-change is in progress",
            "Mode Change to previous run mode is not possible while a mode-change is in progress");
    case CModeControllerState::kChangingMode:
        if (id == MACI::evMACSystemManagerDoneId) {
            // The mode is announced only now that the system manager is done; a change that the
            // main drive declined never gets this far.
            sendMsgMACSystemModeChanged(m_runMode, m_subMode);
            m_modeText.setValue(MACI::formatModePair(m_runMode, m_subMode));
            return state.goTo(m_inMode);
        }
        return refuseWhileChanging(
            event, "Change Mode to previous Mode is not possible while a mode-change is in progress",
            "Change Mode to previous RunMode is not possible while a mode-change is in progress");
    case CModeControllerState::kOkForTermination:
        if (id == MACI::evMACRestrictionSetId) {
            return state.goTo(m_terminate);
        }
        if (id == MACI::evMACRestrictionNotSetId) {
            // The pair was not touched on the way to termination, so unlike a declined mode change
            // there is nothing to restore.
            warn("Can't terminate (main motor is running)");
            return state.goTo(m_inMode);
        }
        return false;
    default:
        return false;
    }
}

// Serves setInitialMode and the states inside it. Nothing is running in a mode yet, so the first
// mode goes straight to ChangingMode without asking the main drive.
bool CModeController::handleSetInitialMode(CModeControllerState& state, const OMEvent& event)
{
    switch (event.getId()) {
    case MACI::evMACEnterInitialRunModeId: {
        const auto& request = static_cast<const evMACEnterInitialRunMode&>(event);
        // Only from wait does run mode 5 take the calibration path, which ends in
        // UICalibrationActive without announcing a mode. There, a later evMACEnterInitialRunMode
        // leads to ChangingMode.
        if (state.getId() == CModeControllerState::kWait &&
            request.getRunMode() == kRunModeUICalibrationModeController) {
            setCurrent(kRunModeUICalibrationModeController, request.getSubMode());
            return state.goTo(m_chageToUICalibration);
        }
        // Here setCurrent() comes before goTo(), the reverse of the order in InMode: entering
        // ChangingMode hands the pair to the system manager at once, and no old mode has to be
        // saved.
        setCurrent(request.getRunMode(), request.getSubMode());
        return state.goTo(m_changingMode);
    }
    case MACI::evMACSystemManagerDoneId:
        if (state.getId() == CModeControllerState::kChageToUICalibration) {
            return state.goTo(m_uiCalibrationActive);
        }
        return false;
    case MACI::evMACEnterPreviousRunModeId:
    case MACI::evMACEnterPreviousModeId:
        refuse(kNoRunMode, kNoSubMode);
        return true;
    case MACI::evMACEnterRunModeId: {
        // Before the first mode (or during the touch calibration) no change is taken: the requester hears the
        // refusal, and the console says why, as it does while a change runs.
        const auto& request = static_cast<const evMACEnterRunMode&>(event);
        warn("Mode Change to " + MACI::formatModePair(request.getRunMode(), request.getSubMode()) +
             " is not possible before the first mode is entered");
        refuse(request.getRunMode(), request.getSubMode());
        return true;
    }
    default:
        return false;
    }
}

bool CModeController::handleInMode(CModeControllerState& state, const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMTerminateId:
        return state.goTo(m_okForTermination);
    case MACI::evMACEnterInitialRunModeId: {
        const auto& request = static_cast<const evMACEnterInitialRunMode&>(event);
        // Leaves InMode without consulting the white list or the lock, and the mode being left is
        // not put on the stack.
        state.goTo(m_okForModeChange);
        setCurrent(request.getRunMode(), request.getSubMode());
        return true;
    }
    case MACI::evMACEnterInitialModeId: {
        // Only the calibration's end asks for it in a mode; elsewhere it comes from the welcome screen, which the
        // start-up serves.
        if (m_runMode != kRunModeUICalibrationModeController) {
            return true;
        }
        const SModePair initial = chooseInitialMode(isFootInstalled(), m_configuredRunMode);
        if (m_lockCount != 0) {
            warn("Changing Runmode to " + MACI::formatModePair(initial.runMode, initial.subMode) +
                 " is not allowed - pending CMsgAllowChangeRunMode(false)");
            refuse(initial.runMode, initial.subMode);
            return true;
        }
        state.goTo(m_okForModeChange);
        setCurrent(initial.runMode, initial.subMode);
        return true;
    }
    case MACI::evMACEnterRunModeId: {
        const auto& request = static_cast<const evMACEnterRunMode&>(event);
        const std::int32_t runMode = request.getRunMode();
        const std::int32_t subMode = request.getSubMode();
        const bool samePair = runMode == m_runMode && subMode == m_subMode;
        // A mode that no subsystem serves, or a sub-mode outside the table
        // (such as the placeholder of the current-mode store before the
        // first announcement), is refused like one the white list forbids,
        // whatever list the data directory holds.
        const bool known = SYMI::isServedRunMode(runMode) && subMode >= 0 && subMode < SYMI::kSubModeCount;
        // The white list is asked only for a known target, so an unknown one does not also give
        // its Error line. The list knows run modes alone: changing just the sub-mode needs the
        // flag from a run mode to itself.
        const bool listed = known && m_whiteList.isAllowed(m_runMode, runMode);
        if (m_lockCount == 0 && !samePair && listed) {
            // Pushed while the pair still names the mode being left. Going from 0/0 to 1/0 and
            // then to 3/0 leaves 0/0 and 1/0 on the stack, the latter on top.
            m_stack.push({m_runMode, m_subMode});
            state.goTo(m_okForModeChange);
            setCurrent(runMode, subMode);
            return true;
        }
        // A request for the mode already active is confirmed even if it is locked or not listed,
        // since nothing has to change.
        if (samePair) {
            confirmCurrent(runMode, subMode);
            return true;
        }
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                    "Mode change from '" + MACI::formatModePair(m_runMode, m_subMode) + "' to '" +
                        MACI::formatModePair(runMode, subMode) + "' is not allowed!");
        refuse(runMode, subMode);
        return true;
    }
    case MACI::evMACEnterPreviousModeId: {
        if (m_stack.isEmpty()) {
            warn("Can't switch to previous mode (we are still in the first mode yet)");
            refuse(kNoRunMode, kNoSubMode);
            return true;
        }
        state.goTo(m_okForModeChange);
        // The mode being left is not pushed, so repeated requests walk further back: from 3/0 with
        // 0/0 and 1/0 stacked, the first leads to 1/0 and the second to 0/0.
        const SModePair previous = m_stack.pop();
        setCurrent(previous.runMode, previous.subMode);
        m_fromStack = true;
        return true;
    }
    case MACI::evMACEnterPreviousRunModeId: {
        if (m_stack.isEmpty()) {
            return true;
        }
        state.goTo(m_okForModeChange);
        SModePair previous = m_stack.pop();
        // Skips entries that differ only in the sub-mode. In 1/4 with 0/2, 1/0 and 1/3 stacked,
        // 1/3 and 1/0 are dropped and 0/2 is entered. If no other run mode is found, the oldest
        // entry is taken.
        while (!m_stack.isEmpty() && previous.runMode == m_runMode) {
            previous = m_stack.pop();
        }
        m_fromStack = true;
        setCurrent(previous.runMode, previous.subMode);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace MAC
