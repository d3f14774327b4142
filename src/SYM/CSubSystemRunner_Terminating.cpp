/*
 * Schedules a 5 ms time-out on entry and calls the owner's reportTerminated when it fires; no
 * transition follows.
 */
#include "SYM/CSubSystemRunner_Terminating.h"

#include "SYM/CSubSystemRunner.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_Terminating::CSubSystemRunner_Terminating(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "Terminating", OMStateKind::Leaf), m_owner(owner)
{
}

void CSubSystemRunner_Terminating::enter()
{
    m_timeout = scheduleTimeout(kTerminatePauseMs);
}

void CSubSystemRunner_Terminating::exit()
{
    cancelTimeout(m_timeout);
}

bool CSubSystemRunner_Terminating::handle(const OMEvent& event)
{
    // Compares with the stored handle, so a time-out other than the one from enter() is not taken.
    if (isTimeout(event, m_timeout)) {
        m_owner.reportTerminated();
        return true;
    }
    return OMState::handle(event);
}

}  // namespace SYM
