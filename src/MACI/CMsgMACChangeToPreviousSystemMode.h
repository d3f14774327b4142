// Asks for the mode before the current one.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MACI {

class CMsgMACChangeToPreviousSystemMode : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACChangeToPreviousSystemModeSender : public MSGI::IMsgSender {
    public:
        CMsgMACChangeToPreviousSystemModeSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACChangeToPreviousSystemMode();
    };

    class CMsgMACChangeToPreviousSystemModeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACChangeToPreviousSystemModeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACChangeToPreviousSystemMode(const CMsgMACChangeToPreviousSystemMode& message) = 0;
    };

    CMsgMACChangeToPreviousSystemMode() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACChangeToPreviousSystemModeReceiver&>(receiver).onMsgMACChangeToPreviousSystemMode(*this);
    }
};

}  // namespace MACI
