#include "ASL/CPositionNotification.h"

#include "ASL/IPositionNotificationCB.h"

namespace ASL {

CPositionNotification::CPositionNotification(IPositionNotificationCB& client, std::uint16_t id, std::string windowName)
    : m_client(client), m_id(id), m_windowName(std::move(windowName))
{
    setSynchronous(true);
}

void CPositionNotification::registerWindow()
{
    CMsgUMSPositionWindowReachedReceiver::registerWindow(m_windowName, 0);
}

void CPositionNotification::unregisterWindow()
{
    CMsgUMSPositionWindowReachedReceiver::unregisterWindow(m_windowName);
}

void CPositionNotification::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    // Only the windows registered here reach this receiver; the name check
    // keeps a notification made by name for another window out.
    if (message.getInWindow() && message.getWindowName() == m_windowName) {
        m_client.positionReached(m_id);
    }
}

}  // namespace ASL
