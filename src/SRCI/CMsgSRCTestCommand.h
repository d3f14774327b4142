// A production-test command to the component that runs the current test.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace SRCI {

// "Command": 0 start, 1 step, 2 stop.
class CMsgSRCTestCommand : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSRCTestCommandSender : public MSGI::IMsgSender {
    public:
        CMsgSRCTestCommandSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSRCTestCommand(std::int32_t command);
    };

    class CMsgSRCTestCommandReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSRCTestCommandReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSRCTestCommand(const CMsgSRCTestCommand& message) = 0;
    };

    CMsgSRCTestCommand() = default;

    // "Command", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSRCTestCommandReceiver&>(receiver).onMsgSRCTestCommand(*this);
    }
    // " >>> <sender>: " and the value's word.
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    std::int32_t getCommand() const { return m_command; }
    void setCommand(std::int32_t command) { m_command = command; }

private:
    std::int32_t m_command{0};
    // Set by the typed send: a value outside the table is then the program's fault.
    bool m_sentByProgram{false};
};

}  // namespace SRCI
