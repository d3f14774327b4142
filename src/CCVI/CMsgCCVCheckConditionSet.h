// A request to evaluate a condition set once; answered by CMsgCCVConditionSetResult.
#pragma once

#include "CCVI/CConditionSetMessage.h"
#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace CCVI {

class CMsgCCVCheckConditionSet : public CConditionSetMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCCVCheckConditionSetSender : public MSGI::IMsgSender {
    public:
        CMsgCCVCheckConditionSetSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCCVCheckConditionSet(const std::string& conditionName, bool query = false);
    };

    class CMsgCCVCheckConditionSetReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCCVCheckConditionSetReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCCVCheckConditionSet(const CMsgCCVCheckConditionSet& message) = 0;
    };

    CMsgCCVCheckConditionSet() = default;

    // "ConditionName", "Query" (optional, false by default).
    void describe(SERI::ISerContext& context) override;
    // A stream without "Query" reads false.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCCVCheckConditionSetReceiver&>(receiver).onMsgCCVCheckConditionSet(*this);
    }

    bool getQuery() const { return m_query; }
    void setQuery(bool query) { m_query = query; }

private:
    bool m_query{false};
};

}  // namespace CCVI
