/*
 * Takes a calibration from the start request to its answer as a state machine whose states keep no
 * more than a timeout handle and leave the work to the shared owner. Control passes from idle
 * through the condition check and the step range request into a run, where sweep, settling and
 * evaluation repeat. A run ends through flags in the owner: a sub-state gets them set on entry,
 * and the null event that follows makes the running state look at them. A failed run passes
 * through a delay before its answer, while a terminate request leads to a last state that has no
 * way back.
 */
#include "LMSFum/CButtonHoleCalibrationStates.h"

#include "LMSFum/CButtonHoleCalibration.h"
#include "LMSFum/LMSFumEvents.h"

#include "LMSI/LMSEventIds.h"

namespace LMSFum {

CButtonHoleCalibration_idle::CButtonHoleCalibration_idle(CButtonHoleCalibration& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CButtonHoleCalibration_idle")
{
}

void CButtonHoleCalibration_idle::enter()
{
    // The switch-off sits on entry, so every path that comes back to idle, be it failed, cancelled
    // or completed, undoes the switch-on made when a check starts.
    m_owner.switchFilterOffIfEnabled();
}

bool CButtonHoleCalibration_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case LMSI::evLMSFumCheckPreconditionsId:
        return transitionTo(m_owner.getStartedState(), [this] { m_owner.switchFilterOnIfEnabled(); });
    case LMSI::evTerminateCalibrationId:
        // No calibration is under way here, so this transition carries no answer; the later states
        // send kFailed on the same event.
        return transitionTo(m_owner.getWaitForTerminateState());
    default:
        return false;
    }
}

CButtonHoleCalibration_started::CButtonHoleCalibration_started(CButtonHoleCalibration& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CButtonHoleCalibration_started")
{
}

void CButtonHoleCalibration_started::enter()
{
    // Nothing is decided on return from this call: the state moves on only through the events
    // handled below.
    m_owner.checkConditions();
}

bool CButtonHoleCalibration_started::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case LMSI::evLMSFumConditionsValidId:
        // The range request must be posted before the transition. The next state has no timeout,
        // so entering it without a request could leave it waiting until a cancel or terminate
        // comes.
        if (!m_owner.postStepperRange()) {
            return transitionTo(m_owner.getIdleState(), [this] { m_owner.answer(CButtonHoleCalibration::kFailed); });
        }
        return transitionTo(m_owner.getConditionsValidState());
    case LMSI::evLMSFumCalibrationCanceledId:
        return transitionTo(m_owner.getIdleState(), [this] { m_owner.answer(CButtonHoleCalibration::kFailed); });
    case LMSI::evLMSFumConditionNotValidId:
        return transitionTo(m_owner.getIdleState());
    case LMSI::evTerminateCalibrationId:
        return transitionTo(m_owner.getWaitForTerminateState(),
                            [this] { m_owner.answer(CButtonHoleCalibration::kFailed); });
    default:
        return false;
    }
}

CButtonHoleCalibration_ConditionsValid::CButtonHoleCalibration_ConditionsValid(CButtonHoleCalibration& owner,
                                                                               OMState& parent)
    : OMOwnedState(owner, parent, "CButtonHoleCalibration_ConditionsValid")
{
}

bool CButtonHoleCalibration_ConditionsValid::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case LMSI::evLMSFumStepperRangeIsId: {
        // The cast is unchecked and rests on the id alone, so whoever posts this id must post an
        // evLMSFumStepperRangeIs.
        const auto& range = static_cast<const evLMSFumStepperRangeIs&>(event);
        // The bounds are handed over before the transition, so the owner has them by the time
        // beginRun() is called on entry to the running state.
        m_owner.takeStepperRange(range.getLower(), range.getUpper());
        return transitionTo(m_owner.getRunningState(), [this] { m_owner.answer(CButtonHoleCalibration::kRunning); });
    }
    case LMSI::evLMSFumCalibrationCanceledId:
        return transitionTo(m_owner.getIdleState(), [this] { m_owner.answer(CButtonHoleCalibration::kFailed); });
    case LMSI::evTerminateCalibrationId:
        return transitionTo(m_owner.getWaitForTerminateState(),
                            [this] { m_owner.answer(CButtonHoleCalibration::kFailed); });
    default:
        return false;
    }
}

