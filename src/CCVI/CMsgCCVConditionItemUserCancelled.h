// The user interface's answer that the user cancelled the request of a condition item.
#pragma once

#include "CCVI/CConditionItemMessage.h"
#include "MSGI/MessageClass.h"

#include <cstdint>

namespace CCVI {

class CMsgCCVConditionItemUserCancelled : public CConditionItemMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCCVConditionItemUserCancelledSender : public MSGI::IMsgSender {
    public:
        CMsgCCVConditionItemUserCancelledSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCCVConditionItemUserCancelled(std::int32_t itemId);
    };

    class CMsgCCVConditionItemUserCancelledReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCCVConditionItemUserCancelledReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCCVConditionItemUserCancelled(const CMsgCCVConditionItemUserCancelled& message) = 0;
    };

    CMsgCCVConditionItemUserCancelled() = default;

    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCCVConditionItemUserCancelledReceiver&>(receiver).onMsgCCVConditionItemUserCancelled(*this);
    }
};

}  // namespace CCVI
