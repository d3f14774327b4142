#include "SYM/CSystemMGR_BootingSubSystems.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_BootingSubSystems::CSystemMGR_BootingSubSystems(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "BootingSubSystems", OMStateKind::Or), m_owner(owner)
{
}

void CSystemMGR_BootingSubSystems::enter()
{
    m_owner.traceInfo("***** Create SubSystem *****");
}

bool CSystemMGR_BootingSubSystems::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMTerminateId:
        // A step is outstanding or runners are still booting (they would not
        // take the request): the resting states take it up.
        m_owner.holdTermination();
        return true;
    case SYMI::evSYMFatalErrorId:
        m_owner.fatalErrorAction();
        return transitionTo(m_owner.m_fatalErrorOccured);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
