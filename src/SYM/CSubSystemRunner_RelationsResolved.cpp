/*
 * Calls readConfigurationStep on evSYMNextStepId and moves on only if it returns true.
 */
#include "SYM/CSubSystemRunner_RelationsResolved.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_RelationsResolved::CSubSystemRunner_RelationsResolved(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "RelationsResolved", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSubSystemRunner_RelationsResolved::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMNextStepId) {
        if (m_owner.readConfigurationStep()) {
            return transitionTo(m_owner.m_configurationRead);
        }
        // On false the event still counts as handled and the state stays, so another next step
        // calls readConfigurationStep again.
        return true;
    }
    return OMState::handle(event);
}

}  // namespace SYM
