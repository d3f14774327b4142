/*
 * Runs the sensor's behaviour with one class for its states, told apart by m_id: enter() and
 * exit() set up and undo what a state needs, and handle() turns events into requests and
 * transitions. The states form two halves, with and without a foot control, and a connect or
 * disconnect report sends a stop request before it changes halves. Speed, pedal range, last result
 * and the heel flag live in the owning sensor, so they outlast a single state. Holds are timed
 * either by the state's own m_timeout or by the sensor's one message timer.
 */
#include "MSSOM2/CManualSpeedSensorStates.h"

#include "MSSOM2/CManualSpeedSensor.h"
#include "MSSOM2/MSSEvents.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace MSSOM2 {

namespace {

void traceInfoManualSpeedSensorStates(const char* text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::MSSOM2, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::MSSOM2, TCSI::kInfo, TCSI::kDefault, text);
    }
}

// For states that accept either stop result. Others compare with a single id on purpose of their
// own flow, so this is no general replacement for those tests.
bool isStopResult(OMEventId id)
{
    return id == toMSSResultStopId || id == toMSSResultStopNozeroId;
}

}  // namespace

CMSSState::CMSSState(CManualSpeedSensor& owner, OMState& parent, const char* name, EId id, OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

OMState& CMSSState::state(EId id)
{
    return m_owner.stateOf(id);
}

// An undefined range counts as movement too, so an unclear pedal position can't pass for a pedal
// at rest.
bool CMSSState::isFootControlMove(OMEventId id) const
{
    return id == toMSS_FC_UndefinedId || id == toMSS_FC_ForwardId || id == toMSS_FC_KickbackId;
}

void CMSSState::enter()
{
    switch (m_id) {
    case kStart:
        m_owner.startInputs();
        break;
    case kFootControlDisconnected: {
        const std::int32_t result = m_owner.getLastResult();
        const bool stopped = result == CManualSpeedSensor::kStop || result == CManualSpeedSensor::kStopNozero;
        // The default substate is chosen anew on each entry. With a last result of 0 or 8 nothing
        // is left to wait for; after 1, a foot control start, the sensor first waits for a stop
        // result. Before any result the value is 0.
        setDefault(stopped ? state(kRunDisconnect) : state(kFootControlDisconnectedWaitStop));
        break;
    }
    case kRunDisconnect:
        // Without a pedal the slider alone has to set the speed. The upper limit stands in for a
        // fully pressed pedal: with limits 0 to 1000 and 0 to 100, slider 40 gives 40 x 1000 x 100
        // / (1000 x 100) = 40.
        m_owner.setFootControlValueToUpper();
        break;
    case kButtonPressed:
        m_timeout = scheduleTimeout(m_owner.getButtonHoldMs());
        break;
    case kFootControlConnected:
        m_owner.startFootControlPoller();
        break;
    case kWaitConnect:
        m_timeout = scheduleTimeout(m_owner.getWaitInactiveMs());
        break;
    case kRunConnect:
        m_owner.publishConnected(true);
        break;
    case kWaitKickback:
        // Forgets a release seen during an earlier hold; otherwise the next hold would end as a
        // click although the heel is still down.
        m_owner.setHeelReleased(false);
        break;
    case kSendKICKKeyCode:
        // Paired with the release in exit(), so the key goes up again whichever transition leaves
        // this state.
        m_owner.sendKickBackKey(true);
        break;
    case kWaitStopFC:
        m_owner.sendStopRequest();
        break;
    case kMovingWaitStop:
        traceInfoManualSpeedSensorStates("wait stopped");
        break;
    case kBackKickStartStopRun:
        traceInfoManualSpeedSensorStates("backKickStartStopRun");
        m_owner.setFootControlValueToUpper();
        m_owner.sendStart(CManualSpeedSensor::kStartSU);
        break;
    case kBackKickPressed:
        m_timeout = scheduleTimeout(CManualSpeedSensor::kBackKickHoldMs);
        break;
    case kBackKickConfirmed:
        m_owner.sendKickBackKeyClick();
        break;
    case kButtonPressedNoFunction:
        m_owner.showFootControlMessage();
        break;
    default:
        break;
    }
}

void CMSSState::exit()
{
    switch (m_id) {
    case kActive:
        // The inputs start on entry to kStart but stop only here, since the states that follow
        // kStart still depend on them.
        m_owner.stopInputs();
        break;
    case kButtonPressed:
    case kWaitConnect:
    case kBackKickPressed:
        cancelTimeout(m_timeout);
        break;
    case kFootControlConnected:
        m_owner.stopFootControlPoller();
        break;
    case kRunConnect:
        m_owner.publishConnected(false);
        break;
    case kWaitKickback:
    case kRunConnectButtonPressed:
        // Both states wait on the same message timer, and its toTimeOutId doesn't say who armed
        // it. Stopping it on the way out keeps one state's hold from running on into another's.
        m_owner.stopMessageTimer();
        break;
    case kSendKICKKeyCode:
        m_owner.sendKickBackKey(false);
        break;
    case kMovingWaitStop:
        traceInfoManualSpeedSensorStates("stopped");
        break;
    case kBackKickStartStopRun:
        traceInfoManualSpeedSensorStates("backKickStartStopRun stopped");
        break;
    case kButtonPressedNoFunction:
        m_owner.closeFootControlMessage();
        break;
    default:
        break;
    }
}

// True means the event was consumed. What a state doesn't take here or in the helpers goes on to
// OMState::handle().
bool CMSSState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kInactive:
        if (id == toMSSStartId) {
            return transitionTo(state(kActive));
        }
        break;
    case kActive:
        if (id == toMSSStopId) {
            return transitionTo(state(kInactive));
        }
        if (id == toMSSStartId) {
            // Switched on again while on: the running request is aborted and
            // the sensor stays where it is.
            m_owner.sendAbort();
            return true;
        }
        break;
    case kStart:
        if (id == toMSS_FC_DisconnectId) {
            m_owner.sendStopRequest();
            return transitionTo(state(kFootControlDisconnected));
        }
        if (id == toMSS_FC_ConnectId) {
            m_owner.sendStopRequest();
            return transitionTo(state(kWaitStopConnect));
        }
        break;
    case kWaitStopConnect:
        // Left on the null event, without looking at the last result.
        if (event.isNull()) {
            return transitionTo(state(kFootControlConnected));
        }
        break;
    default:
        // Relies on the order of EId: the states without a foot control must stand at or before
        // kButtonPressed, the connected ones after it. A state on the wrong side reaches a helper
        // that has no case for it, and its events go unhandled.
        if (m_id <= kButtonPressed) {
            if (handleDisconnectedStates(event)) {
                return true;
            }
        } else if (handleConnectedStates(event)) {
            return true;
        }
        break;
    }
    return OMState::handle(event);
}

