// A move of the main shaft: to a named window and stop there after further passes, stop ("STOP") or run without a target (empty name).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace UMSI {

// The nested sender and receiver both bind to getClassChannel() in their constructors, which is
// how a sent move meets its handlers without either side knowing the other.
class CMsgUMSMoveToWindow : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSMoveToWindowSender : public MSGI::IMsgSender {
    public:
        CMsgUMSMoveToWindowSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSMoveToWindow(const std::string& windowName, bool softStop, std::int32_t direction,
                                             std::uint32_t rotations, std::uint32_t speed);
    };

    class CMsgUMSMoveToWindowReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSMoveToWindowReceiver() : IMsgReceiver(&getClassChannel()) {}
        // Double dispatch: accept() below knows the concrete message type and calls the typed
        // handler back, so receive() itself needs no type test.
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSMoveToWindow(const CMsgUMSMoveToWindow& message) = 0;
    };

    CMsgUMSMoveToWindow() = default;

    // "WindowName", "SoftStop", "Direction", "Rotations", "Speed", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast is unchecked. The receiver must be a CMsgUMSMoveToWindowReceiver, which holds
        // as long as only such receivers join this class's channel.
        static_cast<CMsgUMSMoveToWindowReceiver&>(receiver).onMsgUMSMoveToWindow(*this);
    }

    // The reference points into the message, so copy the name if it must outlive the message or a
    // later setWindowName().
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

private:
    // Signed, unlike rotations and speed, so a direction can be negative. A message left at its
    // defaults has direction, rotations and speed 0 and an empty name.
    std::int32_t m_direction{0};
    std::uint32_t m_rotations{0};
    bool m_softStop{false};
    std::uint32_t m_speed{0};
    std::string m_windowName;
};

}  // namespace UMSI
