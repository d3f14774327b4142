// Tells its client, under its id, when the main shaft enters its position window.
#pragma once

#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <cstdint>
#include <string>

namespace ASL {

class IPositionNotificationCB;

// Delivery is synchronous: the client is called on the sender's thread and
// must only post from there. Leaving the window is not reported.
class CPositionNotification : public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    CPositionNotification(IPositionNotificationCB& client, std::uint16_t id, std::string windowName);

    void registerWindow();
    void unregisterWindow();
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;

    std::uint16_t getId() const { return m_id; }
    const std::string& getWindowName() const { return m_windowName; }

private:
    IPositionNotificationCB& m_client;
    std::uint16_t m_id;
    std::string m_windowName;
};

}  // namespace ASL
