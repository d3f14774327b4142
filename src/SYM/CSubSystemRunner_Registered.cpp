#include "SYM/CSubSystemRunner_Registered.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_Registered::CSubSystemRunner_Registered(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "Registered", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSubSystemRunner_Registered::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMNextStepId) {
        return transitionTo(m_owner.m_booting);
    }
    return OMState::handle(event);
}

}  // namespace SYM
