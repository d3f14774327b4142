// The main drive asks every start voter, right before the motor starts, whether the start may go ahead.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UMSI {

class CMsgUMSImmediatelyBeforeStart : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSImmediatelyBeforeStartSender : public MSGI::IMsgSender {
    public:
        CMsgUMSImmediatelyBeforeStartSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSImmediatelyBeforeStart();
    };

    class CMsgUMSImmediatelyBeforeStartReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSImmediatelyBeforeStartReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSImmediatelyBeforeStart(const CMsgUMSImmediatelyBeforeStart& message) = 0;
    };

    CMsgUMSImmediatelyBeforeStart() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSImmediatelyBeforeStartReceiver&>(receiver).onMsgUMSImmediatelyBeforeStart(*this);
    }
};

}  // namespace UMSI
