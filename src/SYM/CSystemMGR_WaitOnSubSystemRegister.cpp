#include "SYM/CSystemMGR_WaitOnSubSystemRegister.h"

#include "SYM/CSystemMGR.h"
#include "SYM/evSYMRegisterSubSystem.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_WaitOnSubSystemRegister::CSystemMGR_WaitOnSubSystemRegister(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "WaitOnSubSystemRegister", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSystemMGR_WaitOnSubSystemRegister::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMRegisterSubSystemId:
        m_owner.appendRunner(static_cast<const evSYMRegisterSubSystem&>(event).getManager());
        return true;
    case SYMI::evSYMTerminateId:
        m_owner.holdTermination();
        return true;
    case SYMI::evSYMSubSystemsRegisteredId:
        if (m_owner.m_list.isEmpty()) {
            return transitionTo(m_owner.m_fatalErrorOccured);
        }
        return transitionTo(m_owner.m_bootingSubSystems);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
