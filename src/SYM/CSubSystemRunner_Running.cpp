/*
 * Starts the initialise step on entry and handles the events common to the whole working life. The
 * two system-wide notices are passed to the owner without a state change, so a substate keeps its
 * place in the step sequence. Terminate and fatal error leave the state.
 */
#include "SYM/CSubSystemRunner_Running.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_Running::CSubSystemRunner_Running(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "Running", OMStateKind::Or), m_owner(owner)
{
}

void CSubSystemRunner_Running::enter()
{
    m_owner.initializeStep();
}

bool CSubSystemRunner_Running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMSystemCalibratedId:
        m_owner.systemCalibratedCall();
        return true;
    case SYMI::evSYMSystemInitializedId:
        m_owner.systemInitializedCall();
        return true;
    case SYMI::evSYMTerminateId:
        return transitionTo(m_owner.m_terminationPrepared);
    case SYMI::evSYMFatalErrorId:
        return transitionTo(m_owner.m_fatalErrorOccured);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
