/*
 * Drives the embroidery shaft controller as a state machine: the sets of actions and reactions of
 * all its states sit in one class, chosen by `m_id`. An event goes first to the rules of the state
 * asked, and one that is not consumed goes on to `OMState::handle`, which lets an enclosing state
 * such as `moving` act on it. Returning true without a transition therefore keeps an event away
 * from the outer states. Condition checks, moves and scripts are started through the owner, and
 * their outcomes come back as further events. The checks borrow the owner's single start condition
 * slot, so the states that replace the set must be paired with an exit that restores it.
 */
#include "USC/CUpperShaftControlEMCStates.h"

#include "USC/CUpperShaftControlEMC.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UMSI/CMsgUMSDisableStart.h"

#include <cstddef>
#include <iterator>

namespace USC {

namespace {

// Condition sets that stand in for the start condition set during a kickback or a module check;
// the regular set comes back when that phase is left.
constexpr const char* kKickbackStartSet = "EBY_KickbackStart";
constexpr const char* kKickbackEndSet = "EBY_KickbackEnd";
constexpr const char* kPresserFootLoweredSet = "PresserFootLowered";
constexpr const char* kModuleAttachedSet = "EBY_ModuleAttached";
constexpr const char* kModuleReadySet = "EBY_ModuleReady";

}  // namespace

// The table follows the order of `EEMCEventId`, so a new event must be inserted at the same place
// in both. For example `toEMCConditionsOkId` is the first id plus 2 and yields `kNames[2]`,
// "toConditionsOk". An id below the first one becomes a huge index after the cast and gets the
// fallback name, as does one past the end.
const char* CEMCEvent::getClassName() const
{
    static constexpr const char* kNames[] = {
        "toChangeMaxSpeed", "toConditionsFailed", "toConditionsOk",    "toDisableStart",   "toEnableStart",
        "toEnterSubmode",   "toLeaveSubmode",     "toMSSAbort",        "toMSSChange",      "toMSSKickback",
        "toMSSStart",       "toMSSStop",          "toRecDisableStart", "toRecEnableStart", "toResumeSoftStop",
        "toScriptFailed",   "toScriptOk",         "toSoftStop",        "toStop",           "toUMSResultSoftStop",
        "toUMSResultStart", "toUMSResultStop"};
    const auto index = static_cast<std::size_t>(getId() - OMFirstTriggeredOperationId);
    return index < std::size(kNames) ? kNames[index] : "CEMCEvent";
}

CEMCState::CEMCState(CUpperShaftControlEMC& owner, OMState& parent, const char* name, EId id, OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

// States that fall to the default have no entry action; `posMSS`, for example, relies on the
// transition into it to start the move.
void CEMCState::enter()
{
    switch (m_id) {
    case kInit:
        // The machine's first step: the sensor learns that the control is there.
        m_owner.reportActivation();
        break;
    case kActive:
        m_owner.answerStop();
        break;
    case kStop:
        // The disable and enable notices are acted on only while `stop` is active, so one that
        // came during a run has to be picked up here from the last known state.
        if (UMSI::CMsgUMSDisableStart::getLastDisableState()) {
            m_owner.showStartRefusedLeds();
        } else {
            m_owner.showPausedLeds();
        }
        m_owner.moveToBigWindow();
        break;
    case kKbStartCondition:
        m_owner.checkInsteadOfStartCondition(kKickbackStartSet);
        break;
    // Both states make the same check and differ in what a failure leads to: the first grants the
    // foot a waiting time, the second lets the failure end the kickback.
    case kKbPresserFoot:
    case kKbPfFinal:
        m_owner.checkInsteadOfStartCondition(kPresserFootLoweredSet);
        break;
    case kKbPresserFootMove:
        // The handle is kept so that the exit can cancel the wait when another event ends it
        // before the 700 ms are over.
        m_timeout = scheduleTimeout(kPresserFootWaitMs);
        break;
    case kKbMove:
        m_owner.showNoLeds();
        m_owner.moveForKickback();
        break;
    case kKbPresserFootUp:
        // No rule of this state takes the outcome, so passed or failed it is `state_kickback` that
        // returns to `stop`.
        m_owner.checkInsteadOfStartCondition(kKickbackEndSet);
        break;
    case kMoving:
        m_owner.showNoLeds();
        break;
    case kModuleAttached:
        m_owner.checkInsteadOfStartCondition(kModuleAttachedSet);
        break;
    // The set is replaced directly here: putting it aside a second time would save the
    // module-attached set over the regular one, and the restore would then bring back the wrong
    // set.
    case kModuleReady:
        // `checkPreConditions` restores the set put aside by `moduleAttached`.
        m_owner.setStartCondition(kModuleReadySet);
        m_owner.checkStartConditions();
        break;
    case kMssStopped:
        m_owner.setStartScriptVariable(CUpperShaftControlEMC::kMssStoppedVariable, 1.0);
        break;
    case kCheckStartConditions:
        // By now the exit of `checkPreConditions` has restored the regular start condition set, so
        // this checks that set and not the module one.
        m_owner.checkStartConditions();
        break;
    case kRun:
        m_owner.startRun(1);
        break;
    case kPosEMC:
        m_owner.moveTo(CUpperShaftControlEMC::kEmbroideryNeedleStop, false, 1, m_owner.getCommandedSpeed(), false);
        break;
    case kScriptStopped:
        m_owner.moveTo(CUpperShaftControlEMC::kEmbroideryNeedleStop, false, 0, m_owner.getCommandedSpeed(), false);
        break;
    case kResumeScript:
        m_owner.showNoLeds();
        m_owner.checkAndAssertRunConditions();
        break;
    case kSoft:
        // The run conditions no longer count while the shaft is soft-stopped; `resumeScript`
        // asserts them again on entry.
        m_owner.ignoreRunConditions();
        break;
    case kResumeToStop:
        m_owner.moveTo(CUpperShaftControl::kBigWindow, false, 0, m_owner.getCommandedSpeed(), true);
        break;
    case kResumeToMSSStop:
        m_owner.moveTo(CUpperShaftControl::kBigWindow, false, 0, m_owner.getCommandedSpeed(), true);
        // Start stays disabled for as long as this state lasts; the exit sends the matching
        // release.
        m_owner.sendMsgUMSDisableStart(true);
        break;
    default:
        break;
    }
}

// Undoes what the entry set up, whichever event causes the exit. A state added to `enter` that
// borrows the start condition or starts a time-out needs its counterpart here.
void CEMCState::exit()
{
    switch (m_id) {
    case kKickback:
        // Done on leaving the whole kickback, so success, a failed check and an early stop are all
        // answered in one place.
        m_owner.answerStop();
        break;
    case kKbStartCondition:
    case kKbPresserFoot:
    case kKbPfFinal:
    case kKbPresserFootUp:
    // Restoring at the parent covers both module checks: the set stays aside across the step from
    // `moduleAttached` to `moduleReady`.
    case kCheckPreConditions:
        m_owner.restoreStartCondition();
        break;
    case kKbPresserFootMove:
        cancelTimeout(m_timeout);
        break;
    case kMssStopped:
        m_owner.sendStitchingStopped();
        break;
    case kWaitStopScript:
        m_owner.moveTo(CUpperShaftControlEMC::kEmbroideryNeedleStop, false, 0, m_owner.getCommandedSpeed(), false);
        break;
    case kResumeToMSSStop:
        m_owner.sendMsgUMSDisableStart(false);
        m_owner.sendStitchingStopped();
        break;
    default:
        break;
    }
}

// Serves `moving` for events its inner states did not take, and `resumeToMSSStop`, which ends the
// same way.
bool CEMCState::leaveMoving()
{
    return transitionTo(m_owner.stateOf(kStop), [this] {
        m_owner.answerStop();
        m_owner.ignoreRunConditions();
    });
}

bool CEMCState::softStopAtStopWindow()
{
    // Run conditions are asserted on the way into `run`, so a request held in `waitCondSoft` has
    // none to let go.
    const bool fromRun = m_id == kRun;
    return transitionTo(m_owner.stateOf(kSoft), [this, fromRun] {
        // Later moves out of the soft stop, such as the one in `resumeToStop`, read the commanded
        // speed and so also go at positioning speed.
        m_owner.setCommandedSpeed(m_owner.getPosSpeed());
        m_owner.moveTo(m_owner.getStopWindow().c_str(), true, 0, m_owner.getPosSpeed(), true);
        if (fromRun) {
            m_owner.ignoreRunConditions();
        }
    });
}

bool CEMCState::handle(const OMEvent& event)
{
    // Compared with this state's own handle.
    if (m_id == kKbPresserFootMove && isTimeout(event, m_timeout)) {
        // Cleared before the transition, because the exit it triggers passes `m_timeout` to
        // `cancelTimeout` and this time-out has already fired.
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.stateOf(kKbPfFinal));
    }
    const OMEventId id = event.getId();
    bool consumed = false;
    switch (m_id) {
    case kInit:
        // The first MSS stop is what brings the controller into service; an abort instead leads to
        // `MSSFailed`, for which no event is handled here.
        if (id == toEMCMSSStopId) {
            consumed = transitionTo(m_owner.stateOf(kActive));
        } else if (id == toEMCMSSAbortId) {
            consumed = transitionTo(m_owner.stateOf(kMSSFailed), [] {
                TCSI::trace(TCSI::Channel::USC, TCSI::kWarning, TCSI::kDefault, "could not start MSS");
            });
        }
        break;
    case kActive:
        if (id == toEMCUMSResultSoftStopId) {
            // A soft-stop result nobody inside waits for: start over from `stop`.
            consumed = transitionTo(m_owner.stateOf(kActive), [] {
                TCSI::trace(TCSI::Channel::USC, TCSI::kError, TCSI::kDefault, "Transition 11 Softstop at active");
            });
        }
        break;
    case kStop:
        if (id == toEMCRecDisableStartId) {
            m_owner.showStartRefusedLeds();
            consumed = true;
        } else if (id == toEMCRecEnableStartId) {
            m_owner.showPausedLeds();
            consumed = true;
        } else if (id == toEMCMSSStartId) {
            // Entering `moving` descends through the default states to `moduleAttached`, so a
            // start begins with the module checks and not with the shaft.
            consumed = transitionTo(m_owner.stateOf(kMoving), [this] { m_owner.answerStartFC(); });
        } else if (id == toEMCMSSKickbackId) {
            consumed = transitionTo(m_owner.stateOf(kKickback));
        }
        break;
    case kKickback:
    case kKbStartCondition:
    case kKbPresserFoot:
    case kKbPfFinal:
    case kKbMove:
        consumed = handleKickback(id);
        break;
    case kMoving:
        // Collects what the inner states leave over. A failed module check, for example, is not
        // taken by `moduleAttached` or `checkPreConditions` and ends here, in `stop`.
        if (id == toEMCConditionsFailedId || id == toEMCMSSStopId || id == toEMCUMSResultStopId ||
            id == toEMCScriptFailedId || id == toEMCScriptOkId) {
            consumed = leaveMoving();
        }
        break;
    case kWaitCondition:
    case kCheckPreConditions:
    case kModuleAttached:
    case kRunScript:
    case kMssStopped:
    case kWaitCondSoft:
        consumed = handleWaiting(id);
        break;
    case kRun:
    case kPosMSS:
        consumed = handleRun(id);
        break;
    case kSoft:
    case kPosSoft:
    case kSoftstop:
    case kSubmode:
    case kStoppedMSSInSubmode:
    case kStoppedInSubmode:
    case kResumeToMSSStop:
        consumed = handleSoft(id);
        break;
    case kResumeScript:
    case kWaitStopScript:
    case kWaitScriptSoft:
        consumed = handleResume(id);
        break;
    default:
        break;
    }
    return consumed || OMState::handle(event);
}

// The good path is start condition, presser foot, move, presser foot up. An outcome not taken by a
// step reaches the `state_kickback` case, which goes back to `stop`.
bool CEMCState::handleKickback(OMEventId id)
{
    switch (m_id) {
    case kKickback:
        if (id == toEMCConditionsFailedId || id == toEMCConditionsOkId || id == toEMCUMSResultStopId) {
            return transitionTo(m_owner.stateOf(kStop));
        }
        return false;
    case kKbStartCondition:
        return id == toEMCConditionsOkId && transitionTo(m_owner.stateOf(kKbPresserFoot));
    case kKbPresserFoot:
        if (id == toEMCConditionsFailedId) {
            return transitionTo(m_owner.stateOf(kKbPresserFootMove));
        }
        return id == toEMCConditionsOkId && transitionTo(m_owner.stateOf(kKbMove));
    case kKbPfFinal:
        return id == toEMCConditionsOkId && transitionTo(m_owner.stateOf(kKbMove));
    case kKbMove:
        // Only a turn that ended at its window lifts the foot; any other stop ends the kickback.
        return id == toEMCUMSResultStopId && m_owner.getLastResultReason() == 0 &&
               transitionTo(m_owner.stateOf(kKbPresserFootUp));
    default:
        return false;
    }
}

bool CEMCState::handleWaiting(OMEventId id)
{
    switch (m_id) {
    case kWaitCondition:
        // A soft stop before the run is held in `waitCondSoft` until the conditions are met, or
        // until a resume restarts the checks from the beginning.
        if (id == toEMCSoftStopId) {
            return transitionTo(m_owner.stateOf(kWaitCondSoft));
        }
        // Only an OK from `checkStartConditions` gets this far: the module checks, `runScript` and
        // `mssStopped` each consume theirs.
        if (id == toEMCConditionsOkId) {
            return transitionTo(m_owner.stateOf(kRun), [this] { m_owner.checkAndAssertRunConditions(); });
        }
        return false;
    case kCheckPreConditions:
        if (id == toEMCConditionsOkId) {
            // The script is started before the state changes, as the result decides the target:
            // `runScript` waits for its end, while without a script the start conditions are
            // checked at once.
            const bool started = m_owner.runStartScript();
            return transitionTo(m_owner.stateOf(started ? kRunScript : kCheckStartConditions));
        }
        return false;
    case kModuleAttached:
        return id == toEMCConditionsOkId && transitionTo(m_owner.stateOf(kModuleReady));
    case kRunScript:
        // Swallowed on purpose: an OK passed on would start the run before the script has ended,
        // and a failure would make `moving` leave.
        if (id == toEMCConditionsFailedId || id == toEMCConditionsOkId) {
            return true;
        }
        // A stop does not leave `moving` while the script runs; `mssStopped` sets the script's
        // variable and waits for the script to end.
        if (id == toEMCUMSResultStopId || id == toEMCMSSStopId) {
            return transitionTo(m_owner.stateOf(kMssStopped));
        }
        return id == toEMCScriptOkId && transitionTo(m_owner.stateOf(kCheckStartConditions));
    case kMssStopped:
        // These are held back so that only the end of the script, which `moving` takes, leads to
        // `stop`.
        return id == toEMCConditionsFailedId || id == toEMCMSSStopId || id == toEMCUMSResultStopId ||
               id == toEMCConditionsOkId;
    case kWaitCondSoft:
        if (id == toEMCResumeSoftStopId) {
            return transitionTo(m_owner.stateOf(kWaitCondition), [this] { m_owner.enableStart(); });
        }
        return id == toEMCConditionsOkId && softStopAtStopWindow();
    default:
        return false;
    }
}

bool CEMCState::handleRun(OMEventId id)
{
    if (m_id == kPosMSS) {
        // A change that arrives while the shaft is still positioning takes it back into the run.
        return id == toEMCMSSChangeId && transitionTo(m_owner.stateOf(kRun));
    }
    switch (id) {
    case toEMCMSSChangeId:
    case toEMCChangeMaxSpeedId:
        // Restarted without leaving `run`, so the run conditions stay asserted.
        m_owner.startRun(1);
        return true;
    // Taken before `moving` can see the failure, so the shaft is first brought to the needle stop;
    // the stop result then ends the movement.
    case toEMCConditionsFailedId:
    case toEMCStopId:
        return transitionTo(m_owner.stateOf(kPosEMC));
    case toEMCMSSStopId:
        return transitionTo(m_owner.stateOf(kPosMSS), [this] { m_owner.positionToNeedleStop(false); });
    case toEMCSoftStopId:
        return softStopAtStopWindow();
    default:
        return false;
    }
}

bool CEMCState::handleSoft(OMEventId id)
{
    switch (m_id) {
    case kSoft:
        if (id == toEMCResumeSoftStopId) {
            // Without a resume script the controller stays soft-stopped.
            return m_owner.runResumeScript() &&
                   transitionTo(m_owner.stateOf(kResumeScript), [this] { m_owner.enableStart(); });
        }
        // Consumed for all inner states that do not take it themselves; otherwise it would reach
        // `active`, which starts over from `stop`.
        return id == toEMCUMSResultSoftStopId;
    case kPosSoft:
        if (id == toEMCUMSResultSoftStopId) {
            return transitionTo(m_owner.stateOf(kSoftstop));
        }
        return id == toEMCStopId && transitionTo(m_owner.stateOf(kResumeToStop));
    case kSoftstop:
        if (id == toEMCMSSStopId) {
            return transitionTo(m_owner.stateOf(kResumeToMSSStop));
        }
        if (id == toEMCStopId) {
            return transitionTo(m_owner.stateOf(kResumeToStop));
        }
        if (id == toEMCEnterSubmodeId) {
            return transitionTo(m_owner.stateOf(kSubmode));
        }
        return id == toEMCUMSResultSoftStopId;
    // A stop inside a submode is remembered as a state of its own and carried out once the submode
    // is left. An MSS stop and a plain stop need separate states because they resume differently.
    case kSubmode:
        if (id == toEMCLeaveSubmodeId) {
            return transitionTo(m_owner.stateOf(kSoftstop));
        }
        if (id == toEMCMSSStopId) {
            return transitionTo(m_owner.stateOf(kStoppedMSSInSubmode));
        }
        return id == toEMCStopId && transitionTo(m_owner.stateOf(kStoppedInSubmode));
    case kStoppedMSSInSubmode:
        return (id == toEMCLeaveSubmodeId || id == toEMCStopId) && transitionTo(m_owner.stateOf(kResumeToMSSStop));
    case kStoppedInSubmode:
        return id == toEMCLeaveSubmodeId && transitionTo(m_owner.stateOf(kResumeToStop));
    case kResumeToMSSStop:
        // Takes the resume ahead of `soft`, so no resume script is run after an MSS stop.
        if (id == toEMCResumeSoftStopId || id == toEMCStopId) {
            return leaveMoving();
        }
        // The stop result is held back too: reaching the window does not end this state, which
        // waits for a resume or a stop.
        return id == toEMCMSSStopId || id == toEMCUMSResultStopId || id == toEMCMSSStartId ||
               id == toEMCUMSResultSoftStopId;
    default:
        return false;
    }
}

bool CEMCState::handleResume(OMEventId id)
{
    // A failed resume script counts as ended and the run goes on, unlike a failed start script,
    // which makes `moving` leave.
    const bool scriptEnded = id == toEMCScriptOkId || id == toEMCScriptFailedId;
    switch (m_id) {
    case kResumeScript:
        if (id == toEMCConditionsFailedId || id == toEMCMSSStopId || id == toEMCUMSResultSoftStopId ||
            id == toEMCStopId) {
            // The request waits for the script to end; only then does `waitStopScript` go on to
            // `scriptStopped`.
            return transitionTo(m_owner.stateOf(kWaitStopScript));
        }
        if (scriptEnded) {
            return transitionTo(m_owner.stateOf(kRun));
        }
        if (id == toEMCSoftStopId) {
            return transitionTo(m_owner.stateOf(kWaitScriptSoft));
        }
        return id == toEMCConditionsOkId;
    case kWaitStopScript:
        return scriptEnded && transitionTo(m_owner.stateOf(kScriptStopped));
    case kWaitScriptSoft:
        if (scriptEnded) {
            return transitionTo(m_owner.stateOf(kSoft));
        }
        return id == toEMCUMSResultSoftStopId && transitionTo(m_owner.stateOf(kScriptStopped));
    default:
        return false;
    }
}

}  // namespace USC
