#include "PFE/CScriptActivationStates.h"

#include "PFE/CScriptActivation.h"
#include "PFE/PFEEvents.h"

namespace PFE {

namespace {

CScriptActivator::CScriptActivation& activationOf(OMState& state)
{
    return static_cast<CScriptActivator::CScriptActivation&>(state.getReactive());
}

}  // namespace

CScriptActivation_idle::CScriptActivation_idle(OMState& parent, OMState& observingIOPoint)
    : OMState(parent, "idle"), m_observingIOPoint(observingIOPoint)
{
}

bool CScriptActivation_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case PFEI::evPFEStartObservingId:
        activationOf(*this).prepare();
        return transitionTo(m_observingIOPoint);
    default:
        return OMState::handle(event);
    }
}

CScriptActivation_observingIOPoint::CScriptActivation_observingIOPoint(OMState& parent, OMState& idle)
    : OMState(parent, "observingIOPoint"), m_idle(idle)
{
}

void CScriptActivation_observingIOPoint::enter()
{
    m_timeout = scheduleTimeout(CScriptActivator::CScriptActivation::kPollPeriodMs);
}

void CScriptActivation_observingIOPoint::exit()
{
    cancelTimeout(m_timeout);
}

bool CScriptActivation_observingIOPoint::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        activationOf(*this).poll();
        return transitionTo(*this);
    }
    switch (event.getId()) {
    case PFEI::evPFEStopObservingId:
        return transitionTo(m_idle);
    default:
        return OMState::handle(event);
    }
}

}  // namespace PFE
