#include "SYM/CSystemMGR_Terminating.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_Terminating::CSystemMGR_Terminating(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "Terminating", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSystemMGR_Terminating::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMDoneId) {
        if (m_owner.sendTerminateToPrevious()) {
            return true;
        }
        m_owner.traceInfo("*********** Bye ************");
        return transitionTo(m_owner.m_pause);
    }
    return OMState::handle(event);
}

}  // namespace SYM
