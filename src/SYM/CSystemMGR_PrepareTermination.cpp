#include "SYM/CSystemMGR_PrepareTermination.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_PrepareTermination::CSystemMGR_PrepareTermination(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "PrepareTermination", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSystemMGR_PrepareTermination::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case OMNullEventId:
        // Nothing registered, so nothing to terminate.
        if (m_owner.m_list.isEmpty()) {
            m_owner.traceInfo("*********** Bye ************");
            return transitionTo(m_owner.m_pause);
        }
        return false;
    case SYMI::evSYMDoneId:
        if (m_owner.sendTerminateToPrevious()) {
            return true;
        }
        m_owner.traceInfo("******** Terminate *********");
        m_owner.sendTerminateToLast();
        return transitionTo(m_owner.m_terminating);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
