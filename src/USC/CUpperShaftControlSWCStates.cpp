/*
 * Gives the states of the sewing controller their behaviour: enter() gives the orders for the
 * shaft, the LEDs and the scripts, handle() picks the next state, and exit() withdraws what must
 * not outlive the state. A start leads from stop through an optional script and the condition
 * check to speed, then through positioning back to stop. A kickback waits for the needle position,
 * checks conditions if needed, moves and pauses before stop. Composite states such as moving hold
 * the answers shared by their sub-states, so a leaf leaves an event it does not answer to
 * OMState::handle.
 */
#include "USC/CUpperShaftControlSWCStates.h"

#include "USC/CCheckKickbackPosition.h"
#include "USC/CUpperShaftControlSWC.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace USC {

// The names stand in the order of ESWCEventId, so the distance from the first id is the index:
// toMSSStartId is 11 above it and finds the twelfth name. An id below the first becomes a huge
// unsigned index and gets the fallback name, like one above the last.
const char* CSWCEvent::getClassName() const
{
    static constexpr const char* kNames[] = {"toChangeMaxSpeed",   "toConditionsFailed",
                                             "toConditionsOk",     "toDisableStart",
                                             "toEnableStart",      "toKickBackNeedleDown",
                                             "toKickBackNeedleUp", "toMSSAbort",
                                             "toMSSChange",        "toMSSKickback",
                                             "toMSSKickbackEnd",   "toMSSStart",
                                             "toMSSStop",          "toMSSStopNozero",
                                             "toPARSewSpeedLimit", "toPresserFootIsDown",
                                             "toPresserFootIsUp",  "toScriptFailed",
                                             "toScriptOk",         "toStartAccept",
                                             "toStartFading",      "toStop",
                                             "toUMSControlLost",   "toUMSResultSoftStop",
                                             "toUMSResultStart",   "toUMSResultStop"};
    const auto index = static_cast<std::size_t>(getId() - OMFirstTriggeredOperationId);
    return index < std::size(kNames) ? kNames[index] : "CSWCEvent";
}

