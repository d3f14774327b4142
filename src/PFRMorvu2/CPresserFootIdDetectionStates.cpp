/*
 * Decides which foot is being detected by moving between four top-level states: optical reading
 * with the foot up, foot down, length-sensor foot and stitch regulator. Handlers turn events into
 * transitions, while enter and exit run the owner's actions, so reading and publishing mostly
 * happen on a change of state. A handler answers false for an event it does not use, which leaves
 * it to the enclosing state; shared exits therefore sit in the outer states. The states keep no
 * readings themselves, as these live in the owner.
 */
#include "PFRMorvu2/CPresserFootIdDetectionStates.h"

#include "PFRMorvu2/CPresserFootIdDetection.h"

namespace PFRMorvu2 {

CPresserFootIdDetection_state_Detection::CPresserFootIdDetection_state_Detection(CPresserFootIdDetection& owner,
                                                                                 OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_Detection", OMStateKind::Or)
{
}

// These exits apply in Init and in every phase, so a round can be cut off midway. Nothing of it is
// published, and coming back starts again at Init.
bool CPresserFootIdDetection_state_Detection::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toPresserfootDown_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getPresserfootDownState());
    case toEnterZRG_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getZrgState());
    case toEnterLMS_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getLmsState());
    default:
        return false;
    }
}

CPresserFootIdDetection_state_Init::CPresserFootIdDetection_state_Init(CPresserFootIdDetection& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_Init")
{
}

// Both lines go to 0 a full tick before phase 0 reads, whatever levels an interrupted round left.
void CPresserFootIdDetection_state_Init::enter()
{
    m_owner.resetSelectLines();
}

bool CPresserFootIdDetection_state_Init::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toTimer_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getFirstPhaseState());
    default:
        return false;
    }
}

CPresserFootIdDetection_state_get::CPresserFootIdDetection_state_get(CPresserFootIdDetection& owner, OMState& parent,
                                                                     const char* name, std::int32_t phase)
    : OMOwnedState(owner, parent, name), m_phase(phase)
{
}

// The read happens on entry, so each tick performs one phase. Counted from Init, the fourth tick
// enters get11 and completes the code; with the default period of 100 ms that is about 400 ms.
void CPresserFootIdDetection_state_get::enter()
{
    m_owner.readPhase(m_phase);
}

bool CPresserFootIdDetection_state_get::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toTimer_CPresserFootIdDetection_Event:
        // The owner's constructor sets m_next; it must be set before the first tick arrives here.
        return transitionTo(*m_next);
    default:
        return false;
    }
}

CPresserFootIdDetection_state_PresserfootDown::CPresserFootIdDetection_state_PresserfootDown(
    CPresserFootIdDetection& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_PresserfootDown", OMStateKind::Or)
{
}

void CPresserFootIdDetection_state_PresserfootDown::enter()
{
    // No state in this branch handles the timer, so the lines stay at 0 and no phase runs until
    // the foot goes up.
    m_owner.resetSelectLines();
}

// Foot up is handled here rather than in the substates, so it returns to Detection whether the
// drive runs or not.
bool CPresserFootIdDetection_state_PresserfootDown::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toPresserfootUp_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getDetectionState());
    default:
        return false;
    }
}

CPresserFootIdDetection_state_DriveStopped::CPresserFootIdDetection_state_DriveStopped(CPresserFootIdDetection& owner,
                                                                                       OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_DriveStopped")
{
}

// With the foot down, LMS and ZRG can be entered only from here, while the drive stands still.
bool CPresserFootIdDetection_state_DriveStopped::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEnterLMS_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getLmsState());
    case toEnterZRG_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getZrgState());
    case toStartMainDrive_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getDriveRunningState());
    default:
        return false;
    }
}

CPresserFootIdDetection_state_DriveRunning::CPresserFootIdDetection_state_DriveRunning(CPresserFootIdDetection& owner,
                                                                                       OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_DriveRunning")
{
}

// Requests to enter LMS or ZRG cause no transition while the drive runs, since neither this state
// nor PresserfootDown handles them.
bool CPresserFootIdDetection_state_DriveRunning::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toStopMainDrive_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getDriveStoppedState());
    default:
        return false;
    }
}

