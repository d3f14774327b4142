/*
 * Holds the reactions of the regulator's states: each handler picks a transition by event id and
 * lets CASL do the work in the transition's action. Returning false leaves the event to the
 * enclosing state, which is how sub-states share the endings handled by their parents. Jobs for
 * the foot are queued in one state and their outcome arrives as a later event, so the state
 * entered must be the one that understands that outcome. An action runs before the target is
 * entered; markDefaultEntry relies on this to tell the target's enter to run its start-up actions.
 */
#include "ASL/CASLStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CASL.h"
#include "ASL/CInitZrgFoot.h"
#include "ASL/CMode.h"
#include "ASL/CTestZrgSensor.h"
#include "TCSI/ModuleChannels.h"
#include "SYMI/RunModes.h"
#include "TCSI/Trace.h"

namespace ASL {

namespace {

void infoASLStates(const char* text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

// The casts in these three helpers are not checked at run time, so the event's id must have been
// matched first: evASLModeIs for modeOf, evASLStartSewing for enableOf, and an event derived from
// CTokenEvent for tokenOf.
std::int32_t modeOf(const OMEvent& event)
{
    return static_cast<const evASLModeIs&>(event).getValue();
}

std::int32_t enableOf(const OMEvent& event)
{
    return static_cast<const evASLStartSewing&>(event).getValue();
}

SYMI::CTokenRef tokenOf(const OMEvent& event)
{
    return static_cast<const CTokenEvent&>(event).getToken();
}

}  // namespace

CASL_plain::CASL_plain(OMState& parent, const char* name, const char* line, OMStateKind kind)
    : OMState(parent, name, kind), m_line(line)
{
}

void CASL_plain::enter()
{
    // A state built with a null line is entered without a trace.
    if (m_line != nullptr) {
        infoASLStates(m_line);
    }
}

CASL_waitStart::CASL_waitStart(CASL& owner, OMState& parent) : CASL_State(owner, parent, "waitStart")
{
}

void CASL_waitStart::enter()
{
    infoASLStates("CASL is waitStart(ing)");
}

// Only the calibrate step leads out of here. The mark makes working bring up the UART and look for
// the foot; without it, working would be entered with no poll going on.
bool CASL_waitStart::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLDoCalibrateId) {
        return transitionTo(m_owner.m_working, [this] { m_owner.markDefaultEntry(m_owner.m_working); });
    }
    return false;
}

CASL_working::CASL_working(CASL& owner, OMState& parent) : CASL_State(owner, parent, "working", OMStateKind::Or)
{
}

void CASL_working::enter()
{
    infoASLStates("CASL is working");
    if (m_owner.takeDefaultEntry(*this)) {
        m_owner.bringUpUart();
        if (m_owner.isFootAbsent()) {
            // What the poll's time-out would tell, without asking.
            m_owner.setFootAvailable(false);
        } else {
            m_owner.pollFootMode();
        }
        // Passes the default entry on to checkAvailability, whose enter then starts the poll
        // timer. The first poll has been sent above, so the timer only brings the later ones.
        m_owner.markDefaultEntry(m_owner.m_checkAvailability);
    }
}

// Catches what the inner states leave unhandled, so terminating and stopping work from whichever
// of them is active.
bool CASL_working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLStartSewingId:
        // Busy or unavailable: the request is answered at once.
        m_owner.sendSewResult();
        return true;
    case ASLI::evASLDoPrepareTerminateId: {
        // The token is copied out of the event, so the action holds a reference of its own.
        SYMI::CTokenRef token = tokenOf(event);
        return transitionTo(m_owner.m_terminationPrepared, [this, token] { m_owner.terminateCollaborators(token); });
    }
    case ASLI::evASLDoStopId:
        // Back in waitStart, the next calibrate step goes through the whole default entry again.
        return transitionTo(m_owner.m_waitStart);
    default:
        return false;
    }
}

