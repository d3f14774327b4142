// One tick of the emulator (every message-timer tick, 10 ms): the time-driven expression kinds move on it.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PFE {

// No attributes.
class CMsgPFETick : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPFETickSender : public MSGI::IMsgSender {
    public:
        CMsgPFETickSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgPFETick();
    };

    class CMsgPFETickReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPFETickReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPFETick(const CMsgPFETick& message) = 0;
    };

    CMsgPFETick() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPFETickReceiver&>(receiver).onMsgPFETick(*this);
    }
};

}  // namespace PFE
