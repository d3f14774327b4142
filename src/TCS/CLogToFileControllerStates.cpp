#include "TCS/CLogToFileControllerStates.h"

#include "TCS/CLogToFileController.h"
#include "TCS/TCSEvents.h"

namespace TCS {

CLogToFileController_running::CLogToFileController_running(CLogToFileController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "running", OMStateKind::Leaf)
{
}

bool CLogToFileController_running::handle(const OMEvent& event)
{
    if (event.getId() == evTCSLogToFileId) {
        const auto& line = static_cast<const evTCSLogToFile&>(event);
        m_owner.addLine(line.fileName, line.line);
        return true;
    }
    return OMState::handle(event);
}

}  // namespace TCS
