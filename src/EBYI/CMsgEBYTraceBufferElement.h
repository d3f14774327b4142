// Asks the module design data to trace its look-ahead queue.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYTraceBufferElement : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYTraceBufferElementReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYTraceBufferElementReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYTraceBufferElement(const CMsgEBYTraceBufferElement& message) = 0;
    };

    CMsgEBYTraceBufferElement() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYTraceBufferElementReceiver&>(receiver).onMsgEBYTraceBufferElement(*this);
    }
};

}  // namespace EBYI
