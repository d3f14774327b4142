// A start voter has denied the start of the main motor.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UMSI {

class CMsgUMSImmediatelyBeforeStartFailed : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSImmediatelyBeforeStartFailedSender : public MSGI::IMsgSender {
    public:
        CMsgUMSImmediatelyBeforeStartFailedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSImmediatelyBeforeStartFailed();
    };

    class CMsgUMSImmediatelyBeforeStartFailedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSImmediatelyBeforeStartFailedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSImmediatelyBeforeStartFailed(const CMsgUMSImmediatelyBeforeStartFailed& message) = 0;
    };

    CMsgUMSImmediatelyBeforeStartFailed() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSImmediatelyBeforeStartFailedReceiver&>(receiver).onMsgUMSImmediatelyBeforeStartFailed(*this);
    }
};

}  // namespace UMSI