CSWCState::CSWCState(CUpperShaftControlSWC& owner, OMState& parent, const char* name, EId id, OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

void CSWCState::enter()
{
    switch (m_id) {
    case kInit:
        // The machine's first step: the sensor learns that the control is there.
        m_owner.reportActivation();
        m_owner.showStartRefusedLeds();
        TCSI::trace(TCSI::Channel::USC, TCSI::kInfo, TCSI::kDefault, "Start USC");
        break;
    case kStop:
        m_owner.showReadyLeds();
        m_owner.runStopScript();
        break;
    case kStopZero:
        m_owner.answerStop();
        break;
    case kMoving:
        m_owner.showNoLeds();
        break;
    case kCheckCondition:
        // The default is chosen on every entry, before a sub-state is entered: a script that was
        // started is awaited in runScript, otherwise the conditions are checked at once.
        setDefault(m_owner.runStartScript() ? static_cast<OMState&>(m_owner.m_runScript)
                                            : static_cast<OMState&>(m_owner.m_checkStartConditions));
        break;
    case kCheckStartConditions:
        m_owner.checkStartConditions();
        break;
    case kSpeed:
        m_owner.startRun(1);
        break;
    case kPosSWC:
        m_owner.positionToNeedleStop(false);
        break;
    case kPosMSS:
        m_owner.positionToNeedleStop(true);
        break;
    case kPosCondFailed:
        m_owner.moveToBigWindow();
        break;
    case kWaitCond:
    case kWaitEnd:
        m_timeout = scheduleTimeout(kWaitMs);
        break;
    case kPosCond:
        m_owner.positionSlowToNeedleStopTop();
        break;
    case kKickback:
        m_owner.showNoLeds();
        break;
    case kWaitPos:
        m_owner.getKickbackPositionCheck()->start(m_owner);
        break;
    case kKbConditions:
        setDefault(m_owner.runKickbackScript() ? static_cast<OMState&>(m_owner.m_kbConditionsRunScript)
                                               : static_cast<OMState&>(m_owner.m_checkKickbackConditions));
        break;
    case kCheckKickbackConditions:
        m_owner.sendMsgCCVCheckConditionSet(m_owner.getKickbackCondition(), false);
        break;
    case kRunkickback:
        m_owner.showNoLeds();
        break;
    default:
        break;
    }
}

void CSWCState::exit()
{
    switch (m_id) {
    case kActive:
    case kMoving:
        m_owner.ignoreRunConditions();
        break;
    case kWaitCond:
    case kWaitEnd:
        cancelTimeout(m_timeout);
        break;
    case kKickback:
        // The kickback conditions are asserted in kbConditions but must hold through the move and
        // the pause, so they are dropped only when Kickback as a whole is left.
        m_owner.sendMsgCCVIgnoreConditionSet(m_owner.getKickbackCondition());
        break;
    case kWaitPos:
        m_owner.getKickbackPositionCheck()->stopChecking();
        break;
    default:
        break;
    }
}

bool CSWCState::conditionFailedWhileTurning()
{
    // False leaves the choice to the caller: speed goes to posSWC, while the positioning states
    // let moving take the event, which leads to stop. Otherwise the machine goes to posCondFailed,
    // which moves to the big window.
    if (!m_owner.getStopImmediateAtConditionFailed()) {
        return false;
    }
    return transitionTo(m_owner.m_posCondFailed);
}

bool CSWCState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kInit:
        if (id == toMSSAbortId) {
            TCSI::trace(TCSI::Channel::USC, TCSI::kWarning, TCSI::kDefault, "could not start MSS");
            return transitionTo(m_owner.m_mssFailed);
        }
        // Init is left for active only on a stop from the sensor, so a start request that comes
        // first has no effect.
        if (id == toMSSStopId) {
            return transitionTo(m_owner.m_active);
        }
        break;
    case kStop:
        // A derived controller is asked first, so its target wins over the transitions below for
        // the same event.
        if (OMState* target = m_owner.getTargetFromStop(event)) {
            return transitionTo(*target);
        }
        if (id == toMSSStartId) {
            m_owner.answerStartFC();
            m_owner.ignoreRunConditions();
            return transitionTo(m_owner.m_moving);
        }
        if (id == toStartFadingId) {
            m_owner.ignoreRunConditions();
            return transitionTo(m_owner.m_moving);
        }
        if (id == toMSSKickbackId) {
            return transitionTo(m_owner.m_kickback);
        }
        break;
    case kMoving:
        if (id == toUMSControlLostId) {
            return transitionTo(m_owner.m_controlLost);
        }
        // The stop result also ends posSWC and posCond, which have no answer of their own to it;
        // stop then enters stopZero, which answers the stop.
        if (id == toConditionsFailedId || id == toUMSResultStopId) {
            return transitionTo(m_owner.m_stop);
        }
        break;
    case kCheckCondition:
        if (id == toMSSStopId || id == toStopId) {
            return transitionTo(m_owner.m_stop);
        }
        if (id == toConditionsOkId) {
            // The run conditions are asserted before speed is entered, since its entry starts the
            // shaft.
            m_owner.checkAndAssertRunConditions();
            return transitionTo(m_owner.m_speed);
        }
        break;
    case kRunScript:
        // A failed script does not prevent the start; the condition check that follows decides.
        if (id == toScriptOkId || id == toScriptFailedId) {
            return transitionTo(m_owner.m_checkStartConditions);
        }
        break;
    case kSpeed:
        return handleSpeed(event) || OMState::handle(event);
    case kPosSWC:
        if (id == toConditionsFailedId && conditionFailedWhileTurning()) {
            return true;
        }
        break;
    case kPosMSS:
        if (id == toMSSChangeId) {
            return transitionTo(m_owner.m_speed);
        }
        if (id == toConditionsFailedId && conditionFailedWhileTurning()) {
            return true;
        }
        if (id == toUMSResultStopId) {
            // The answer is sent here and stopNoZero is named as the target, because the default
            // stopZero would send answerStop on entry.
            m_owner.answerStopNozero();
            return transitionTo(m_owner.m_stopNoZero);
        }
        break;
    case kPosCondFailed:
        // Swallowed here: passed on, it would make moving go to stop in the middle of the
        // big-window move.
        if (id == toConditionsFailedId) {
            return true;
        }
        // The big-window move ends with a stop result, not a soft stop: both
        // go on to the pause before the slow positioning.
        if (id == toUMSResultSoftStopId || id == toUMSResultStopId) {
            return transitionTo(m_owner.m_waitCond);
        }
        break;
    case kWaitCond:
        if (isTimeout(event, m_timeout)) {
            // The time-out has expired, so its handle is cleared before the transition runs
            // exit(), which cancels whatever handle is still stored.
            m_timeout = OMNoTimeout;
            return transitionTo(m_owner.m_posCond);
        }
        break;
    case kKickback:
        return handleKickback(event) || OMState::handle(event);
    case kWaitPos:
        if (id == toKickBackNeedleUpId) {
            m_owner.moveForKickback();
            return transitionTo(m_owner.m_runkickback);
        }
        if (id == toKickBackNeedleDownId) {
            return transitionTo(m_owner.m_kbConditions);
        }
        break;
    case kKbConditionsRunScript:
        if (id == toScriptOkId || id == toScriptFailedId) {
            return transitionTo(m_owner.m_checkKickbackConditions);
        }
        break;
    case kKbConditions:
        if (id == toConditionsOkId) {
            m_owner.checkAndAssertKickbackConditions();
            m_owner.moveForKickback();
            return transitionTo(m_owner.m_runkickback);
        }
        break;
    case kRunkickback:
        // The null event needs no trigger: runkickback is left as soon as it has been entered, and
        // the pause of kWaitMs in waitEnd follows.
        if (event.isNull()) {
            return transitionTo(m_owner.m_waitEnd);
        }
        break;
    case kWaitEnd:
        if (isTimeout(event, m_timeout)) {
            m_timeout = OMNoTimeout;
            m_owner.answerStop();
            m_owner.showReadyLeds();
            return transitionTo(m_owner.m_stop);
        }
        break;
    case kControlLost:
        if (id == toUMSResultStopId) {
            return transitionTo(m_owner.m_stop);
        }
        break;
    default:
        break;
    }
    return OMState::handle(event);
}

