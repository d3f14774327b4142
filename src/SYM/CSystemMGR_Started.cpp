#include "SYM/CSystemMGR_Started.h"

#include "SYM/CSystemMGR.h"
#include "SYM/evSYMChangeRunMode.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_Started::CSystemMGR_Started(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "Started", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSystemMGR_Started::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case OMNullEventId:
        if (m_owner.isTerminationHeld()) {
            return transitionTo(m_owner.m_terminate);
        }
        return false;
    case SYMI::evSYMTerminateId:
        return transitionTo(m_owner.m_terminate);
    case SYMI::evSYMChangeRunModeId: {
        const auto& change = static_cast<const evSYMChangeRunMode&>(event);
        if (!m_owner.isModeMaster(change.getRequester())) {
            m_owner.traceIgnoredRequester();
            return true;
        }
        m_owner.enterRunModeStart(change.getRunMode(), change.getSubMode());
        return transitionTo(m_owner.m_settingRunMode);
    }
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
