#include "TCS/CLogControllerStates.h"

#include "TCS/CLogController.h"
#include "TCS/TCSEvents.h"

namespace TCS {

CLogController_Working::CLogController_Working(CLogController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Working", OMStateKind::Or)
{
}

void CLogController_Working::enter()
{
    m_owner.start();
}

CLogController_Idle::CLogController_Idle(CLogController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Idle", OMStateKind::Leaf)
{
}

bool CLogController_Idle::handle(const OMEvent& event)
{
    if (event.getId() == evTCSLogDataId) {
        m_owner.appendLogData(static_cast<const evTCSLogData&>(event).record);
        return transitionTo(m_owner.m_logging);
    }
    return OMState::handle(event);
}

CLogController_Logging::CLogController_Logging(CLogController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Logging", OMStateKind::Leaf)
{
}

void CLogController_Logging::enter()
{
    m_tick = scheduleTimeout(CLogController::kTickMs);
}

void CLogController_Logging::exit()
{
    cancelTimeout(m_tick);
}

bool CLogController_Logging::handle(const OMEvent& event)
{
    if (event.getId() == evTCSLogDataId) {
        m_owner.appendLogData(static_cast<const evTCSLogData&>(event).record);
        return true;
    }
    if (isTimeout(event, m_tick)) {
        m_tick = OMNoTimeout;
        m_owner.appendTick();
        return transitionTo(*this);
    }
    return OMState::handle(event);
}

}  // namespace TCS
