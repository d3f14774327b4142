// Ends a no-tension hold: the thread-tension stepper follows the tension again.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace TTAI {

// Has no fields, so its arrival is the whole request. The receiver is bound to the class channel;
// receive hands the message to accept, which calls the typed handler.
class CMsgTTAResetNoTension : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTTAResetNoTensionReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTTAResetNoTensionReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTTAResetNoTension(const CMsgTTAResetNoTension& message) = 0;
    };

    CMsgTTAResetNoTension() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast is unchecked: accept must be given only this class's own receiver type.
        static_cast<CMsgTTAResetNoTensionReceiver&>(receiver).onMsgTTAResetNoTension(*this);
    }
};

}  // namespace TTAI
