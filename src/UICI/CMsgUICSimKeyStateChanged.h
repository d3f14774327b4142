// A key button of the simulator panel was pressed or released.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UICI {

// "KeyCode" (unsigned 16-bit) and "PressedState" (true: pressed). The key
// input control turns it into the machine's own key-state message.
class CMsgUICSimKeyStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUICSimKeyStateChangedSender : public MSGI::IMsgSender {
    public:
        CMsgUICSimKeyStateChangedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUICSimKeyStateChanged(std::uint16_t keyCode, bool pressedState);
    };

    class CMsgUICSimKeyStateChangedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUICSimKeyStateChangedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUICSimKeyStateChanged(const CMsgUICSimKeyStateChanged& message) = 0;
    };

    CMsgUICSimKeyStateChanged() = default;

    // "KeyCode", "PressedState", both mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUICSimKeyStateChangedReceiver&>(receiver).onMsgUICSimKeyStateChanged(*this);
    }

    std::uint16_t getKeyCode() const { return m_keyCode; }
    void setKeyCode(std::uint16_t keyCode) { m_keyCode = keyCode; }
    bool getPressedState() const { return m_pressedState; }
    void setPressedState(bool pressedState) { m_pressedState = pressedState; }

private:
    std::uint16_t m_keyCode{0};
    bool m_pressedState{false};
};

}  // namespace UICI
