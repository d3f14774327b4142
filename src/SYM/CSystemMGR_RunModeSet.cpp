#include "SYM/CSystemMGR_RunModeSet.h"

#include "SYM/CSystemMGR.h"
#include "SYM/evSYMChangeRunMode.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_RunModeSet::CSystemMGR_RunModeSet(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "RunModeSet", OMStateKind::Leaf), m_owner(owner)
{
}

void CSystemMGR_RunModeSet::enter()
{
    m_owner.announceRunModeSet();
}

void CSystemMGR_RunModeSet::exit()
{
    m_owner.takePhaseStart();
}

bool CSystemMGR_RunModeSet::handle(const OMEvent& event)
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
        m_owner.traceInfo("*** Preparing Mode Change **");
        m_owner.prepareModeChangeStart(change.getRunMode(), change.getSubMode());
        return transitionTo(m_owner.m_prepareModeChange);
    }
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