bool CMSSState::handleDisconnectedStates(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kFootControlDisconnected:
        if (id == toMSS_FC_ConnectId) {
            m_owner.sendStopRequest();
            return transitionTo(state(kWaitStopConnect));
        }
        return false;
    case kFootControlDisconnectedWaitStop:
        return isStopResult(id) && transitionTo(state(kRunDisconnect));
    case kStop:
        if (id == toMSSButtonPressId) {
            return transitionTo(state(kButtonPressed));
        }
        if (id == toMSSKickbackButtonId) {
            m_owner.kickbackOn();
            return transitionTo(state(kKickback));
        }
        return false;
    case kButtonPressed:
        if (id == toMSSButtonReleaseId) {
            return transitionTo(state(kStop));
        }
        if (isTimeout(event, m_timeout)) {
            // The timeout has fired, so its id is dropped before the transition; exit() would
            // otherwise cancel a spent one. A release before this point returns to kStop with no
            // request sent.
            m_timeout = OMNoTimeout;
            m_owner.sendStart(CManualSpeedSensor::kStartSU);
            return transitionTo(state(kMoving));
        }
        return false;
    case kMoving:
        return isStopResult(id) && transitionTo(state(kStop));
    case kRun:
        if (id == toMSSButtonPressId) {
            m_owner.sendStopRequest();
            return transitionTo(state(kWaitStop));
        }
        if (id == toMSSSliderChangeId) {
            m_owner.recomputeSpeedAndSendChange();
            return transitionTo(state(kRun));
        }
        return false;
    case kKickback:
        if (id == toMSSKickbackButtonReleaseId) {
            m_owner.kickbackOff();
            // Releasing the button only ends the kickback request. The state is kept until the
            // plain stop result arrives; a kStopNozero result doesn't end it.
            return transitionTo(state(kKickback));
        }
        return id == toMSSResultStopId && transitionTo(state(kStop));
    default:
        return false;
    }
}

