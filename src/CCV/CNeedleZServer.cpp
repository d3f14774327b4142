#include "CCV/CNeedleZServer.h"

#include "CCVI/ConditionItems.h"

namespace CCV {

namespace {
// The drive waits for a command; every other state moves the shaft.
constexpr std::int32_t kDriveStandsStill = 0;
}  // namespace

CNeedleZServer::CNeedleZServer(bool top) : m_top(top)
{
    registerWindow(getWindowName(), 0);
}

void CNeedleZServer::onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message)
{
    if (message.getState() == kDriveStandsStill) {
        registerWindow(getWindowName(), 0);
    } else {
        unregisterWindow(getWindowName());
    }
}

void CNeedleZServer::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    m_inWindow = message.getInWindow();
    if (m_top) {
        sendMsgCCVConditionItemStateChanged(CCVI::kNeedleZPositionTop, m_inWindow, false);
    }
}

}  // namespace CCV
