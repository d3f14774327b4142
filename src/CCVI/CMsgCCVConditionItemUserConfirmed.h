// The user interface's answer that the user confirmed a condition item.
#pragma once

#include "CCVI/CConditionItemMessage.h"
#include "MSGI/MessageClass.h"

#include <cstdint>

namespace CCVI {

class CMsgCCVConditionItemUserConfirmed : public CConditionItemMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCCVConditionItemUserConfirmedSender : public MSGI::IMsgSender {
    public:
        CMsgCCVConditionItemUserConfirmedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCCVConditionItemUserConfirmed(std::int32_t itemId);
    };

    class CMsgCCVConditionItemUserConfirmedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCCVConditionItemUserConfirmedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCCVConditionItemUserConfirmed(const CMsgCCVConditionItemUserConfirmed& message) = 0;
    };

    CMsgCCVConditionItemUserConfirmed() = default;

    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCCVConditionItemUserConfirmedReceiver&>(receiver).onMsgCCVConditionItemUserConfirmed(*this);
    }
};

}  // namespace CCVI