bool CMSSState::handleConnectedStates(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kFootControlConnected:
        if (id == toMSS_FC_DisconnectId) {
            m_owner.sendStopRequest();
            return transitionTo(state(kFootControlDisconnected));
        }
        return false;
    case kWaitNullpass:
        return id == toMSS_FC_InactiveId && transitionTo(state(kWaitConnect));
    case kWaitConnect:
        if (isTimeout(event, m_timeout)) {
            m_timeout = OMNoTimeout;
            return transitionTo(state(kRunConnect));
        }
        // Movement starts the wait over. With 500 ms, a pedal at rest from 0, moved at 300 and at
        // rest again at 400 reaches kRunConnect at 900, and only then is the connection published.
        return isFootControlMove(id) && transitionTo(state(kWaitNullpass));
    case kRunConnectWaitInactive:
        // Entered when the start check refused a pressed pedal. The pedal has to leave the forward
        // range before another start is tried.
        return (id == toMSS_FC_UndefinedId || id == toMSS_FC_InactiveId) && transitionTo(state(kRunConnectStop));
    case kTestInactive:
        if (id == toMSS_FC_InactiveId) {
            return transitionTo(state(kRunConnectStop));
        }
        if (id == toMSSKickbackButtonId) {
            m_owner.kickbackOn();
            return transitionTo(state(kRunConnectKickback));
        }
        return false;
    case kIn:
        if (event.isNull()) {
            // Uses the stored range, so a pedal already at rest needs no further report. One still
            // pressed after a stop must come back to rest first, or it would start the machine
            // again.
            const bool atRest = m_owner.getFootControlRange() == CManualSpeedSensor::kRangeInactive;
            return transitionTo(atRest ? state(kRunConnectStop) : state(kWaitInactive));
        }
        return false;
    case kWaitInactive:
        return isFootControlMove(id) && transitionTo(state(kWaitInactive));
    case kRunConnectStop:
    case kIdle:
    case kWaitKickback:
    case kSendKICKKeyCode:
        return handleRunConnectStop(event);
    case kRunConnectKickback:
        // Kickback may have been started by the button or by the heel, so either release ends it.
        // The state then waits for the stop result.
        if (id == toMSSKickbackButtonReleaseId || id == toMSS_FC_InactiveId) {
            m_owner.kickbackOff();
            return transitionTo(state(kRunConnectKickback));
        }
        return id == toMSSResultStopId && transitionTo(state(kRunConnectStop));
    case kButtonPressedNoFunction:
        return id == toMSSButtonReleaseId && transitionTo(state(kRunConnectStop));
    case kRunConnectButtonPressed:
        if (id == toMSSButtonReleaseId) {
            m_owner.stopMessageTimer();
            return transitionTo(state(kRunConnectStop));
        }
        if (id == toTimeOutId) {
            // The pedal is at rest during a button start, and its own value would pull the speed
            // down. The upper limit leaves the slider in charge.
            m_owner.setFootControlValueToUpper();
            m_owner.sendStart(CManualSpeedSensor::kStartSU);
            return transitionTo(state(kRunConnectMoving));
        }
        return false;
    default:
        return handleRunConnectMoving(event);
    }
}

