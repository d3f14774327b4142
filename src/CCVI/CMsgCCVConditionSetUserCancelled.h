// The conditions component's report that the user cancelled an item of a requested set.
#pragma once

#include "CCVI/CConditionSetMessage.h"
#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace CCVI {

class CMsgCCVConditionSetUserCancelled : public CConditionSetMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCCVConditionSetUserCancelledSender : public MSGI::IMsgSender {
    public:
        CMsgCCVConditionSetUserCancelledSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCCVConditionSetUserCancelled(const std::string& conditionName);
    };

    class CMsgCCVConditionSetUserCancelledReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCCVConditionSetUserCancelledReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCCVConditionSetUserCancelled(const CMsgCCVConditionSetUserCancelled& message) = 0;
    };

    CMsgCCVConditionSetUserCancelled() = default;

    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCCVConditionSetUserCancelledReceiver&>(receiver).onMsgCCVConditionSetUserCancelled(*this);
    }
};

}  // namespace CCVI
