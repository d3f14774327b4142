#include "CMDI/CCmdExecuterStates.h"

#include "CMDI/CCmdExecuter.h"
#include "CMDI/CMDIEvents.h"

namespace CMDI {

CCmdExecuter_running::CCmdExecuter_running(OMState& parent) : OMState(parent, "running")
{
}

bool CCmdExecuter_running::handle(const OMEvent& event)
{
    auto& executer = static_cast<CCmdExecuter&>(getReactive());
    switch (event.getId()) {
    case evCMDISetSessionVariableId: {
        const auto& variable = static_cast<const evCMDISetSessionVariable&>(event);
        executer.applySessionVariable(variable.getName(), variable.getValue());
        return true;
    }
    case evCMDITerminateId:
        executer.endBehavior(true);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace CMDI