CPresserFootIdDetection_state_LMS::CPresserFootIdDetection_state_LMS(CPresserFootIdDetection& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_LMS", OMStateKind::Or)
{
}

// Applies to startLMS, polling and isLMS alike. Leaving from isLMS also runs its exit, which ends
// the serving of 369. The return depends on the foot's position at that moment, not on the state
// LMS was entered from.
bool CPresserFootIdDetection_state_LMS::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEnterZRG_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getZrgState());
    case toLeaveLMS_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getFootState());
    default:
        return false;
    }
}

CPresserFootIdDetection_state_startLMS::CPresserFootIdDetection_state_startLMS(CPresserFootIdDetection& owner,
                                                                               OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_startLMS")
{
}

// Waits until the length-sensor foot is recommended; ticks have no effect here, so the signal is
// not polled yet.
bool CPresserFootIdDetection_state_startLMS::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEnterLMSDetection_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getRunLmsState());
    default:
        return false;
    }
}

CPresserFootIdDetection_state_runLMS::CPresserFootIdDetection_state_runLMS(CPresserFootIdDetection& owner,
                                                                           OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_runLMS", OMStateKind::Or)
{
}

// Recommending another foot ends both polling and isLMS, the latter through its exit action.
bool CPresserFootIdDetection_state_runLMS::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toLeaveLMSDetection_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getStartLmsState());
    default:
        return false;
    }
}

CPresserFootIdDetection_state_polling::CPresserFootIdDetection_state_polling(CPresserFootIdDetection& owner,
                                                                             OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_polling")
{
}

void CPresserFootIdDetection_state_polling::enter()
{
    // Forgets the reading of an earlier visit, so only a change seen during this visit counts as
    // the foot.
    m_owner.startPolling();
}

bool CPresserFootIdDetection_state_polling::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toTimer_CPresserFootIdDetection_Event:
        // Each call replaces the stored reading, so it must run exactly once per tick.
        if (m_owner.pollSignalChanged()) {
            return transitionTo(m_owner.getIsLmsState());
        }
        // An unchanged signal still consumes the tick and stays in the state. Entering it again
        // would clear the stored reading, and no change could ever be seen.
        return true;
    default:
        return false;
    }
}

CPresserFootIdDetection_state_isLMS::CPresserFootIdDetection_state_isLMS(CPresserFootIdDetection& owner,
                                                                         OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_isLMS")
{
}

void CPresserFootIdDetection_state_isLMS::enter()
{
    m_owner.enterLmsFoot();
}

void CPresserFootIdDetection_state_isLMS::exit()
{
    // Runs on every way out, including transitions made by runLMS or LMS, so no handler has to
    // undo enterLmsFoot itself.
    m_owner.leaveLmsFoot();
}

bool CPresserFootIdDetection_state_isLMS::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Lowering the foot or a change request for 369 drops the recognition but stays in the
    // length-sensor detection; the signal must change again before isLMS is entered anew.
    case toPresserfootDown_CPresserFootIdDetection_Event:
    case toLeaveIsLMS_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getPollingState());
    default:
        return false;
    }
}

CPresserFootIdDetection_state_ZRG::CPresserFootIdDetection_state_ZRG(CPresserFootIdDetection& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CPresserFootIdDetection_state_ZRG")
{
}

void CPresserFootIdDetection_state_ZRG::enter()
{
    m_owner.enterZrgFoot();
}

// Ticks and foot movements are ignored here, so 257 stands until the regulator is left or LMS
// takes over. The owner still records the foot's position, which getFootState then uses: foot up
// leads to Detection, foot down to PresserfootDown.
bool CPresserFootIdDetection_state_ZRG::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEnterLMS_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getLmsState());
    case toLeaveZRG_CPresserFootIdDetection_Event:
        return transitionTo(m_owner.getFootState());
    default:
        return false;
    }
}

}  // namespace PFRMorvu2
