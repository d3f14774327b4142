// The main drive asks the safety circuit to hold its clock (true) or releases it (false).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace USSI {

// "Activate". Delivery first keeps the value as the class's last sent value
// (`lastActivate`, under the class's lock) and in the observable "USS Set" on "USSI",
// then reaches the receivers.
class CMsgUSSSet : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUSSSetSender : public MSGI::IMsgSender {
    public:
        CMsgUSSSetSender() : IMsgSender(&getClassChannel()) {}
        // Sends nothing when the last sent value is already `activate`.
        std::uint32_t sendMsgUSSSet(bool activate);
    };

    class CMsgUSSSetReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUSSSetReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUSSSet(const CMsgUSSSet& message) = 0;
    };

    CMsgUSSSet() = default;

    // "Activate", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUSSSetReceiver&>(receiver).onMsgUSSSet(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    bool getActivate() const { return m_activate; }
    void setActivate(bool activate) { m_activate = activate; }

    // The value of the last message of the class that was sent; false before any.
    static bool lastActivate();
    // Back to the state at program start (tests that run several systems):
    // false, and no observable "USS Set" until the next delivery.
    static void resetLastActivate();

private:
    bool m_activate{false};
};

}  // namespace USSI
