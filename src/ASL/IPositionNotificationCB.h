// The client of a position notification: the main shaft is inside the notification's window.
#pragma once

#include <cstdint>

namespace ASL {

class IPositionNotificationCB {
public:
    virtual ~IPositionNotificationCB() = default;
    // Called on the thread that sent the window notification.
    virtual void positionReached(std::uint16_t id) = 0;
};

}  // namespace ASL
