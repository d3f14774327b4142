/*
 * Calls the owner's fatalErrorCall on entry and then waits for evSYMTerminateId. That event leads
 * to m_terminationPrepared, whose entry starts the prepare-termination step, so a failed runner
 * still shuts down in order.
 */
#include "SYM/CSubSystemRunner_FatalErrorOccured.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_FatalErrorOccured::CSubSystemRunner_FatalErrorOccured(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "FatalErrorOccured", OMStateKind::Leaf), m_owner(owner)
{
}

void CSubSystemRunner_FatalErrorOccured::enter()
{
    m_owner.fatalErrorCall();
}

bool CSubSystemRunner_FatalErrorOccured::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMTerminateId) {
        return transitionTo(m_owner.m_terminationPrepared);
    }
    return OMState::handle(event);
}

}  // namespace SYM
