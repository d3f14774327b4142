/*
 * Turns the grant event of a lock item into a call of its lock command and leaves other events to
 * the base state.
 */
#include "CMDI/CCmdLockItemStates.h"

#include "CMDI/CCmdLock.h"
#include "CMDI/CMDIEvents.h"

namespace CMDI {

CCmdLockItem_Idle::CCmdLockItem_Idle(OMState& parent, CCmdLock& command) : OMState(parent, "Idle"), m_command(command)
{
}

bool CCmdLockItem_Idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evCMDILockId:
        transitionTo(*this);
        // Called after the transition, as this may start the nested commands at once.
        m_command.onLockGranted();
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace CMDI
