// The operator's request to toggle the needle stop position between top and bottom.
#pragma once

#include "MSGI/MessageClass.h"

namespace MSSI {

// No attributes.
class CMsgMSSToggleStopPosition : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMSSToggleStopPositionSender : public MSGI::IMsgSender {
    public:
        // Binding to the class channel ties this sender to messages of this class.
        CMsgMSSToggleStopPositionSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMSSToggleStopPosition();
    };

    class CMsgMSSToggleStopPositionReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMSSToggleStopPositionReceiver() : IMsgReceiver(&getClassChannel()) {}
        // The first half of a double dispatch: accept calls back with the concrete type, so
        // receivers implement only the typed handler.
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMSSToggleStopPosition(const CMsgMSSToggleStopPosition& message) = 0;
    };

    CMsgMSSToggleStopPosition() = default;

    // Nothing is streamed, as the message has no fields.
    void describe(SERI::ISerContext& /*context*/) override {}
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast is unchecked, so accept must be given a receiver of this class's own type;
        // receive above meets that by passing itself.
        static_cast<CMsgMSSToggleStopPositionReceiver&>(receiver).onMsgMSSToggleStopPosition(*this);
    }
};

}  // namespace MSSI
