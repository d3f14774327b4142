/*
 * Takes the runners through initialisation one at a time, each done event stepping the next, and
 * goes on to calibration after the last. A mode master may register meanwhile.
 */
#include "SYM/CSystemMGR_Initializing.h"

#include "SYM/CSystemMGR.h"
#include "SYM/evSYMRegisterModeMaster.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_Initializing::CSystemMGR_Initializing(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "Initializing", OMStateKind::Leaf), m_owner(owner)
{
}

void CSystemMGR_Initializing::enter()
{
    m_owner.startPhase();
}

void CSystemMGR_Initializing::exit()
{
    m_owner.tracePhaseElapsed("Initializing");
}

bool CSystemMGR_Initializing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        if (m_owner.m_list.advance()) {
            m_owner.nextStep();
            return true;
        }
        // The runners are told only after the last one has finished, and before the first
        // calibration step is started by the next state's entry.
        m_owner.m_list.sendSystemInitialized();
        m_owner.traceInfo("******** Calibrate *********");
        return transitionTo(m_owner.m_calibrating);
    case SYMI::evSYMRegisterModeMasterId:
        m_owner.registerModeMasterAction(static_cast<const evSYMRegisterModeMaster&>(event).getModeMaster());
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
