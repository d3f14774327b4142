/*
 * Calls resolveStep on evSYMNextStepId and moves to m_relationsResolvedState only if it returns
 * true.
 */
#include "SYM/CSubSystemRunner_SubSystemCreated.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_SubSystemCreated::CSubSystemRunner_SubSystemCreated(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "SubSystemCreated", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSubSystemRunner_SubSystemCreated::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMNextStepId) {
        if (m_owner.resolveStep()) {
            return transitionTo(m_owner.m_relationsResolvedState);
        }
        // On false the event is used up but the state stays, so a further next step calls
        // resolveStep again.
        return true;
    }
    return OMState::handle(event);
}

}  // namespace SYM
