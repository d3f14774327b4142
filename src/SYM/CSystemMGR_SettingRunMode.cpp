#include "SYM/CSystemMGR_SettingRunMode.h"

#include "SYM/CSystemMGR.h"
#include "SYM/evSYMChangeRunMode.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_SettingRunMode::CSystemMGR_SettingRunMode(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "SettingRunMode", OMStateKind::Leaf), m_owner(owner)
{
}

void CSystemMGR_SettingRunMode::exit()
{
    m_owner.tracePhaseElapsed("EnteringRunMode");
}

bool CSystemMGR_SettingRunMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SYMI::evSYMDoneId:
        if (m_owner.m_list.advance()) {
            m_owner.sendEnterRunModeToCurrent();
            return true;
        }
        m_owner.traceInfo("********** Start ***********");
        m_owner.m_list.sendNextStepToAll();
        return transitionTo(m_owner.m_runModeSet);
    case SYMI::evSYMChangeRunModeId:
        m_owner.refuseChange(static_cast<const evSYMChangeRunMode&>(event).getRequester(), 731);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
