/*
 * Takes the runners through calibration one at a time: entry starts the phase, a done event steps
 * the next runner, and after the last one postcalibration follows.
 */
#include "SYM/CSystemMGR_Calibrating.h"

#include "SYM/CSystemMGR.h"
#include "SYM/evSYMRegisterModeMaster.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_Calibrating::CSystemMGR_Calibrating(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "Calibrating", OMStateKind::Leaf), m_owner(owner)
{
}

void CSystemMGR_Calibrating::enter()
{
    m_owner.startPhase();
}

void CSystemMGR_Calibrating::exit()
{
    m_owner.tracePhaseElapsed("Calibrating");
}

bool CSystemMGR_Calibrating::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        if (m_owner.m_list.advance()) {
            m_owner.nextStep();
            return true;
        }
        // Sent before the transition, so it precedes the first step of the next phase.
        m_owner.m_list.sendSystemCalibrated();
        m_owner.traceInfo("**** PostCalibrate ***");
        return transitionTo(m_owner.m_postcalibrating);
    case SYMI::evSYMRegisterModeMasterId:
        // The registration does not touch the list position, so the outstanding step goes on.
        m_owner.registerModeMasterAction(static_cast<const evSYMRegisterModeMaster&>(event).getModeMaster());
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
