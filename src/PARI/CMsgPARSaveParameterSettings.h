// The request to every owner of parameters to store its changed settings.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PARI {

// No fields; reaches every receiver of its channel.
class CMsgPARSaveParameterSettings : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPARSaveParameterSettingsSender : public MSGI::IMsgSender {
    public:
        CMsgPARSaveParameterSettingsSender() : IMsgSender(&getClassChannel()) {}
        // The message's sequence number; -1, and nothing sent, while every
        // message of the pool is in use (saving is not worth a heap block:
        // the pending ones save the same settings).
        std::int32_t sendMsgPARSaveParameterSettings();
    };

    class CMsgPARSaveParameterSettingsReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgPARSaveParameterSettingsReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgPARSaveParameterSettings(const CMsgPARSaveParameterSettings& message) = 0;
    };

    CMsgPARSaveParameterSettings() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgPARSaveParameterSettingsReceiver&>(receiver).onMsgPARSaveParameterSettings(*this);
    }
};

}  // namespace PARI
