// The upper-shaft control's command to the stitch regulator: start or stop regulated sewing.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace ASLI {

// "Command": 0 stop, 1 start by the foot control, 2 start by the key, 3 stop
// with the needle up after a failed condition. The sender keeps the sequence
// number that the send returns; the regulator's answer carries it as its Id.
class CMsgASLSew : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgASLSewSender : public MSGI::IMsgSender {
    public:
        CMsgASLSewSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgASLSew(std::int32_t command);
    };

    class CMsgASLSewReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgASLSewReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgASLSew(const CMsgASLSew& message) = 0;
    };

    CMsgASLSew() = default;

    // "Command".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgASLSewReceiver&>(receiver).onMsgASLSew(*this);
    }

    std::int32_t getCommand() const { return m_command; }
    void setCommand(std::int32_t command) { m_command = command; }

private:
    std::int32_t m_command{0};
};

}  // namespace ASLI
