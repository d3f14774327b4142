#include "UHD/CInputPollerStates.h"

#include "UHD/CInputPoller.h"
#include "UHDI/UHDEventIds.h"

namespace UHD {

namespace {

CInputPoller& pollerOf(OMState& state)
{
    return static_cast<CInputPoller&>(state.getReactive());
}

}  // namespace

CInputPoller_Working::CInputPoller_Working(OMState& parent, OMState& deinitialized)
    : OMState(parent, "Working", OMStateKind::Or), m_deinitialized(deinitialized)
{
}

bool CInputPoller_Working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evUHDDeinitializeId:
        return transitionTo(m_deinitialized);
    default:
        return OMState::handle(event);
    }
}

CInputPoller_Idle::CInputPoller_Idle(OMState& parent, OMState& running) : OMState(parent, "Idle"), m_running(running)
{
}

bool CInputPoller_Idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evUHDStartId:
        return transitionTo(m_running);
    default:
        return OMState::handle(event);
    }
}

CInputPoller_Running::CInputPoller_Running(OMState& parent, OMState& idle) : OMState(parent, "Running"), m_idle(idle)
{
}

void CInputPoller_Running::enter()
{
    pollerOf(*this).beginPolling();
}

void CInputPoller_Running::exit()
{
    pollerOf(*this).endPolling();
}

bool CInputPoller_Running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evUHDStopId:
        return transitionTo(m_idle);
    default:
        return OMState::handle(event);
    }
}

CInputPoller_Deinitialized::CInputPoller_Deinitialized(OMState& parent) : OMState(parent, "Deinitialized")
{
}

}  // namespace UHD
