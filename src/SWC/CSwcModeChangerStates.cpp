#include "SWC/CSwcModeChangerStates.h"

#include "SWC/CSwcModeChanger.h"
#include "SWC/SWCEvents.h"

namespace SWC {

CSwcModeChanger_Ready::CSwcModeChanger_Ready(CSwcModeChanger& owner, OMState& parent)
    : OMOwnedState(owner, parent, "ready")
{
}

bool CSwcModeChanger_Ready::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SWCI::evSWCEnterSewingModeId:
    case SWCI::evSWCEnterZRGSewingModeId:
    case SWCI::evSWCEnterFreeHandSewingId:
    case SWCI::evSWCEnterServiceBalanceAdjustmentModeId:
        m_owner.markSewingMode();
        return true;
    case SWCI::evSWCEnterEmbroideryModeId:
        m_owner.markNoSewingState();
        return true;
    case SWCI::evSWCPrepareTerminateId:
    case SWCI::evSWCTerminateId:
    case SWCI::toSWCDoStartId:
        return true;
    case SWCI::toSWCPrepareModeChangeId:
        m_owner.prepareModeChange(static_cast<const CSwcPrepareModeChange&>(event));
        return true;
    default:
        return OMOwnedState::handle(event);
    }
}

}  // namespace SWC
