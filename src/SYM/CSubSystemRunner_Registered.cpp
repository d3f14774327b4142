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
    switch (event.getId()) {
    case SYMI::evSYMNextStepId:
        return transitionTo(m_owner.m_booting);
    case SYMI::evSYMTerminateId:
        // The system failed before this subsystem was created: there is
        // nothing to prepare or terminate, but the system manager waits for
        // each of its terminate steps.
        m_owner.acknowledgeTerminate();
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
