// Parks the thread-tension stepper at its no-tension position (published as tension mode 10).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace TTAI {

// A request without parameters. Receivers listen on the class channel, and the call goes from
// receive through accept to the pure virtual handler, which a concrete receiver must implement.
class CMsgTTASetNoTension : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTTASetNoTensionReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTTASetNoTensionReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTTASetNoTension(const CMsgTTASetNoTension& message) = 0;
    };

    CMsgTTASetNoTension() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // A receiver of another message class here would be undefined behaviour, as the cast
        // checks nothing.
        static_cast<CMsgTTASetNoTensionReceiver&>(receiver).onMsgTTASetNoTension(*this);
    }
};

}  // namespace TTAI
