// Unlocks the run mode once and asks for the mode before the current one.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MACI {

class CMsgMACUnlockAndChangeToPreviousSystemMode : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACUnlockAndChangeToPreviousSystemModeSender : public MSGI::IMsgSender {
    public:
        CMsgMACUnlockAndChangeToPreviousSystemModeSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACUnlockAndChangeToPreviousSystemMode();
    };

    class CMsgMACUnlockAndChangeToPreviousSystemModeReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACUnlockAndChangeToPreviousSystemModeReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACUnlockAndChangeToPreviousSystemMode(
            const CMsgMACUnlockAndChangeToPreviousSystemMode& message) = 0;
    };

    CMsgMACUnlockAndChangeToPreviousSystemMode() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACUnlockAndChangeToPreviousSystemModeReceiver&>(receiver)
            .onMsgMACUnlockAndChangeToPreviousSystemMode(*this);
    }
};

}  // namespace MACI
