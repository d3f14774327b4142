/*
 * Runs the last stepped phase of the boot: the runners take their step in list order, and after
 * the last one the system is announced as ready and rests in the started state.
 */
#include "SYM/CSystemMGR_Postcalibrating.h"

#include "SYM/CSystemMGR.h"
#include "SYM/evSYMRegisterModeMaster.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_Postcalibrating::CSystemMGR_Postcalibrating(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "Postcalibrating", OMStateKind::Leaf), m_owner(owner)
{
}

void CSystemMGR_Postcalibrating::enter()
{
    m_owner.startPhase();
}

void CSystemMGR_Postcalibrating::exit()
{
    m_owner.tracePhaseElapsed("PostCalibrating");
}

bool CSystemMGR_Postcalibrating::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        if (m_owner.m_list.advance()) {
            m_owner.nextStep();
            return true;
        }
        m_owner.m_list.sendSystemCalibrated();
        m_owner.traceInfo("**** Initialization done ***");
        // The announcement comes before the transition, so a run-mode request sent in answer must
        // be queued as an event to meet the started state.
        m_owner.announceSystemReady();
        return transitionTo(m_owner.m_started);
    case SYMI::evSYMRegisterModeMasterId:
        m_owner.registerModeMasterAction(static_cast<const evSYMRegisterModeMaster&>(event).getModeMaster());
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
