/*
 * Turns window messages into calls on the named windows and window notifications back into
 * messages. The object registers itself at a window as a receiver, so onWindowReached is the way
 * back for a registration that came in by message.
 */
#include "UMS/CWindow2Msg.h"

#include "UMS/CManager2Encoder.h"
#include "UMS/CWindowEncoderManager.h"

#include <algorithm>
#include <cstdint>

namespace UMS {

CWindow2Msg::CWindow2Msg(CWindowEncoderManager& manager) : m_manager(manager)
{
}

CWindow2Msg::~CWindow2Msg()
{
    // The windows hold this object by raw pointer, so it has to leave them while they still exist.
    // Windows it was not registered at are asked as well.
    for (const auto& entry : m_manager.getWindows()) {
        entry.second->removeReceiver(this);
    }
}

void CWindow2Msg::onMsgUMSPositionRegisterWindow(const UMSI::CMsgUMSPositionRegisterWindow& message)
{
    CManager2Encoder* window = m_manager.findWindow(message.getWindowName());
    if (window == nullptr) {
        return;
    }
    if (message.getAdd()) {
        // Set before addReceiver, which may send the first notification at once.
        window->setClientData(message.getClient());
        // One registration per process: a repeated Add re-sends the state.
        window->removeReceiver(this);
        window->addReceiver(this, true);
    } else {
        window->setMinWindowTime(0, true, false);
        window->removeReceiver(this);
    }
}

void CWindow2Msg::onMsgUMSPositionSetMinWindowTime(const UMSI::CMsgUMSPositionSetMinWindowTime& message)
{
    if (CManager2Encoder* window = m_manager.findWindow(message.getWindowName())) {
        window->setMinWindowTime(message.getMinTimeUs(), message.getUseBrake(), false);
    }
}

void CWindow2Msg::onMsgUMSPositionSetMaxSpeed(const UMSI::CMsgUMSPositionSetMaxSpeed& message)
{
    if (CManager2Encoder* window = m_manager.findWindow(message.getWindowName())) {
        // A larger value would turn negative in the cast: 3000000000 is passed on as 2147483647.
        const std::uint32_t rpm = std::min<std::uint32_t>(message.getSpeedRpm(), 2147483647U);
        window->setMaxSpeed(static_cast<std::int32_t>(rpm), message.getUseBrake());
    }
}

void CWindow2Msg::onWindowReached(const std::string& name, bool inWindow, std::int32_t direction,
                                  std::uint32_t windowTimeUs, const void* clientData)
{
    // Capped for the same reason, as the message carries a signed time.
    sendMsgUMSPositionWindowReached(name, inWindow, direction,
                                    static_cast<std::int32_t>(std::min<std::uint32_t>(windowTimeUs, 0x7FFFFFFFU)),
                                    clientData);
}

}  // namespace UMS
