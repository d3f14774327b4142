#include "SYM/CSystemMGR_ReadingConfiguration.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_ReadingConfiguration::CSystemMGR_ReadingConfiguration(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "ReadingConfiguration", OMStateKind::Leaf), m_owner(owner)
{
}

void CSystemMGR_ReadingConfiguration::enter()
{
    m_owner.startPhase();
}

void CSystemMGR_ReadingConfiguration::exit()
{
    m_owner.tracePhaseElapsed("ReadingConfigurations");
}

bool CSystemMGR_ReadingConfiguration::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        if (m_owner.m_list.advance()) {
            m_owner.nextStep();
            return true;
        }
        m_owner.traceInfo("******** Initialize ********");
        return transitionTo(m_owner.m_initializing);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
