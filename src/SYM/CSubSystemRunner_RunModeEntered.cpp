/*
 * Takes evSYMPrepareModeChangeId, passes its modes to prepareModeChangeStep and returns to
 * m_modeChangePrepared, which closes the loop of run-mode changes.
 */
#include "SYM/CSubSystemRunner_RunModeEntered.h"

#include "SYM/CSubSystemRunner.h"
#include "SYM/evSYMPrepareModeChange.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSubSystemRunner_RunModeEntered::CSubSystemRunner_RunModeEntered(CSubSystemRunner& owner, OMState& parent)
    : OMState(parent, "RunModeEntered", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSubSystemRunner_RunModeEntered::handle(const OMEvent& event)
{
    if (event.getId() == SYMI::evSYMPrepareModeChangeId) {
        // The cast is valid only because the id was tested first.
        const auto& prepare = static_cast<const evSYMPrepareModeChange&>(event);
        m_owner.prepareModeChangeStep(prepare.getRunMode(), prepare.getSubMode());
        return transitionTo(m_owner.m_modeChangePrepared);
    }
    return OMState::handle(event);
}

}  // namespace SYM