CASL_checkAvailability::CASL_checkAvailability(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "checkAvailability", OMStateKind::Or)
{
}

void CASL_checkAvailability::enter()
{
    // While the line says the foot is absent, its coming starts the poll.
    if (m_owner.takeDefaultEntry(*this) && !m_owner.isFootAbsent()) {
        m_owner.startPollTimer(CASL::kAvailabilityPollMs);
    }
}

bool CASL_checkAvailability::handle(const OMEvent& event)
{
    // The mode character is not looked at: an answer of any kind shows that a foot is there, and
    // initialisation takes over from the polling, so the timer is stopped.
    if (event.getId() == ASLI::evASLModeIsId) {
        return transitionTo(m_owner.m_initializing, [this] {
            m_owner.queueInitialisation();
            m_owner.stopTimer();
        });
    }
    return false;
}

CASL_applicationIsNotStarted::CASL_applicationIsNotStarted(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "applicationIsNotStarted")
{
}

void CASL_applicationIsNotStarted::enter()
{
    infoASLStates("applicationIsNotStarted");
}

bool CASL_applicationIsNotStarted::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLTestZrgSensorId:
    case ASLI::evASLDoEnterStitchRegulatorModeId:
    case ASLI::evASLStartZRGTestId:
        m_owner.showCheckFootMessage();
        return true;
    case ASLI::evASLStartSewingId:
        // Taken here and not left to working, because the user is also told to check the foot. The
        // requester still gets its result.
        m_owner.sendSewResult();
        m_owner.showCheckFootMessage();
        return true;
    // No answer means no foot: the claim on the UART is given back and the foot is reported
    // missing. The state is kept, so the next poll can find a foot that comes later.
    case ASLI::evASLCommandTimeoutId:
        m_owner.unlockUart();
        m_owner.setFootAvailable(false);
        return true;
    case ASLI::evASLTimeElapsedId:
        // Nobody to ask while the line says the foot is absent; the line's
        // change brings this at once when the foot comes, and it is polled
        // from then on.
        if (m_owner.isFootAbsent()) {
            m_owner.stopTimer();
            return true;
        }
        // When the line's change brought this event no timer may be running, so the 1000 ms poll
        // is started here. A running timer is left alone.
        if (!m_owner.isTimerRunning()) {
            m_owner.startPollTimer(CASL::kAvailabilityPollMs);
        }
        m_owner.pollFootMode();
        return true;
    // A failed poll, unlike a time-out, does not count as a missing foot and goes on to
    // initialisation.
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_initializing, [this] {
            m_owner.queueInitialisation();
            m_owner.stopTimer();
        });
    default:
        return false;
    }
}

CASL_applicationIsStarted_idle::CASL_applicationIsStarted_idle(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "applicationIsStarted_idle")
{
}

void CASL_applicationIsStarted_idle::enter()
{
    // The 200 ms run from each entry. A poll leaves this state, exit stops the timer, and an
    // answer of 'a' comes back here and starts another 200 ms, so a new poll is not started while
    // the last one is unanswered.
    m_owner.startPollTimer(CASL::kApplicationPollMs);
    // With no foot connected, the poll timer alone would notice only after 200 ms.
    if (m_owner.isFootAbsent()) {
        // The foot went while it was busy: checked now, not at the next poll.
        m_owner.post(new evASLTimeElapsed(), 34);
    }
}

void CASL_applicationIsStarted_idle::exit()
{
    m_owner.stopTimer();
}

