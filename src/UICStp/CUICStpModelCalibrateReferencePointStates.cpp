/*
 * Implements the transitions of the calibration as a cycle: waiting, calibrating, leaving, and
 * back to waiting. The states hold no calibration data; they call the owner's action methods on
 * entry and name the owner's state members as targets. An event without a case goes to the base
 * handler, which is how the exit event reaches the enclosing calibration state from its
 * sub-states.
 */
#include "UICStp/CUICStpModelCalibrateReferencePointStates.h"

#include "UICStp/CUICStpModelCalibrateReferencePoint.h"
#include "UICStp/UICStpEventIds.h"

namespace UICStp {

namespace {

using Owner = CUICStpModelCalibrateReferencePoint;

}  // namespace

CUICStpModelCalibrateReferencePoint_WaitOnMode::CUICStpModelCalibrateReferencePoint_WaitOnMode(Owner& owner,
                                                                                               OMState& parent)
    : OMOwnedState(owner, parent, "WaitOnMode")
{
}

void CUICStpModelCalibrateReferencePoint_WaitOnMode::enter()
{
    m_owner.showStep(Owner::kStepDetecting);
}

bool CUICStpModelCalibrateReferencePoint_WaitOnMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICStpEnterModeId:
        return transitionTo(m_owner.m_inMode);
    default:
        return OMState::handle(event);
    }
}

// The Or kind means that one sub-state is active at a time; the owner's constructor chooses which
// comes first.
CUICStpModelCalibrateReferencePoint_InMode::CUICStpModelCalibrateReferencePoint_InMode(Owner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "InMode", OMStateKind::Or)
{
}

void CUICStpModelCalibrateReferencePoint_InMode::enter()
{
    // The enclosing state is entered before its sub-state, so the receivers are attached by the
    // time the hoop is asked for and its answer is not missed.
    m_owner.listenToCalibration(true);
}

void CUICStpModelCalibrateReferencePoint_InMode::exit()
{
    // Mirrors enter(): leaving from any sub-state passes here, so hoop and condition messages stop
    // arriving once the calibration is over.
    m_owner.listenToCalibration(false);
}

bool CUICStpModelCalibrateReferencePoint_InMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICStpExitModeId:
        return transitionTo(m_owner.m_exitMode);
    default:
        return OMState::handle(event);
    }
}

CUICStpModelCalibrateReferencePoint_DetectHoop::CUICStpModelCalibrateReferencePoint_DetectHoop(Owner& owner,
                                                                                               OMState& parent)
    : OMOwnedState(owner, parent, "DetectHoop")
{
}

void CUICStpModelCalibrateReferencePoint_DetectHoop::enter()
{
    m_owner.detectHoop();
}

// The no-hoop event has no case here, so it starts no new request; the state keeps waiting for a
// hoop or a violated condition.
bool CUICStpModelCalibrateReferencePoint_DetectHoop::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICStpHoopDetectedId:
        return transitionTo(m_owner.m_moveToHoopCentre);
    case evUICStpConditionItemViolatedId:
        return transitionTo(m_owner.m_conditionViolated);
    default:
        return OMState::handle(event);
    }
}

CUICStpModelCalibrateReferencePoint_ConditionViolated::CUICStpModelCalibrateReferencePoint_ConditionViolated(
    Owner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "ConditionViolated")
{
}

// Has no entry action, so nothing is sent while parked. A further violation has no case either and
// leaves the state as it is.
bool CUICStpModelCalibrateReferencePoint_ConditionViolated::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICStpHoopDetectedId:
        return transitionTo(m_owner.m_moveToHoopCentre);
    // Re-entering detection runs its enter(), which sends the request anew.
    case evUICStpNoHoopDetectedId:
        // The hoop is asked for again.
        return transitionTo(m_owner.m_detectHoop);
    default:
        return OMState::handle(event);
    }
}

CUICStpModelCalibrateReferencePoint_MoveToHoopCentre::CUICStpModelCalibrateReferencePoint_MoveToHoopCentre(
    Owner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "MoveToHoopCentre")
{
}

// This state handles no events of its own; the way out is the exit event, taken by the enclosing
// state.
void CUICStpModelCalibrateReferencePoint_MoveToHoopCentre::enter()
{
    m_owner.moveToHoopCentre();
}

CUICStpModelCalibrateReferencePoint_ExitMode::CUICStpModelCalibrateReferencePoint_ExitMode(Owner& owner,
                                                                                           OMState& parent)
    : OMOwnedState(owner, parent, "ExitMode")
{
}

void CUICStpModelCalibrateReferencePoint_ExitMode::enter()
{
    m_owner.showStep(Owner::kStepLeaving);
}

bool CUICStpModelCalibrateReferencePoint_ExitMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // The null event belongs to a transition without a trigger, so the machine moves on without
    // waiting for a message. Observers see step 2, then step 0 from the waiting state's enter().
    case OMNullEventId:
        return transitionTo(m_owner.m_waitOnMode);
    default:
        return OMState::handle(event);
    }
}

}  // namespace UICStp
