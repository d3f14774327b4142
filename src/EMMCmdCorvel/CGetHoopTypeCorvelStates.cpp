/*
 * Runs the hoop-type detection as a state machine: the states decide when something happens, and
 * the owner does the work. A start event leads from idle into running, where the move states order
 * a move on entry and wait for the position-reached event. The wait and next states go on by a
 * null event and choose the next step, the next position or the way back. The run ends in idle
 * with either a published result or a reported time-out.
 */
#include "EMMCmdCorvel/CGetHoopTypeCorvelStates.h"

#include "EMMCmdCorvel/CGetHoopTypeCorvel.h"

namespace EMMCmdCorvel {

CGetHoopTypeCorvel_state_idle::CGetHoopTypeCorvel_state_idle(CGetHoopTypeCorvel& owner, OMState& parent)
    : CGetHoopTypeCorvel_State(owner, parent, "CGetHoopTypeCorvel_state_idle")
{
}

bool CGetHoopTypeCorvel_state_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toStart_CGetHoopTypeCorvel_Event:
        return transitionTo(m_owner.m_running);
    default:
        return false;
    }
}

CGetHoopTypeCorvel_state_running::CGetHoopTypeCorvel_state_running(CGetHoopTypeCorvel& owner, OMState& parent)
    : CGetHoopTypeCorvel_State(owner, parent, "CGetHoopTypeCorvel_state_running", OMStateKind::Or)
{
}

void CGetHoopTypeCorvel_state_running::enter()
{
    m_owner.beginRun();
}

// endRun sits in the exit so that both ways back to idle, time-out and published result, pass
// through it and pair with beginRun.
void CGetHoopTypeCorvel_state_running::exit()
{
    m_owner.endRun();
}

bool CGetHoopTypeCorvel_state_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toTimeout_CGetHoopTypeCorvel_Event:
        return transitionTo(m_owner.m_idle, [this] { m_owner.reportTimeout(); });
    default:
        return false;
    }
}

CGetHoopTypeCorvel_MoveState::CGetHoopTypeCorvel_MoveState(CGetHoopTypeCorvel& owner, OMState& parent, const char* name)
    : CGetHoopTypeCorvel_State(owner, parent, name)
{
}

void CGetHoopTypeCorvel_MoveState::startMoveTimeout()
{
    // A time-out of zero or less arms nothing, and the move then waits without limit. The test
    // also keeps negative values from the cast, which would turn -1 into 4294967295 ms.
    if (m_owner.getMoveTimeoutMs() > 0) {
        m_timeout = scheduleTimeout(static_cast<std::uint32_t>(m_owner.getMoveTimeoutMs()));
    }
}

void CGetHoopTypeCorvel_MoveState::exit()
{
    cancelTimeout(m_timeout);
}

bool CGetHoopTypeCorvel_MoveState::handle(const OMEvent& event)
{
    // The state's own time-out becomes a toTimeout event instead of a transition. This handler
    // returns false for that event, which leaves the report and the way to idle to the running
    // state.
    if (isTimeout(event, m_timeout)) {
        m_timeout = 0;
        m_owner.gen(new OMEvent(toTimeout_CGetHoopTypeCorvel_Event));
        return true;
    }
    switch (event.getId()) {
    case toPositionReached_CGetHoopTypeCorvel_Event:
        // Until setNext has been called, an arrival counts as not handled and the state stays.
        return m_next != nullptr && transitionTo(*m_next);
    default:
        return false;
    }
}

CGetHoopTypeCorvel_state_moveDetect::CGetHoopTypeCorvel_state_moveDetect(CGetHoopTypeCorvel& owner, OMState& parent)
    : CGetHoopTypeCorvel_MoveState(owner, parent, "CGetHoopTypeCorvel_state_moveDetect")
{
}

void CGetHoopTypeCorvel_state_moveDetect::enter()
{
    startMoveTimeout();
    m_owner.moveToDetection();
}

CGetHoopTypeCorvel_state_moveToPos::CGetHoopTypeCorvel_state_moveToPos(CGetHoopTypeCorvel& owner, OMState& parent)
    : CGetHoopTypeCorvel_State(owner, parent, "CGetHoopTypeCorvel_state_moveToPos", OMStateKind::Or)
{
}

void CGetHoopTypeCorvel_state_moveToPos::enter()
{
    m_owner.beginWindow();
}

CGetHoopTypeCorvel_state_move::CGetHoopTypeCorvel_state_move(CGetHoopTypeCorvel& owner, OMState& parent)
    : CGetHoopTypeCorvel_MoveState(owner, parent, "CGetHoopTypeCorvel_state_move")
{
}

void CGetHoopTypeCorvel_state_move::enter()
{
    startMoveTimeout();
    m_owner.moveToSample();
}

CGetHoopTypeCorvel_state_wait::CGetHoopTypeCorvel_state_wait(CGetHoopTypeCorvel& owner, OMState& parent)
    : CGetHoopTypeCorvel_State(owner, parent, "CGetHoopTypeCorvel_state_wait")
{
}

void CGetHoopTypeCorvel_state_wait::enter()
{
    // The offset advances on entry, before the null event calls sampleAndContinue. With an offset
    // of 0 and a resolution of 5, the first sample is taken with the offset at 5.
    m_owner.m_scanOffset += m_owner.m_resolution;
}

bool CGetHoopTypeCorvel_state_wait::handle(const OMEvent& event)
{
    if (!event.isNull()) {
        return false;
    }
    if (m_owner.sampleAndContinue()) {
        return transitionTo(m_owner.m_move);
    }
    // nextPosition belongs to this transition, so it has run by the time the next state asks
    // hasMorePositions.
    return transitionTo(m_owner.m_next, [this] { m_owner.nextPosition(); });
}

CGetHoopTypeCorvel_state_next::CGetHoopTypeCorvel_state_next(CGetHoopTypeCorvel& owner, OMState& parent)
    : CGetHoopTypeCorvel_State(owner, parent, "CGetHoopTypeCorvel_state_next")
{
}

bool CGetHoopTypeCorvel_state_next::handle(const OMEvent& event)
{
    if (!event.isNull()) {
        return false;
    }
    if (m_owner.hasMorePositions()) {
        return transitionTo(m_owner.m_moveToPos);
    }
    return transitionTo(m_owner.m_moveStartPosition);
}

CGetHoopTypeCorvel_state_moveStartPosition::CGetHoopTypeCorvel_state_moveStartPosition(CGetHoopTypeCorvel& owner,
                                                                                       OMState& parent)
    : CGetHoopTypeCorvel_MoveState(owner, parent, "CGetHoopTypeCorvel_state_moveStartPosition")
{
}

void CGetHoopTypeCorvel_state_moveStartPosition::enter()
{
    startMoveTimeout();
    m_owner.moveToOrigin();
}

bool CGetHoopTypeCorvel_state_moveStartPosition::handle(const OMEvent& event)
{
    // Arrival is taken before the base class sees it, because this way out needs an action and
    // does not use m_next. The time-out still goes to the base.
    if (event.getId() == toPositionReached_CGetHoopTypeCorvel_Event) {
        return transitionTo(m_owner.m_idle, [this] { m_owner.publishResult(); });
    }
    return CGetHoopTypeCorvel_MoveState::handle(event);
}

}  // namespace EMMCmdCorvel