bool CASL_applicationIsStarted_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLTestZrgSensorId: {
        SYMI::CTokenRef token = tokenOf(event);
        return transitionTo(m_owner.m_startSensorTest, [this, token] { m_owner.startSensorTest(token); });
    }
    // No poll is outstanding in this state, so the request is taken and regulated sewing started
    // in one action. In checkingAvailability the same two calls are split around the foot's
    // answer.
    case ASLI::evASLStartSewingId: {
        const std::int32_t enable = enableOf(event);
        return transitionTo(m_owner.m_startSewing, [this, enable] {
            m_owner.startSewing(enable);
            m_owner.startRegulatedSewing();
        });
    }
    case ASLI::evASLTimeElapsedId:
        // Also at once when the line says the foot went: the poll then ends
        // without waiting.
        return transitionTo(m_owner.m_checkingAvailability, [this] { m_owner.pollFootMode(); });
    default:
        return false;
    }
}

CASL_checkingAvailability::CASL_checkingAvailability(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "checkingAvailability")
{
}

// Waits for the outcome of the mode poll. Everything but the answer 'a' queues an initialisation;
// the foot is not reported missing here, as that is left to a failure of the initialisation.
bool CASL_checkingAvailability::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_checkTimeout, [this] { m_owner.queueInitialisation(); });
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_checkFailed, [this] { m_owner.queueInitialisation(); });
    case ASLI::evASLStartSewingId: {
        const std::int32_t enable = enableOf(event);
        // The poll is still unanswered, so the request is only taken; startRegulatedSewing follows
        // in zrgSewingRequested once the foot has answered 'a'.
        return transitionTo(m_owner.m_zrgSewingRequested, [this, enable] { m_owner.startSewing(enable); });
    }
    case ASLI::evASLModeIsId:
        if (modeOf(event) == 'a') {
            // The mode machine is asked for its mode again after each good poll, with CASL as the
            // callback.
            return transitionTo(m_owner.m_applicationIsStartedIdle, [this] { m_owner.m_mode.getMode(&m_owner); });
        }
        return transitionTo(m_owner.m_checkModeOther, [this] { m_owner.queueInitialisation(); });
    default:
        return false;
    }
}

CASL_zrgSewingRequested::CASL_zrgSewingRequested(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "zrgSewingRequested")
{
}

void CASL_zrgSewingRequested::enter()
{
    infoASLStates("zrgSewingRequested");
}

// Holds a sewing request while the poll is open. Of the transitions below only the answer 'a'
// starts sewing; the others send a result, so that the requester is not left without an answer.
bool CASL_zrgSewingRequested::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_requestedTimeout, [this] {
            m_owner.sendSewResult();
            m_owner.queueInitialisation();
        });
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_requestedFailed, [this] {
            m_owner.sendSewResult();
            m_owner.queueInitialisation();
        });
    case ASLI::evASLStopSewingId:
        // The request is dropped but the poll is still under way, so control goes back to the
        // state that waits for its outcome.
        return transitionTo(m_owner.m_checkingAvailability, [this] { m_owner.sendSewResult(); });
    case ASLI::evASLModeIsId:
        if (modeOf(event) == 'a') {
            return transitionTo(m_owner.m_startRequestedSewing, [this] { m_owner.startRegulatedSewing(); });
        }
        return transitionTo(m_owner.m_requestedModeOther, [this] {
            infoASLStates("sewing was started, but ZRG-foot is in Bootloadermode.");
            m_owner.sendSewResult();
            m_owner.queueInitialisation();
        });
    default:
        return false;
    }
}

CASL_initializing::CASL_initializing(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "initializing", OMStateKind::Or)
{
}

void CASL_initializing::enter()
{
    infoASLStates("initializing");
}

