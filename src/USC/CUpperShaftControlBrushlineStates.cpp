/*
 * Decides what the painting shaft controller does on entering and leaving each state and which
 * event leads where. A start runs from kStop through the module's checks and the client's start
 * set to kRun, which sends the tool down; the ways out lift it and end in kStop, or hold it up in
 * kSoftStop until a resume. Events a sub-state does not take are left to the states around it, so
 * one event can mean different things at different depths. The states keep no data but the
 * time-out handle; the work is done by the controller.
 */
#include "USC/CUpperShaftControlBrushlineStates.h"

#include "USC/CUpperShaftControlBrushline.h"

#include <iterator>

namespace USC {

const char* CBrushlineEvent::getClassName() const
{
    // Must stay in the order of EBrushlineEventId, since the distance from the first triggered
    // operation is the index: brMSSStartId is 13 places on and gives "toMSSStart". An id below the
    // first becomes a huge index in the unsigned cast and gets the fallback name too.
    static constexpr const char* kNames[] = {"toChangeMaxSpeed",
                                             "toConditionsFailed",
                                             "toConditionsOk",
                                             "toDisableStart",
                                             "toEnableStart",
                                             "toEnterNeedleDownWindow",
                                             "toEnterNeedleUpWindow",
                                             "toEnterSubmode",
                                             "toLeaveNeedleDownWindow",
                                             "toLeaveNeedleUpWindow",
                                             "toLeaveSubmode",
                                             "toMSSAbort",
                                             "toMSSChange",
                                             "toMSSStart",
                                             "toMSSStop",
                                             "toPresserFootIsDown",
                                             "toPresserFootIsUp",
                                             "toRecDisableStart",
                                             "toRecEnableStart",
                                             "toResumeSoftStop",
                                             "toScriptFailed",
                                             "toScriptOk",
                                             "toSoftStop",
                                             "toStop",
                                             "toTimerReceived"};
    const auto index = static_cast<std::size_t>(getId() - OMFirstTriggeredOperationId);
    return index < std::size(kNames) ? kNames[index] : "CBrushlineEvent";
}

CBrushlineState::CBrushlineState(CUpperShaftControlBrushline& owner, OMState& parent, const char* name, EId id,
                                 OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

void CBrushlineState::enter()
{
    switch (m_id) {
    case kInit:
        m_owner.reportActivation();
        break;
    case kStop:
        m_owner.notifyStopped(false);
        m_owner.answerStop();
        m_owner.showStoppedLeds();
        break;
    case kMoving:
        m_owner.showNoLeds();
        break;
    case kModuleAttached:
        // Saved only in this first check and before checkCondition() replaces the set; saving
        // again in a later check would store a module set as the client's.
        m_owner.saveStartCondition();
        m_owner.checkCondition(CUpperShaftControlBrushline::kModuleAttachedSet);
        break;
    case kCheckPresserFootLowered:
        m_owner.checkCondition(CUpperShaftControlBrushline::kPresserFootLoweredSet);
        break;
    case kLowerPresserFoot:
        // The handle is kept so that handleConditions() can tell this time-out from others and
        // exit() can cancel it when the foot comes down first.
        m_timeout = scheduleTimeout(kPresserFootMs);
        break;
    case kModuleReady:
        m_owner.checkCondition(CUpperShaftControlBrushline::kModuleReadySet);
        break;
    case kCheckStartConditions:
        // The start set is the client's again (restored on leaving the module's checks).
        m_owner.checkStartConditions();
        break;
    case kRun:
        // Runs again on a resume, because kSoftStop goes back to kRun: the run conditions are set
        // up anew and the tool is sent down once more.
        m_owner.checkAndAssertRunConditions();
        m_owner.moveTool(CUpperShaftControlBrushline::kNeedleDownWindow, true);
        break;
    case kNeedleDown:
        // The start is reported when the window is reached, not when the move is sent.
        m_owner.notifyStarted();
        break;
    case kPosNeedleUp:
        // Sent on each entry, so a tool that leaves the upper window is sent back to it.
        // kPosNeedleDown has no such action, as the move down belongs to the entry of kRun.
        m_owner.moveTool(CUpperShaftControlBrushline::kNeedleUpWindow, true);
        break;
    case kNeedleUp:
        // Here the argument is true because the tool rests in a soft stop; kStop passes false.
        m_owner.notifyStopped(true);
        break;
    case kPosStop:
        m_owner.lift();
        break;
    default:
        break;
    }
}

void CBrushlineState::exit()
{
    switch (m_id) {
    case kInit:
        m_owner.notifyStopped(false);
        break;
    case kMoving:
        m_owner.answerStop();
        m_owner.ignoreRunConditions();
        break;
    case kCheckPreConditions:
        // On exit rather than after the last check, so that a soft stop, a timer event or a failed
        // check also gives the client its set back.
        m_owner.restoreStartCondition();
        break;
    case kLowerPresserFoot:
        cancelTimeout(m_timeout);
        break;
    default:
        break;
    }
}

// The lift is only sent, not awaited: kStop is entered at once, whereas kPosStop stays until the
// window reports the tool up.
bool CBrushlineState::liftAndStop()
{
    m_owner.lift();
    return transitionTo(m_owner.m_stop);
}

// One brConditionsOkId moves the checks a single step, depending on the depth that takes it. In
// kModuleAttached it starts the next check; kModuleReady leaves it to kCheckPreConditions, which
// goes to kCheckStartConditions; there it is left to kCheckConditions, which goes to kRun.
bool CBrushlineState::handleConditions(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kCheckConditions:
        // No lift is needed, since the tool is first sent down on entering kRun.
        if (id == brTimerReceivedId) {
            return transitionTo(m_owner.m_stop);
        }
        if (id == brSoftStopId) {
            return transitionTo(m_owner.m_waitCondSoft);
        }
        if (id == brConditionsOkId) {
            return transitionTo(m_owner.m_run);
        }
        break;
    case kCheckPreConditions:
        if (id == brConditionsOkId) {
            return transitionTo(m_owner.m_checkStartConditions);
        }
        break;
    case kModuleAttached:
        if (id == brConditionsOkId) {
            // Only a machine with the presser-foot stepper can lower the foot itself.
            return transitionTo(CUpperShaftControl::isParameterPresent()
                                    ? static_cast<OMState&>(m_owner.m_checkPresserFootLowered)
                                    : static_cast<OMState&>(m_owner.m_moduleReady));
        }
        break;
    case kCheckPresserFootLowered:
        // Taken here so that it does not reach kMoving, which would end the attempt: a raised foot
        // is lowered instead.
        if (id == brConditionsFailedId) {
            return transitionTo(m_owner.m_lowerPresserFoot);
        }
        if (id == brConditionsOkId) {
            // A passed check is not enough; the foot must also be reported down, otherwise it is
            // lowered first.
            return transitionTo(m_owner.isPresserFootDown() ? static_cast<OMState&>(m_owner.m_moduleReady)
                                                            : static_cast<OMState&>(m_owner.m_lowerPresserFoot));
        }
        break;
    case kLowerPresserFoot:
        // The checks go on whether the foot came down or the wait ended.
        if (isTimeout(event, m_timeout)) {
            // The time-out is spent, so the handle is cleared before exit() passes it to
            // cancelTimeout().
            m_timeout = OMNoTimeout;
            return transitionTo(m_owner.m_moduleReady);
        }
        if (id == brPresserFootIsDownId) {
            return transitionTo(m_owner.m_moduleReady);
        }
        break;
    default:
        break;
    }
    return OMState::handle(event);
}

bool CBrushlineState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kInit:
        if (id == brMSSStopId) {
            return transitionTo(m_owner.m_active);
        }
        if (id == brMSSAbortId) {
            return transitionTo(m_owner.m_mmsFailed);
        }
        break;
    case kStop:
        // Only the LEDs follow the ban here; the state stays and the event counts as handled.
        if (id == brRecDisableStartId) {
            m_owner.showStartRefusedLeds();
            return true;
        }
        if (id == brRecEnableStartId) {
            m_owner.showPausedLeds();
            return true;
        }
        if (id == brMSSStartId) {
            m_owner.answerStartFC();
            return transitionTo(m_owner.m_moving);
        }
        break;
    case kMoving:
        // Reached from the checks as well as from a run; only kCheckPresserFootLowered keeps a
        // failure to itself.
        if (id == brConditionsFailedId) {
            m_owner.ignoreRunConditions();
            return liftAndStop();
        }
        break;
    case kCheckConditions:
    case kCheckPreConditions:
    case kModuleAttached:
    case kCheckPresserFootLowered:
    case kLowerPresserFoot:
        return handleConditions(event);
    case kWaitCondSoft:
        if (id == brConditionsOkId) {
            return transitionTo(m_owner.m_softStop);
        }
        // The operator's stop is not lost while the soft stop waits for the checks.
        if (id == brMSSStopId) {
            return liftAndStop();
        }
        break;
    case kRun:
        if (id == brMSSStopId) {
            return liftAndStop();
        }
        if (id == brSoftStopId) {
            return transitionTo(m_owner.m_softStop);
        }
        if (id == brStopId) {
            return transitionTo(m_owner.m_posStop);
        }
        break;
    case kPosNeedleDown:
        if (id == brEnterNeedleDownWindowId) {
            return transitionTo(m_owner.m_needleDown);
        }
        break;
    case kNeedleDown:
        if (id == brLeaveNeedleDownWindowId) {
            return transitionTo(m_owner.m_posNeedleDown);
        }
        break;
    case kSoftStop:
        if (id == brResumeSoftStopId) {
            // Done before the transition, because entering kRun sends the next move straight away.
            m_owner.enableStart();
            return transitionTo(m_owner.m_run);
        }
        if (id == brMSSStopId) {
            return liftAndStop();
        }
        break;
    case kPosNeedleUp:
        if (id == brEnterNeedleUpWindowId) {
            return transitionTo(m_owner.m_needleUp);
        }
        break;
    case kNeedleUp:
        if (id == brLeaveNeedleUpWindowId) {
            return transitionTo(m_owner.m_posNeedleUp);
        }
        if (id == brStopId) {
            return transitionTo(m_owner.m_posStop);
        }
        break;
    case kPosStop:
        // The window's report, not a result of the drive, ends the lift.
        if (id == brEnterNeedleUpWindowId) {
            return transitionTo(m_owner.m_stop);
        }
        break;
    default:
        break;
    }
    return OMState::handle(event);
}

}  // namespace USC
