/*
 * Holds the shut-down for `kPauseMs` and then lets the owner finish.
 */
#include "SYM/CSystemMGR_Pause.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_Pause::CSystemMGR_Pause(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "Pause", OMStateKind::Leaf), m_owner(owner)
{
}

void CSystemMGR_Pause::enter()
{
    m_timeout = scheduleTimeout(kPauseMs);
}

void CSystemMGR_Pause::exit()
{
    cancelTimeout(m_timeout);
}

bool CSystemMGR_Pause::handle(const OMEvent& event)
{
    // Only the timeout scheduled on entry ends the pause; other events go to the base handler.
    if (isTimeout(event, m_timeout)) {
        m_owner.finish();
        return true;
    }
    return OMState::handle(event);
}

}  // namespace SYM
