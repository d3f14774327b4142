/*
 * Moves to m_nextHelperState on evSYMNextStepId without calling a step itself. The step follows
 * from there: the helper state passes on to m_running, whose entry starts the initialise step.
 */
#include "SYM/CSubSystemRunner_ConfigurationRead.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_ConfigurationRead::CSubSystemRunner_ConfigurationRead(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "ConfigurationRead", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSubSystemRunner_ConfigurationRead::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMNextStepId) {
        return transitionTo(m_owner.m_nextHelperState);
    }
    return OMState::handle(event);
}

}  // namespace SYM
