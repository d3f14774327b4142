/*
 * Leaves for m_running as soon as it is offered a null event, so no next step is spent here.
 * Entering m_running then starts the initialise step.
 */
#include "SYM/CSubSystemRunner_NEXTHelperState.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_NEXTHelperState::CSubSystemRunner_NEXTHelperState(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "NEXTHelperState", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSubSystemRunner_NEXTHelperState::handle(const OMEvent& event)
{
    if (event.isNull()) {
        return transitionTo(m_owner.m_running);
    }
    return OMState::handle(event);
}

}  // namespace SYM
