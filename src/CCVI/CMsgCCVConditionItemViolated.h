// The announcement that a condition item is violated and the user must act; every one reaches the receivers.
#pragma once

#include "CCVI/CConditionItemMessage.h"
#include "MSGI/MessageClass.h"

#include <cstdint>

namespace CCVI {

class CMsgCCVConditionItemViolated : public CConditionItemMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCCVConditionItemViolatedSender : public MSGI::IMsgSender {
    public:
        CMsgCCVConditionItemViolatedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCCVConditionItemViolated(std::int32_t itemId);
    };

    class CMsgCCVConditionItemViolatedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCCVConditionItemViolatedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCCVConditionItemViolated(const CMsgCCVConditionItemViolated& message) = 0;
    };

    CMsgCCVConditionItemViolated() = default;

    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCCVConditionItemViolatedReceiver&>(receiver).onMsgCCVConditionItemViolated(*this);
    }
    // An item of id 0 is not delivered (see `checkItemForDelivery`).
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;
};

}  // namespace CCVI
