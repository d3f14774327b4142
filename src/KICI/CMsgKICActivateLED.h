// Switches an LED beside the keys; records every LED's last state.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstddef>
#include <cstdint>

namespace KICI {

// "LEDID" (int32) and "Activate" (true: on). Every message lives on the
// heap. Delivery first records Activate as the LED's last state (the LED
// store, guarded by a mutex of its own), then reaches every receiver.
class CMsgKICActivateLED : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // The LED store keeps the states of at most this many LED ids (the
    // machine's own LEDs are far fewer; messages made by name can carry any
    // id). The state of a further id is not kept: an Error line says so, and
    // the LED reads as never switched.
    static constexpr std::size_t kMaxStoredLedIds = 1024;

    class CMsgKICActivateLEDSender : public MSGI::IMsgSender {
    public:
        CMsgKICActivateLEDSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgKICActivateLED(std::int32_t ledId, bool activate);
    };

    class CMsgKICActivateLEDReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgKICActivateLEDReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgKICActivateLED(const CMsgKICActivateLED& message) = 0;
    };

    CMsgKICActivateLED() = default;

    // Copies the LED's last delivered state into `activated` when it has
    // one; leaves `activated` as it is otherwise. Always true.
    static bool getLEDState(std::int32_t ledId, bool& activated);

    // "LEDID", "Activate", both mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgKICActivateLEDReceiver&>(receiver).onMsgKICActivateLED(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    std::int32_t getLEDID() const { return m_ledId; }
    void setLEDID(std::int32_t ledId) { m_ledId = ledId; }
    bool getActivate() const { return m_activate; }
    void setActivate(bool activate) { m_activate = activate; }

private:
    bool m_activate{false};
    std::int32_t m_ledId{0};
};

}  // namespace KICI
