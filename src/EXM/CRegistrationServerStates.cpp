/*
 * Turns the registration server's events into calls on it. Working carries out deliveries,
 * low-memory reports and termination, and its two substates limit how often the trace log is
 * drained. A drain request moves noDrainTrace to drainingTrace, whose timeout leads back again.
 * Events that a state doesn't know go to OMState::handle.
 */
#include "EXM/CRegistrationServerStates.h"

#include "EXM/CRegistrationServer.h"
#include "EXM/EXMEvents.h"

namespace EXM {

CRegistrationServer_Working::CRegistrationServer_Working(CRegistrationServer& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Working", OMStateKind::Or)
{
}

bool CRegistrationServer_Working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case EXMI::evEXMPropagateId:
        m_owner.propagate(static_cast<const evEXMPropagate&>(event).exception);
        return true;
    case EXMI::evEXMLowMemoryId:
        m_owner.reportLowMemory(static_cast<const evEXMLowMemory&>(event).outOfMemory);
        return true;
    case EXMI::evEXMTerminateId:
        return transitionTo(m_owner.m_ended);
    default:
        return OMState::handle(event);
    }
}

CRegistrationServer_noDrainTrace::CRegistrationServer_noDrainTrace(CRegistrationServer& owner, OMState& parent)
    : OMOwnedState(owner, parent, "noDrainTrace", OMStateKind::Leaf)
{
}

bool CRegistrationServer_noDrainTrace::handle(const OMEvent& event)
{
    if (event.getId() == EXMI::evEXMDrainTraceId) {
        return transitionTo(m_owner.m_drainingTrace);
    }
    return OMState::handle(event);
}

CRegistrationServer_drainingTrace::CRegistrationServer_drainingTrace(CRegistrationServer& owner, OMState& parent)
    : OMOwnedState(owner, parent, "drainingTrace", OMStateKind::Leaf)
{
}

void CRegistrationServer_drainingTrace::enter()
{
    CRegistrationServer::drainTrace();
    // Started after the drain has returned, so the time spent draining is not part of the pause.
    m_timeout = scheduleTimeout(CRegistrationServer::kDrainPauseMs);
}

void CRegistrationServer_drainingTrace::exit()
{
    // Also covers leaving before the pause is over, as when evEXMTerminate arrives; otherwise the
    // timeout would still be pending after the state was left.
    cancelTimeout(m_timeout);
}

bool CRegistrationServer_drainingTrace::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        // Reset before the transition, because that runs exit(), which would otherwise cancel a
        // timeout that has already fired.
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.m_noDrainTrace);
    }
    // Consumed without being remembered: after a drain at 0 ms, requests at 100 and 400 ms do
    // nothing, and one arriving after the pause drains again.
    if (event.getId() == EXMI::evEXMDrainTraceId) {
        return true;
    }
    return OMState::handle(event);
}

}  // namespace EXM
