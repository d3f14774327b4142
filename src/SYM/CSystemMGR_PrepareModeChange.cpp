/*
 * Walks the list from back to front while the subsystems prepare a mode change, then starts the
 * forward round that enters the new mode.
 */
#include "SYM/CSystemMGR_PrepareModeChange.h"

#include "SYM/CSystemMGR.h"
#include "SYM/evSYMChangeRunMode.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_PrepareModeChange::CSystemMGR_PrepareModeChange(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "PrepareModeChange", OMStateKind::Leaf), m_owner(owner)
{
}

void CSystemMGR_PrepareModeChange::exit()
{
    m_owner.tracePhaseElapsed("PreparingModeChange");
}

bool CSystemMGR_PrepareModeChange::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        if (m_owner.m_list.stepBack()) {
            m_owner.sendPrepareModeChangeToCurrent();
            return true;
        }
        // Starts the round with the mode kept by the owner; it must come before the transition, as
        // the next state only continues a round.
        m_owner.enterRunModeStart(m_owner.m_runMode, m_owner.m_subMode);
        return transitionTo(m_owner.m_settingRunMode);
    case SYMI::evSYMChangeRunModeId:
        // A second request is refused and leaves the running change as it is.
        m_owner.refuseChange(static_cast<const evSYMChangeRunMode&>(event).getRequester(), 905);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
