#include "UCSWin32/CHelper_running.h"

#include "UCSWin32/CHelper.h"
#include "UCSWin32/UCSWin32EventIds.h"
#include "UCSWin32/evUCSWin32Accept.h"
#include "UCSWin32/evUCSWin32Receive.h"
#include "UCSWin32/evUCSWin32Send.h"

namespace UCSWin32 {

CHelper_running::CHelper_running(CCommunicationChannelTcpIp::CHelper& owner, OMState& parent)
    : OMOwnedState(owner, parent, "running")
{
}

bool CHelper_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUCSWin32AcceptId:
        m_owner.acceptHost(static_cast<const evUCSWin32Accept&>(event));
        return true;
    case evUCSWin32ReceiveId:
        m_owner.receiveFromHost(static_cast<const evUCSWin32Receive&>(event));
        return true;
    case evUCSWin32SendId:
        m_owner.sendToHost(static_cast<const evUCSWin32Send&>(event));
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace UCSWin32
