/*
 * Calls the owner's startStep on evSYMNextStepId and then moves to m_runModeEntered, the state
 * that accepts the next mode-change preparation. Other events go to OMState::handle.
 */
#include "SYM/CSubSystemRunner_EnteringRunMode.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_EnteringRunMode::CSubSystemRunner_EnteringRunMode(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "EnteringRunMode", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSubSystemRunner_EnteringRunMode::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMNextStepId) {
        m_owner.startStep();
        return transitionTo(m_owner.m_runModeEntered);
    }
    return OMState::handle(event);
}

}  // namespace SYM