bool CASL_initializing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Polling was stopped when the initialisation was queued. The mark makes checkAvailability
    // start the 1000 ms timer again; without it, the foot would no longer be polled.
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_checkAvailability, [this] {
            m_owner.setFootAvailable(false);
            m_owner.markDefaultEntry(m_owner.m_checkAvailability);
        });
    case ASLI::evASLDownloadIsNecessaryId:
        // True until a download has failed. Without this check, a foot whose update fails would go
        // round for ever: poll, initialise, download, fail, poll.
        if (m_owner.m_updateAllowed) {
            return transitionTo(m_owner.m_updatMode, [this] {
                m_owner.setFootAvailable(true);
                m_owner.markDefaultEntry(m_owner.m_updatMode);
            });
        }
        return transitionTo(m_owner.m_checkAction, [this] { m_owner.showRemoveFootMessage(); });
    case ASLI::evASLCommandDoneId:
        return transitionTo(m_owner.m_applicationIsStarted, [this] { m_owner.m_updateModeRequested = false; });
    // The application runs, so the foot is reported available before its service information is
    // fetched. The state is entered again and left on a later evASLCommandDone.
    case ASLI::evASLApplicationStartedId:
        return transitionTo(m_owner.m_initializing, [this] {
            m_owner.setFootAvailable(true);
            m_owner.queueServiceInfo();
        });
    default:
        return false;
    }
}

CASL_sewingWithZrg::CASL_sewingWithZrg(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "sewingWithZrg", OMStateKind::Or)
{
}

void CASL_sewingWithZrg::enter()
{
    infoASLStates("sewingWithZrg");
}

// Time-out, failure and normal end share one way out, so finishSewing runs however the sewing
// ended, both while running and while stopping.
bool CASL_sewingWithZrg::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandTimeoutId:
    case ASLI::evASLCommandFailedId:
    case ASLI::evASLCommandDoneId:
        return transitionTo(m_owner.m_applicationIsStarted, [this] { m_owner.finishSewing(); });
    default:
        return false;
    }
}

CASL_running::CASL_running(CASL& owner, OMState& parent) : CASL_State(owner, parent, "running")
{
}

void CASL_running::enter()
{
    infoASLStates("running");
}

bool CASL_running::handle(const OMEvent& event)
{
    // sewingWithZrg does not take a stop itself, so once this state has been left a second stop
    // does not call stopSewingWithZrg again.
    if (event.getId() == ASLI::evASLStopSewingId) {
        return transitionTo(m_owner.m_stopping, [this] { m_owner.stopSewingWithZrg(); });
    }
    return false;
}

CASL_testingZRGSensor::CASL_testingZRGSensor(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "testingZRGSensor", OMStateKind::Or)
{
}

void CASL_testingZRGSensor::enter()
{
    infoASLStates("testingZRGSensor");
}

// Both endings return to applicationIsStarted; only a failure asks the user to check the foot.
bool CASL_testingZRGSensor::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_applicationIsStarted, [this] { m_owner.showCheckFootMessage(); });
    case ASLI::evASLCommandDoneId:
        return transitionTo(m_owner.m_applicationIsStarted);
    default:
        return false;
    }
}

CASL_testingZRGSensor_running::CASL_testingZRGSensor_running(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "testingZRGSensor_running")
{
}

bool CASL_testingZRGSensor_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // A mode change must not cut the test off: its token goes along with the stop, and the end of
    // the test is awaited in the stopping state, where testingZRGSensor handles it.
    case ASLI::evASLDoPrepareModeChangeId: {
        SYMI::CTokenRef token = tokenOf(event);
        return transitionTo(m_owner.m_testingZRGSensorStopping, [this, token] { m_owner.stopTestZrgSensor(token); });
    }
    // The production-test command acts inside the running test and changes no state.
    case ASLI::evASLStartZRGTestId:
        m_owner.m_testZrgSensor->doStart();
        return true;
    default:
        return false;
    }
}

CASL_terminationPrepared::CASL_terminationPrepared(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "terminationPrepared")
{
}

void CASL_terminationPrepared::enter()
{
    // Termination can be prepared while a poll timer is running, so it is stopped here for
    // whichever state was left.
    m_owner.stopTimer();
}

CASL_UpdatMode::CASL_UpdatMode(CASL& owner, OMState& parent) : CASL_State(owner, parent, "UpdatMode", OMStateKind::Or)
{
}

