// The stitch regulator saw the fabric move faster than it can follow.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace ASLI {

// No attributes: its arrival is the whole news.
class CMsgASLFabricMovedTooFast : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgASLFabricMovedTooFastSender : public MSGI::IMsgSender {
    public:
        CMsgASLFabricMovedTooFastSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgASLFabricMovedTooFast();
    };

    class CMsgASLFabricMovedTooFastReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgASLFabricMovedTooFastReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgASLFabricMovedTooFast(const CMsgASLFabricMovedTooFast& message) = 0;
    };

    CMsgASLFabricMovedTooFast() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgASLFabricMovedTooFastReceiver&>(receiver).onMsgASLFabricMovedTooFast(*this);
    }
};

}  // namespace ASLI
