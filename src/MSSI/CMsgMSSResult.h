// The upper-shaft control's answer to a request of the manual speed sensor.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace MSSI {

// "Id": the message id of the `CMsgMSSSet` answered. "State": -1 "Abort",
// 0 "Stop", 1 "StartFC", 2 "StartSU", 3 "Change", 4 "Activate",
// 5 "Deactivate", 6 "Kickback", 7 "ActivateUB", 8 "StopNozero",
// 9 "DisableStart", 10 "EnableStart".
class CMsgMSSResult : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMSSResultSender : public MSGI::IMsgSender {
    public:
        CMsgMSSResultSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMSSResult(std::int32_t id, std::int32_t state);
    };

    class CMsgMSSResultReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMSSResultReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMSSResult(const CMsgMSSResult& message) = 0;
    };

    CMsgMSSResult() = default;

    // "Id", "State", mandatory.
    void describe(SERI::ISerContext& context) override;
    // " >>> <sender>:  CMsgMSSResult State=<name> ..." with the state's name.
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMSSResultReceiver&>(receiver).onMsgMSSResult(*this);
    }
    std::int32_t getId() const { return m_id; }
    void setId(std::int32_t id) { m_id = id; }
    std::int32_t getState() const { return m_state; }
    void setState(std::int32_t state) { m_state = state; }

    // The name of a State; "Undefined" for any other value.
    static const char* getStateName(std::int32_t state);

private:
    std::int32_t m_id{0};
    std::int32_t m_state{0};
};

}  // namespace MSSI
