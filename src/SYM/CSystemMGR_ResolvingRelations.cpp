#include "SYM/CSystemMGR_ResolvingRelations.h"

#include "SYM/CSystemMGR.h"
#include "SYM/evSYMResolveRelation.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_ResolvingRelations::CSystemMGR_ResolvingRelations(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "ResolvingRelations", OMStateKind::Leaf), m_owner(owner)
{
}

void CSystemMGR_ResolvingRelations::enter()
{
    m_owner.takePhaseStart();
    m_owner.traceStartBanner();
    m_owner.resolveNextSubSystem();
}

void CSystemMGR_ResolvingRelations::exit()
{
    m_owner.tracePhaseElapsed("ResolvingRelations");
}

bool CSystemMGR_ResolvingRelations::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMResolveRelationId:
        m_owner.m_list.resolveRelation(static_cast<const evSYMResolveRelation&>(event).getUsedManager());
        return true;
    case SYMI::evSYMDoneId:
        if (m_owner.resolveNextSubSystem()) {
            return true;
        }
        m_owner.setRelationsFinal();
        m_owner.traceInfo("**** Read Configuration ****");
        return transitionTo(m_owner.m_readingConfiguration);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
