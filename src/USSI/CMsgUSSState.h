// The safety-circuit clock of the main motor runs (true) or not (false).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace USSI {

// "Active". Delivery first keeps the value as the class's last sent value
// (`lastActive`, under the class's lock) and in the observable "USS State" on "USSI",
// then reaches the receivers.
class CMsgUSSState : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUSSStateSender : public MSGI::IMsgSender {
    public:
        CMsgUSSStateSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUSSState(bool active);
    };

    class CMsgUSSStateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUSSStateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUSSState(const CMsgUSSState& message) = 0;
    };

    CMsgUSSState() = default;

    // "Active", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUSSStateReceiver&>(receiver).onMsgUSSState(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    bool getActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // The value of the last message of the class that was sent; false before any.
    static bool lastActive();

private:
    bool m_active{false};
};

}  // namespace USSI
