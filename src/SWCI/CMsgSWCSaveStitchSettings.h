// Saves the stitch settings of the current combination.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace SWCI {

// No attributes: made by name it would carry nothing, so no creator is registered.
class CMsgSWCSaveStitchSettings : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCSaveStitchSettingsSender : public MSGI::IMsgSender {
    public:
        CMsgSWCSaveStitchSettingsSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSWCSaveStitchSettings();
    };

    class CMsgSWCSaveStitchSettingsReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCSaveStitchSettingsReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSWCSaveStitchSettings(const CMsgSWCSaveStitchSettings& message) = 0;
    };

    CMsgSWCSaveStitchSettings() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCSaveStitchSettingsReceiver&>(receiver).onMsgSWCSaveStitchSettings(*this);
    }
};

}  // namespace SWCI
