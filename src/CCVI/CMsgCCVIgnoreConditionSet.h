// The withdrawal of the requesting thread's assertion of a condition set.
#pragma once

#include "CCVI/CConditionSetMessage.h"
#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace CCVI {

class CMsgCCVIgnoreConditionSet : public CConditionSetMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCCVIgnoreConditionSetSender : public MSGI::IMsgSender {
    public:
        CMsgCCVIgnoreConditionSetSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCCVIgnoreConditionSet(const std::string& conditionName);
    };

    class CMsgCCVIgnoreConditionSetReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCCVIgnoreConditionSetReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCCVIgnoreConditionSet(const CMsgCCVIgnoreConditionSet& message) = 0;
    };

    CMsgCCVIgnoreConditionSet() = default;

    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCCVIgnoreConditionSetReceiver&>(receiver).onMsgCCVIgnoreConditionSet(*this);
    }
};

}  // namespace CCVI
