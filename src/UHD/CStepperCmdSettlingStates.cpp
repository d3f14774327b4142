#include "UHD/CStepperCmdSettlingStates.h"

#include "UHD/CStepperCmdSettling.h"

namespace UHD {

CStepperCmdSettling_moving::CStepperCmdSettling_moving(CStepperCmdSettling& owner, OMState& parent)
    : OMOwnedState(owner, parent, "moving")
{
}

bool CStepperCmdSettling_moving::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toSettle_CStepperCmdSettling_Event:
        return transitionTo(m_owner.getSettlingState(), [this, &event] {
            m_owner.noteEnd(static_cast<const CStepperCmdSettlingTrigger&>(event).hasFailed());
        });
    default:
        return false;
    }
}

CStepperCmdSettling_settling::CStepperCmdSettling_settling(CStepperCmdSettling& owner, OMState& parent)
    : OMOwnedState(owner, parent, "settling")
{
}

void CStepperCmdSettling_settling::enter()
{
    m_timeout = scheduleTimeout(m_owner.getSettleMs());
    if (m_timeout == OMNoTimeout) {
        // No time-out left (an Error line): reported at once rather than never.
        m_owner.reportEnd();
    }
}

void CStepperCmdSettling_settling::exit()
{
    cancelTimeout(m_timeout);
}

bool CStepperCmdSettling_settling::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        return transitionTo(m_owner.getReportedState(), [this] { m_owner.reportEnd(); });
    }
    switch (event.getId()) {
    case toSettle_CStepperCmdSettling_Event:
        return true;
    default:
        return false;
    }
}

CStepperCmdSettling_reported::CStepperCmdSettling_reported(CStepperCmdSettling& owner, OMState& parent)
    : OMOwnedState(owner, parent, "reported")
{
}

bool CStepperCmdSettling_reported::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toSettle_CStepperCmdSettling_Event:
        return true;
    default:
        return false;
    }
}

}  // namespace UHD