// The Or kind makes this a composite state with one active sub-state at a time.
CButtonHoleCalibration_running::CButtonHoleCalibration_running(CButtonHoleCalibration& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CButtonHoleCalibration_running", OMStateKind::Or)
{
}

void CButtonHoleCalibration_running::enter()
{
    m_owner.beginRun();
}

bool CButtonHoleCalibration_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // The null event is the completion check, handed up by the active sub-state. With neither flag
    // set the answer is false and the run goes on; with both set, success wins because it is
    // tested first.
    case OMNullEventId:
        if (m_owner.isSuccess()) {
            return transitionTo(m_owner.getIdleState(), [this] {
                m_owner.recalibrateFeed();
                m_owner.storeResults();
            });
        }
        if (m_owner.isFailure()) {
            // No answer goes out on this transition; the state entered here gives kFailed after
            // its own delay.
            return transitionTo(m_owner.getRootCalibratingState());
        }
        return false;
    // A run that is stopped or let go leaves the feed at 0 and fails.
    case LMSI::evLMSFumCalibrationCanceledId:
        return transitionTo(m_owner.getIdleState(), [this] {
            m_owner.moveFeedTo(0);
            m_owner.answer(CButtonHoleCalibration::kFailed);
        });
    case LMSI::evTerminateCalibrationId:
        return transitionTo(m_owner.getWaitForTerminateState(), [this] {
            m_owner.moveFeedTo(0);
            m_owner.answer(CButtonHoleCalibration::kFailed);
        });
    default:
        return false;
    }
}

CButtonHoleCalibration_RunStep::CButtonHoleCalibration_RunStep(CButtonHoleCalibration& owner, OMState& parent,
                                                               const char* name)
    : OMOwnedState(owner, parent, name)
{
}

// Only the null event is forwarded by hand; other events are reported as not consumed. A sub-state
// with its own handle() must end by calling this one, or the run could not complete while that
// sub-state is active.
bool CButtonHoleCalibration_RunStep::handle(const OMEvent& event)
{
    if (event.getId() == OMNullEventId) {
        return getParent()->handle(event);
    }
    return false;
}

CButtonHoleCalibration_waitForFFYInitialization::CButtonHoleCalibration_waitForFFYInitialization(
    CButtonHoleCalibration& owner, OMState& parent)
    : CButtonHoleCalibration_RunStep(owner, parent, "CButtonHoleCalibration_waitForFFYInitialization")
{
}

void CButtonHoleCalibration_waitForFFYInitialization::enter()
{
    m_timeout = scheduleTimeout(CButtonHoleCalibration::kFeedInitializationMs);
}

bool CButtonHoleCalibration_waitForFFYInitialization::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        // Elapsed time alone ends this wait, no event reports the reference as found. The feed is
        // sent to 0 on the way to the first sweep.
        return transitionTo(m_owner.getCalibratingState(), [this] { m_owner.moveFeedTo(0); });
    }
    return CButtonHoleCalibration_RunStep::handle(event);
}

CButtonHoleCalibration_calibrating::CButtonHoleCalibration_calibrating(CButtonHoleCalibration& owner, OMState& parent)
    : CButtonHoleCalibration_RunStep(owner, parent, "CButtonHoleCalibration_calibrating")
{
}

void CButtonHoleCalibration_calibrating::enter()
{
    // Entered once per sweep, so the step is prepared afresh and the timeout handle replaced each
    // time.
    m_owner.prepareStep();
    m_timeout = scheduleTimeout(CButtonHoleCalibration::kMoveTimeoutMs);
}

bool CButtonHoleCalibration_calibrating::handle(const OMEvent& event)
{
    if (event.getId() == LMSI::evLMSOnMoveDoneId) {
        return transitionTo(m_owner.getDelayState());
    }
    if (isTimeout(event, m_timeout)) {
        // The transition stays inside the run: entering the failed sub-state sets the failure
        // flag, and the completion check then leaves the run.
        return transitionTo(m_owner.getFailedState(), [this] { m_owner.traceError("FFY motion failed"); });
    }
    return CButtonHoleCalibration_RunStep::handle(event);
}

