/*
 * Starts the prepare-termination step on entry and the terminate step on the next
 * evSYMTerminateId. Shutting down a running runner therefore takes two terminate events: the first
 * leads into this state, the second on to m_terminating.
 */
#include "SYM/CSubSystemRunner_TerminationPrepared.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_TerminationPrepared::CSubSystemRunner_TerminationPrepared(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "TerminationPrepared", OMStateKind::Leaf), m_owner(owner)
{
}

void CSubSystemRunner_TerminationPrepared::enter()
{
    m_owner.prepareTerminationStep();
}

bool CSubSystemRunner_TerminationPrepared::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMTerminateId) {
        m_owner.terminateStep();
        return transitionTo(m_owner.m_terminating);
    }
    return OMState::handle(event);
}

}  // namespace SYM
