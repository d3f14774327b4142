/*
 * Takes evSYMEnterRunModeId, hands its run mode and sub mode to the owner's enterRunModeStep and
 * moves to m_enteringRunMode.
 */
#include "SYM/CSubSystemRunner_ModeChangePrepared.h"

#include "SYM/CSubSystemRunner.h"
#include "SYM/evSYMEnterRunMode.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_ModeChangePrepared::CSubSystemRunner_ModeChangePrepared(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "ModeChangePrepared", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSubSystemRunner_ModeChangePrepared::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMEnterRunModeId) {
        // The cast relies on the id test above; no other event type may use this id.
        const auto& enter = static_cast<const evSYMEnterRunMode&>(event);
        m_owner.enterRunModeStep(enter.getRunMode(), enter.getSubMode());
        return transitionTo(m_owner.m_enteringRunMode);
    }
    return OMState::handle(event);
}

}  // namespace SYM