CButtonHoleCalibration_delay::CButtonHoleCalibration_delay(CButtonHoleCalibration& owner, OMState& parent)
    : CButtonHoleCalibration_RunStep(owner, parent, "CButtonHoleCalibration_delay")
{
}

void CButtonHoleCalibration_delay::enter()
{
    m_timeout = scheduleTimeout(m_owner.getCalibrationDelayMs());
}

bool CButtonHoleCalibration_delay::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        // True means that no further sweep is needed, not that the calibration succeeded; that is
        // settled on entry to the done state. False goes round again through prepareStep(). No
        // count limits the loop here, so its regular end rests on evaluateStep() returning true at
        // some point.
        if (m_owner.evaluateStep()) {
            return transitionTo(m_owner.getDoneState());
        }
        return transitionTo(m_owner.getCalibratingState());
    }
    return CButtonHoleCalibration_RunStep::handle(event);
}

CButtonHoleCalibration_done::CButtonHoleCalibration_done(CButtonHoleCalibration& owner, OMState& parent)
    : CButtonHoleCalibration_RunStep(owner, parent, "CButtonHoleCalibration_done")
{
}

void CButtonHoleCalibration_done::enter()
{
    // This state has no handle() of its own and leaves only by the inherited completion check. If
    // neither flag is set after this call, the run stays here until it is cancelled or terminated.
    m_owner.checkCompletion();
}

CButtonHoleCalibration_failed::CButtonHoleCalibration_failed(CButtonHoleCalibration& owner, OMState& parent)
    : CButtonHoleCalibration_RunStep(owner, parent, "CButtonHoleCalibration_failed")
{
}

void CButtonHoleCalibration_failed::enter()
{
    // The flag has to be set on entry, because the completion check that follows is what takes the
    // run out of this state.
    m_owner.setFailure();
}

CButtonHoleCalibration_ROOT_calibrating::CButtonHoleCalibration_ROOT_calibrating(CButtonHoleCalibration& owner,
                                                                                 OMState& parent)
    : OMOwnedState(owner, parent, "CButtonHoleCalibration_ROOT_calibrating")
{
}

void CButtonHoleCalibration_ROOT_calibrating::enter()
{
    m_timeout = scheduleTimeout(CButtonHoleCalibration::kFailedAnswerDelayMs);
}

// A cancel or terminate cuts the wait short. Each of the three exits answers kFailed and leaves
// the state, so a failed run is answered once, whichever comes first.
bool CButtonHoleCalibration_ROOT_calibrating::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        return transitionTo(m_owner.getIdleState(), [this] { m_owner.answer(CButtonHoleCalibration::kFailed); });
    }
    switch (event.getId()) {
    case LMSI::evLMSFumCalibrationCanceledId:
        return transitionTo(m_owner.getIdleState(), [this] { m_owner.answer(CButtonHoleCalibration::kFailed); });
    case LMSI::evTerminateCalibrationId:
        return transitionTo(m_owner.getWaitForTerminateState(),
                            [this] { m_owner.answer(CButtonHoleCalibration::kFailed); });
    default:
        return false;
    }
}

CButtonHoleCalibration_waitForTerminate::CButtonHoleCalibration_waitForTerminate(CButtonHoleCalibration& owner,
                                                                                 OMState& parent)
    : OMOwnedState(owner, parent, "CButtonHoleCalibration_waitForTerminate")
{
}

void CButtonHoleCalibration_waitForTerminate::enter()
{
    // Nobody else reports the unregistration: the routine is no longer
    // needed once the manager let it go.
    m_owner.onUnregistered(true);
}

// Start, cancel and terminate requests are no longer consumed here; only the unregistration event
// has an effect, and it ends the owner without a further transition.
bool CButtonHoleCalibration_waitForTerminate::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case LMSI::evLMSFumUnregisteredId:
        m_owner.endItself();
        return true;
    default:
        return false;
    }
}

}  // namespace LMSFum
