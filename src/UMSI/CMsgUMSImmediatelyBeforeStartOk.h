// Every start voter has confirmed the start of the main motor (or there is none).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UMSI {

class CMsgUMSImmediatelyBeforeStartOk : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSImmediatelyBeforeStartOkSender : public MSGI::IMsgSender {
    public:
        CMsgUMSImmediatelyBeforeStartOkSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSImmediatelyBeforeStartOk();
    };

    class CMsgUMSImmediatelyBeforeStartOkReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSImmediatelyBeforeStartOkReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSImmediatelyBeforeStartOk(const CMsgUMSImmediatelyBeforeStartOk& message) = 0;
    };

    CMsgUMSImmediatelyBeforeStartOk() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSImmediatelyBeforeStartOkReceiver&>(receiver).onMsgUMSImmediatelyBeforeStartOk(*this);
    }
};

}  // namespace UMSI