void CASL_UpdatMode::enter()
{
    infoASLStates("UpdatMode");
    // The timer started here serves the polling in state_188, which stops it on its way out.
    if (m_owner.takeDefaultEntry(*this)) {
        m_owner.startPollTimer(CASL::kAvailabilityPollMs);
    }
}

void CASL_UpdatMode::exit()
{
    m_owner.m_modeChangePending = false;
}

// Ends the update for all its inner states. With m_updateModeRequested set, the system mode has to
// be changed back first, and a startMode state waits for that; otherwise the foot is handled again
// at once.
bool CASL_UpdatMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandDoneId:
        if (m_owner.m_updateModeRequested) {
            return transitionTo(m_owner.m_startMode, [this] { m_owner.returnFromUpdateMode(); });
        }
        return transitionTo(m_owner.m_initializing, [this] { m_owner.queueInitialisation(); });
    case ASLI::evASLDownloadFailedId:
        if (m_owner.m_updateModeRequested) {
            return transitionTo(m_owner.m_startMode2, [this] {
                // From now on a foot that needs a download leads to the remove-foot message
                // instead of another update.
                m_owner.m_updateAllowed = false;
                m_owner.returnFromUpdateMode();
                // The failing way clears the lock flag at once; after a successful update
                // CASL_startMode clears it when the mode has changed.
                m_owner.m_systemModeLocked = false;
            });
        }
        return transitionTo(m_owner.m_checkAvailability, [this] {
            m_owner.m_updateAllowed = false;
            m_owner.markDefaultEntry(m_owner.m_checkAvailability);
        });
    default:
        return false;
    }
}

CASL_state_188::CASL_state_188(CASL& owner, OMState& parent) : CASL_State(owner, parent, "state_188")
{
}

void CASL_state_188::exit()
{
    m_owner.stopTimer();
}

bool CASL_state_188::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // The null event is offered without waiting for a message, so these conditions are tested on
    // entry. An update mode already requested goes straight to initialisation and is not requested
    // twice; if neither flag is set, the state stays and polls the foot.
    case OMNullEventId:
        if (m_owner.m_updateModeRequested) {
            return transitionTo(m_owner.m_updateInit, [this] { m_owner.queueInitialisation(); });
        }
        if (m_owner.m_startedInRegulatorMode) {
            return transitionTo(m_owner.m_state187, [this] { m_owner.requestUpdateMode(); });
        }
        return false;
    case ASLI::evASLCommandTimeoutId:
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_updateIdle);
    case ASLI::evASLTimeElapsedId:
        m_owner.pollFootMode();
        return true;
    // Either flag is enough to ask for the update mode; with neither, the event is left to the
    // enclosing state.
    case ASLI::evASLDoStartId:
        if (m_owner.m_serviceFlag || m_owner.m_regulatedSewingFlag) {
            return transitionTo(m_owner.m_state187, [this] { m_owner.requestUpdateMode(); });
        }
        return false;
    case ASLI::evASLModeIsId:
        // In service no separate start is needed: the polled foot answers, evASLDoStart is posted,
        // and the case above then finds m_serviceFlag set and requests the update mode.
        if (m_owner.m_serviceFlag && m_owner.m_runMode == SYMI::kRunModeService) {
            m_owner.post(new evASLDoStart(), 30);
        }
        return true;
    default:
        return false;
    }
}

CASL_state_187::CASL_state_187(CASL& owner, OMState& parent) : CASL_State(owner, parent, "state_187")
{
}

bool CASL_state_187::handle(const OMEvent& event)
{
    // After requestUpdateMode nothing is sent to the foot from here until the download may start.
    // The foot is then initialised anew to find out whether the download is still needed.
    if (event.getId() == ASLI::evASLdoStartDownloadId) {
        return transitionTo(m_owner.m_updateInit, [this] { m_owner.queueInitialisation(); });
    }
    return false;
}

CASL_UpdatMode_init::CASL_UpdatMode_init(CASL& owner, OMState& parent) : CASL_State(owner, parent, "init")
{
}

