#include "SYM/CSystemMGR_WaitOnFirstSubSystemRegister.h"

#include "SYM/CSystemMGR.h"
#include "SYM/evSYMRegisterSubSystem.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_WaitOnFirstSubSystemRegister::CSystemMGR_WaitOnFirstSubSystemRegister(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "WaitOnFirstSubSystemRegister", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSystemMGR_WaitOnFirstSubSystemRegister::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMRegisterSubSystemId) {
        m_owner.registerSystemThread();
        m_owner.appendRunner(static_cast<const evSYMRegisterSubSystem&>(event).getManager());
        return transitionTo(m_owner.m_waitOnSubSystemRegister);
    }
    if (event.getId() == SYMI::evSYMSubSystemsRegisteredId) {
        // Nobody registered: there is nothing to run.
        return transitionTo(m_owner.m_fatalErrorOccured);
    }
    if (event.getId() == SYMI::evSYMTerminateId) {
        m_owner.holdTermination();
        return true;
    }
    return OMState::handle(event);
}

}  // namespace SYM
