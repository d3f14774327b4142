/*
 * Starts the owner's calibrate step on evSYMNextStepId and then moves to m_calibrating, which
 * waits for the following next step. Other events go to OMState::handle.
 */
#include "SYM/CSubSystemRunner_Initializing.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_Initializing::CSubSystemRunner_Initializing(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "Initializing", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSubSystemRunner_Initializing::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMNextStepId) {
        m_owner.calibrateStep();
        return transitionTo(m_owner.m_calibrating);
    }
    return OMState::handle(event);
}

}  // namespace SYM
