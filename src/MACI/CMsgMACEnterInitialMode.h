// The user interface asks the start-up mode investigator to enter the first mode.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MACI {

class CMsgMACEnterInitialMode : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACEnterInitialModeSender : public MSGI::IMsgSender {
    public:
        CMsgMACEnterInitialModeSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACEnterInitialMode();
    };

    class CMsgMACEnterInitialModeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACEnterInitialModeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACEnterInitialMode(const CMsgMACEnterInitialMode& message) = 0;
    };

    CMsgMACEnterInitialMode() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACEnterInitialModeReceiver&>(receiver).onMsgMACEnterInitialMode(*this);
    }
};

}  // namespace MACI