void CASL_UpdatMode_init::enter()
{
    infoASLStates("CASL UpdatMode init");
}

bool CASL_UpdatMode_init::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_updateIdle);
    case ASLI::evASLCommandFailedId:
        // A foot whose resolution could not be read gets the download too; other failures end the
        // update through idle.
        if (m_owner.m_initZrgFoot->getResolutionFailed()) {
            return transitionTo(m_owner.m_downloadingUpdate, [this] { m_owner.queueDownload(); });
        }
        return transitionTo(m_owner.m_updateIdle);
    case ASLI::evASLDownloadIsNecessaryId:
        return transitionTo(m_owner.m_downloadingUpdate, [this] { m_owner.queueDownload(); });
    case ASLI::evASLApplicationStartedId:
        // No download is needed any more: the posted end leaves the update mode.
        return transitionTo(m_owner.m_downloadingUpdate, [this] { m_owner.post(new evASLCommandDone(), 31); });
    default:
        return false;
    }
}

CASL_UpdatMode_idle::CASL_UpdatMode_idle(CASL& owner, OMState& parent) : CASL_State(owner, parent, "idle")
{
}

void CASL_UpdatMode_idle::enter()
{
    infoASLStates("CASL UpdatMode idle");
    // Idle is only passed through: the posted event is taken by CASL_UpdatMode, so the different
    // failures leave the update by one way.
    m_owner.post(new evASLDownloadFailed(), 32);
}

CASL_downloadingUpdateZRGSoftware::CASL_downloadingUpdateZRGSoftware(CASL& owner, OMState& parent)
    : CASL_State(owner, parent, "downloadingUpdateZRGSoftware")
{
}

void CASL_downloadingUpdateZRGSoftware::enter()
{
    infoASLStates("CASL UpdatMode downloadingUpdateZRGSoftware");
}

bool CASL_downloadingUpdateZRGSoftware::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // A time-out ends the update without asking, while a failure shows the message box and stays
    // here for its answer.
    case ASLI::evASLCommandTimeoutId:
        m_owner.post(new evASLDownloadFailed(), 33);
        return true;
    case ASLI::evASLCommandFailedId:
        m_owner.showUpdateFailedMessage();
        return true;
    case ASLI::evASLdoStartDownloadId:
        // Another try starts with the initialisation, not with the download itself, so a foot that
        // is fine by now is not written again.
        return transitionTo(m_owner.m_updateInit, [this] { m_owner.queueInitialisation(); });
    default:
        return false;
    }
}

CASL_checkAction::CASL_checkAction(CASL& owner, OMState& parent) : CASL_State(owner, parent, "checkAction")
{
}

bool CASL_checkAction::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLdoStartDownloadId) {
        // Initialisation stopped the timer, and this way marks no default entry that would start
        // it, so the action does it.
        return transitionTo(m_owner.m_applicationIsNotStarted,
                            [this] { m_owner.startPollTimer(CASL::kAvailabilityPollMs); });
    }
    return false;
}

CASL_startMode::CASL_startMode(CASL& owner, OMState& parent, const char* name, bool updated)
    : CASL_State(owner, parent, name), m_updated(updated)
{
}

// Waits for the system mode to change back after an update. m_updated tells the two ways apart:
// after a success the foot is initialised again, after a failure polling starts afresh through the
// default entry.
bool CASL_startMode::handle(const OMEvent& event)
{
    if (event.getId() != ASLI::evASLSystemModeChangedId) {
        return false;
    }
    if (m_updated) {
        return transitionTo(m_owner.m_initializing, [this] {
            m_owner.m_systemModeLocked = false;
            m_owner.queueInitialisation();
        });
    }
    return transitionTo(m_owner.m_checkAvailability, [this] { m_owner.markDefaultEntry(m_owner.m_checkAvailability); });
}

}  // namespace ASL
