/*
 * Starts the owner's create step on entry and leaves for the fatal-error state when
 * evSYMFatalErrorId arrives. Being an Or state, it contains substates; other events go to
 * OMState::handle.
 */
#include "SYM/CSubSystemRunner_Booting.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_Booting::CSubSystemRunner_Booting(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "Booting", OMStateKind::Or), m_owner(owner)
{
}

void CSubSystemRunner_Booting::enter()
{
    m_owner.createStep();
}

bool CSubSystemRunner_Booting::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMFatalErrorId) {
        return transitionTo(m_owner.m_fatalErrorOccured);
    }
    return OMState::handle(event);
}

}  // namespace SYM
