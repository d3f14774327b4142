// A move of the main shaft that slows down to a lower speed at a second window before its target.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace UMSI {

// A class of its own and not derived from CMsgUMSMoveToWindow, so a component that handles both
// kinds of move has to implement both receivers.
class CMsgUMSMoveToWindowFast : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // Adds no typed send method, so the fields are filled through the setters below before the
    // message is sent.
    class CMsgUMSMoveToWindowFastSender : public MSGI::IMsgSender {
    public:
        CMsgUMSMoveToWindowFastSender() : IMsgSender(&getClassChannel()) {}
    };

    class CMsgUMSMoveToWindowFastReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSMoveToWindowFastReceiver() : IMsgReceiver(&getClassChannel()) {}
        // Leads through accept() to onMsgUMSMoveToWindowFast(); a derived receiver implements that
        // handler and need not override receive().
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSMoveToWindowFast(const CMsgUMSMoveToWindowFast& message) = 0;
    };

    CMsgUMSMoveToWindowFast() = default;

    // "WindowName", "SoftStop", "Direction", "Rotations", "Speed", "DecelerationWindowName", "DecelerationSpeed", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // Relies on the receiver really being a CMsgUMSMoveToWindowFastReceiver, as static_cast
        // does not check it at run time.
        static_cast<CMsgUMSMoveToWindowFastReceiver&>(receiver).onMsgUMSMoveToWindowFast(*this);
    }

    const std::string& getWindowName() const { return m_windowName; }
    void setWindowName(const std::string& windowName) { m_windowName = windowName; }
    bool getSoftStop() const { return m_softStop; }
    void setSoftStop(bool softStop) { m_softStop = softStop; }
    std::int32_t getDirection() const { return m_direction; }
    void setDirection(std::int32_t direction) { m_direction = direction; }
    std::uint32_t getRotations() const { return m_rotations; }
    void setRotations(std::uint32_t rotations) { m_rotations = rotations; }
    std::uint32_t getSpeed() const { return m_speed; }
    void setSpeed(std::uint32_t speed) { m_speed = speed; }
    const std::string& getDecelerationWindowName() const { return m_decelerationWindowName; }
    void setDecelerationWindowName(const std::string& decelerationWindowName)
    {
        m_decelerationWindowName = decelerationWindowName;
    }
    std::uint32_t getDecelerationSpeed() const { return m_decelerationSpeed; }
    // Stores the value as it is, without comparing it with m_speed; that it is the lower of the
    // two is up to whoever fills the message.
    void setDecelerationSpeed(std::uint32_t decelerationSpeed) { m_decelerationSpeed = decelerationSpeed; }

private:
    // Zero and an empty deceleration window name are the state of a message whose setters were not
    // called, so a sender has to set both for a slowing down to be described.
    std::uint32_t m_decelerationSpeed{0};
    std::string m_decelerationWindowName;
    std::int32_t m_direction{0};
    std::uint32_t m_rotations{0};
    bool m_softStop{false};
    std::uint32_t m_speed{0};
    std::string m_windowName;
};

}  // namespace UMSI