bool CSWCState::handleSpeed(const OMEvent& event)
{
    switch (event.getId()) {
    case toMSSChangeId:
        m_owner.startRun(1);
        return true;
    case toChangeMaxSpeedId:
        m_owner.startRun(0);
        return true;
    case toConditionsFailedId:
        return conditionFailedWhileTurning() || transitionTo(m_owner.m_posSWC);
    case toMSSStopId:
        // A stop from the sensor goes to posMSS, which can still return to speed on toMSSChange;
        // toStop goes to posSWC, which has no such way back.
        return transitionTo(m_owner.m_posMSS);
    case toStopId:
        return transitionTo(m_owner.m_posSWC);
    case toPARSewSpeedLimitId:
        m_owner.sendUnlimitedRun();
        return true;
    default:
        return false;
    }
}

bool CSWCState::handleKickback(const OMEvent& event)
{
    switch (event.getId()) {
    case toConditionsFailedId:
        m_owner.moveToBigWindow();
        return transitionTo(m_owner.m_stop);
    case toUMSResultStopId:
        // While the last request is still a kickback with value 1, the stop result does not end
        // the state, and the time-out of waitEnd leads to stop. If another request has come in the
        // meantime, the result ends the kickback at once.
        if (CUpperShaftControl::isLastMSSSet(CUpperShaftControl::kMSSKickback, 1)) {
            return false;
        }
        return transitionTo(m_owner.m_stop);
    default:
        return false;
    }
}

}  // namespace USC
