// Sets the current combination back to its start.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace SWCI {

// No attributes: made by name it would carry nothing, so no creator is registered.
class CMsgSWCRewindToStart : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCRewindToStartSender : public MSGI::IMsgSender {
    public:
        CMsgSWCRewindToStartSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSWCRewindToStart();
    };

    class CMsgSWCRewindToStartReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCRewindToStartReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSWCRewindToStart(const CMsgSWCRewindToStart& message) = 0;
    };

    CMsgSWCRewindToStart() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCRewindToStartReceiver&>(receiver).onMsgSWCRewindToStart(*this);
    }
};

}  // namespace SWCI
