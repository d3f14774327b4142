// A request to evaluate a condition set and keep watching it until the requesting thread withdraws.
#pragma once

#include "CCVI/CConditionSetMessage.h"
#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace CCVI {

class CMsgCCVCheckAndAssertConditionSet : public CConditionSetMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCCVCheckAndAssertConditionSetSender : public MSGI::IMsgSender {
    public:
        CMsgCCVCheckAndAssertConditionSetSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCCVCheckAndAssertConditionSet(const std::string& conditionName, bool query = false);
    };

    class CMsgCCVCheckAndAssertConditionSetReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCCVCheckAndAssertConditionSetReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCCVCheckAndAssertConditionSet(const CMsgCCVCheckAndAssertConditionSet& message) = 0;
    };

    CMsgCCVCheckAndAssertConditionSet() = default;

    // "ConditionName", "Query" (optional, false by default).
    void describe(SERI::ISerContext& context) override;
    // A stream without "Query" reads false.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCCVCheckAndAssertConditionSetReceiver&>(receiver).onMsgCCVCheckAndAssertConditionSet(*this);
    }

    bool getQuery() const { return m_query; }
    void setQuery(bool query) { m_query = query; }

private:
    bool m_query{false};
};

}  // namespace CCVI
