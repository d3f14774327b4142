// Stitching out started.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYStitchingStarted : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYStitchingStartedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYStitchingStartedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYStitchingStarted(const CMsgEBYStitchingStarted& message) = 0;
    };

    CMsgEBYStitchingStarted() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYStitchingStartedReceiver&>(receiver).onMsgEBYStitchingStarted(*this);
    }
};

}  // namespace EBYI
