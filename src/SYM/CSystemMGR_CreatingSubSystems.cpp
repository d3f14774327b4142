/*
 * Steps the runners through creation one after the other, then hands over to the resolving of
 * relations.
 */
#include "SYM/CSystemMGR_CreatingSubSystems.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_CreatingSubSystems::CSystemMGR_CreatingSubSystems(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "CreatingSubSystems", OMStateKind::Leaf), m_owner(owner)
{
}

void CSystemMGR_CreatingSubSystems::enter()
{
    m_owner.startPhase();
}

void CSystemMGR_CreatingSubSystems::exit()
{
    m_owner.tracePhaseElapsed("CreatingSubSystems");
}

bool CSystemMGR_CreatingSubSystems::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        // False means that the last runner is done: with two runners, the second done event leaves
        // the phase.
        if (m_owner.m_list.advance()) {
            m_owner.nextStep();
            return true;
        }
        m_owner.traceInfo("**** Resolve Relations *****");
        return transitionTo(m_owner.m_resolvingRelations);
    // A mode master registration has no case here and goes to the base handler.
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