bool CMSSState::handleRunConnectStop(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kRunConnectStop:
        if (id == toMSSButtonPressId) {
            if (!m_owner.isButtonStartAllowed()) {
                return transitionTo(state(kButtonPressedNoFunction));
            }
            // After the exits: leaving waitKickback stops the message timer.
            transitionTo(state(kRunConnectButtonPressed));
            m_owner.startMessageTimer(m_owner.getButtonHoldMs());
            return true;
        }
        if (id == toMSS_FC_ForwardId) {
            if (!m_owner.passesStartCheck()) {
                return transitionTo(state(kRunConnectWaitInactive));
            }
            m_owner.sendStart(CManualSpeedSensor::kStartFC);
            return transitionTo(state(kRunConnectMoving));
        }
        if (id == toMSSStartStopWithBackKickId) {
            return transitionTo(state(kBackKickStartStopRun));
        }
        if (id == toMSSKickbackButtonId) {
            m_owner.kickbackOn();
            return transitionTo(state(kRunConnectKickback));
        }
        return false;
    case kIdle:
        if (id == toMSS_FC_KickbackId) {
            transitionTo(state(kWaitKickback));
            m_owner.startMessageTimer(CManualSpeedSensor::kHeelHoldMs);
            return true;
        }
        return false;
    case kWaitKickback:
        // An early release doesn't end the hold, it is only noted; the choice falls when the timer
        // runs out. With a key code set, a heel lifted after 100 ms gives a click at 250 ms, while
        // one still down gives a key press held until the pedal is at rest.
        if (id == toMSS_FC_InactiveId) {
            m_owner.setHeelReleased(true);
            return true;
        }
        if (id == toTimeOutId) {
            // Key code 0 means no key is configured, so the hold asks for kickback directly.
            if (m_owner.getKickBackKeyCode() == 0) {
                m_owner.kickbackOn();
                return transitionTo(state(kRunConnectKickback));
            }
            if (m_owner.isHeelReleased()) {
                m_owner.sendKickBackKeyClick();
                return transitionTo(state(kIdle));
            }
            return transitionTo(state(kSendKICKKeyCode));
        }
        return false;
    case kSendKICKKeyCode:
        return id == toMSS_FC_InactiveId && transitionTo(state(kIdle));
    default:
        return false;
    }
}

bool CMSSState::handleRunConnectMoving(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kRunConnectMoving:
        if (id == toMSSResultStopId) {
            // After a plain stop the pedal has to be seen at rest before a new start; after
            // kStopNozero the sensor is ready at once.
            return transitionTo(state(kTestInactive));
        }
        return id == toMSSResultStopNozeroId && transitionTo(state(kRunConnectStop));
    case kMovingRun:
        if (id == toMSSButtonPressId) {
            m_owner.sendStopRequest();
            return transitionTo(state(kMovingWaitStop));
        }
        if (id == toMSS_FC_UndefinedId || id == toMSS_FC_KickbackId || id == toMSS_FC_InactiveId) {
            // The stop request is sent by the entry to kWaitStopFC, so it must not be sent here as
            // well.
            return transitionTo(state(kWaitStopFC));
        }
        if (id == toMSS_FC_ForwardId || id == toMSSSliderChangeId) {
            m_owner.recomputeSpeedAndSendChange();
            return transitionTo(state(kMovingRun));
        }
        return false;
    case kWaitStopFC:
        // Pressing forward again before the stop result resumes the run through a speed change,
        // not a new start request.
        if (id == toMSS_FC_ForwardId) {
            m_owner.recomputeSpeedAndSendChange();
            return transitionTo(state(kMovingRun));
        }
        return false;
    case kMovingWaitStop:
        // Differs from kRunConnectMoving: after a stop by button even kStopNozero leads through
        // the rest test, so a pedal still held down can't restart at once.
        return id == toMSSResultStopNozeroId && transitionTo(state(kTestInactive));
    case kBackKickStartStopRun:
        if (id == toMSS_FC_ForwardId) {
            if (!m_owner.passesStartCheck()) {
                m_owner.sendStopRequest();
            }
            // The pedal doesn't steer the speed in this run. Forward only triggers the start
            // check, and the event is consumed either way.
            return true;
        }
        if (id == toMSSStartStopWithBackKickId) {
            m_owner.sendStopRequest();
            return transitionTo(state(kMovingWaitStop));
        }
        return false;
    case kBackKickNotPressed:
        return id == toMSS_FC_KickbackId && transitionTo(state(kBackKickPressed));
    case kBackKickPressed:
        if (isTimeout(event, m_timeout)) {
            m_timeout = OMNoTimeout;
            // Without a key code the hold runs out with no click and the state stays as it is.
            return m_owner.getKickBackKeyCode() != 0 && transitionTo(state(kBackKickConfirmed));
        }
        return false;
    default:
        return false;
    }
}

}  // namespace MSSOM2
