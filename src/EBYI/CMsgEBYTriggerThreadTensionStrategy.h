// Asks the module design data to apply its thread-tension strategy.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYTriggerThreadTensionStrategy : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYTriggerThreadTensionStrategyReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYTriggerThreadTensionStrategyReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYTriggerThreadTensionStrategy(const CMsgEBYTriggerThreadTensionStrategy& message) = 0;
    };

    CMsgEBYTriggerThreadTensionStrategy() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYTriggerThreadTensionStrategyReceiver&>(receiver).onMsgEBYTriggerThreadTensionStrategy(*this);
    }
};

}  // namespace EBYI
