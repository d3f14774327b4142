// The manual speed sensor's request to the upper-shaft control: start, stop, speed change, kickback.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MSSI {

// "State": -1 abort, 0 stop, 1 start by foot control, 2 start by button,
// 3 speed change, 6 kickback (Value non-zero) or its end (Value 0), 8 stop
// without zero. "Value": the requested speed in percent. The State and Value
// of the last delivered request are kept for readers on any thread.
class CMsgMSSSet : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMSSSetSender : public MSGI::IMsgSender {
    public:
        CMsgMSSSetSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMSSSet(std::int32_t state, std::uint32_t value);
    };

    class CMsgMSSSetReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMSSSetReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMSSSet(const CMsgMSSSet& message) = 0;
    };

    CMsgMSSSet() = default;

    // "State", "Value", mandatory.
    void describe(SERI::ISerContext& context) override;
    // " >>> <sender>:  CMsgMSSSet State=<name> ..." with the state's name.
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMSSSetReceiver&>(receiver).onMsgMSSSet(*this);
    }
    // Keeps State and Value, then delivers.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    std::int32_t getState() const { return m_state; }
    void setState(std::int32_t state) { m_state = state; }
    std::uint32_t getValue() const { return m_value; }
    void setValue(std::uint32_t value) { m_value = value; }

    // Of the last delivered request; 0 and 0 before any.
    static std::int32_t getLatestState();
    static std::uint32_t getLatestValue();

private:
    std::int32_t m_state{0};
    std::uint32_t m_value{0};
};

}  // namespace MSSI
