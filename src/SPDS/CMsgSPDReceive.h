// A host-link message received on a channel, as a typed message (registered by name; no component sends or receives it).
#pragma once

#include "MSGI/MessageClass.h"
#include "PARI/CVariant.h"

#include <cstdint>

namespace SPDS {

// "Channel" (long) and "Message" (a variant).
class CMsgSPDReceive : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSPDReceiveSender : public MSGI::IMsgSender {
    public:
        CMsgSPDReceiveSender() : IMsgSender(&getClassChannel()) {}
        // Takes a reference to `message` for the message's life.
        std::uint32_t sendMsgSPDReceive(std::int32_t channel, PARI::CVariant* message);
    };

    class CMsgSPDReceiveReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSPDReceiveReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSPDReceive(const CMsgSPDReceive& message) = 0;
    };

    CMsgSPDReceive() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSPDReceiveReceiver&>(receiver).onMsgSPDReceive(*this);
    }

    std::int32_t getChannelId() const { return m_channel; }
    // Null when the message carries no variant.
    const PARI::CVariant* getMessage() const { return m_message.get(); }

private:
    std::int32_t m_channel{0};
    PARI::CVariantRef m_message;
};

}  // namespace SPDS
