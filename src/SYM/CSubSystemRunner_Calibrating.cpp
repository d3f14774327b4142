/*
 * Starts the owner's post-calibrate step on evSYMNextStepId and then moves to
 * m_modeChangePrepared, where the runner waits for a run mode. Other events go to OMState::handle.
 */
#include "SYM/CSubSystemRunner_Calibrating.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_Calibrating::CSubSystemRunner_Calibrating(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "Calibrating", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSubSystemRunner_Calibrating::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMNextStepId) {
        m_owner.postCalibrateStep();
        return transitionTo(m_owner.m_modeChangePrepared);
    }
    return OMState::handle(event);
}

}  // namespace SYM
