// The conditions component's verdict on a condition set.
#pragma once

#include "CCVI/CConditionSetMessage.h"
#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace CCVI {

class CMsgCCVConditionSetResult : public CConditionSetMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCCVConditionSetResultSender : public MSGI::IMsgSender {
    public:
        CMsgCCVConditionSetResultSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCCVConditionSetResult(const std::string& conditionName, bool ok);
    };

    class CMsgCCVConditionSetResultReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCCVConditionSetResultReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCCVConditionSetResult(const CMsgCCVConditionSetResult& message) = 0;
    };

    CMsgCCVConditionSetResult() = default;

    // "ConditionName", "Ok".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCCVConditionSetResultReceiver&>(receiver).onMsgCCVConditionSetResult(*this);
    }

    bool isOk() const { return m_ok; }
    void setOk(bool ok) { m_ok = ok; }

private:
    bool m_ok{false};
};

}  // namespace CCVI
