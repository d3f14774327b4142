// Asks for the last earlier mode of another run mode.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MACI {

class CMsgMACChangeToPreviousRunMode : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACChangeToPreviousRunModeSender : public MSGI::IMsgSender {
    public:
        CMsgMACChangeToPreviousRunModeSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACChangeToPreviousRunMode();
    };

    class CMsgMACChangeToPreviousRunModeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACChangeToPreviousRunModeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACChangeToPreviousRunMode(const CMsgMACChangeToPreviousRunMode& message) = 0;
    };

    CMsgMACChangeToPreviousRunMode() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACChangeToPreviousRunModeReceiver&>(receiver).onMsgMACChangeToPreviousRunMode(*this);
    }
};

}  // namespace MACI
