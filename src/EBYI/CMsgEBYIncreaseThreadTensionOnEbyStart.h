// Asks the module's thread-tension adjustment to raise the tension for the start of stitching.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYIncreaseThreadTensionOnEbyStart : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYIncreaseThreadTensionOnEbyStartReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYIncreaseThreadTensionOnEbyStartReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYIncreaseThreadTensionOnEbyStart(const CMsgEBYIncreaseThreadTensionOnEbyStart& message) = 0;
    };

    CMsgEBYIncreaseThreadTensionOnEbyStart() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYIncreaseThreadTensionOnEbyStartReceiver&>(receiver).onMsgEBYIncreaseThreadTensionOnEbyStart(
            *this);
    }
};

}  // namespace EBYI
