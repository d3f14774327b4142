// The operator's confirmation of a production-test step.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace SRCI {

// "Confirmation": 0 confirmed, 1 cancelled.
class CMsgSRCTestUserConfirmed : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSRCTestUserConfirmedSender : public MSGI::IMsgSender {
    public:
        CMsgSRCTestUserConfirmedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSRCTestUserConfirmed(std::int32_t confirmation);
    };

    class CMsgSRCTestUserConfirmedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSRCTestUserConfirmedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSRCTestUserConfirmed(const CMsgSRCTestUserConfirmed& message) = 0;
    };

    CMsgSRCTestUserConfirmed() = default;

    // "Confirmation", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSRCTestUserConfirmedReceiver&>(receiver).onMsgSRCTestUserConfirmed(*this);
    }
    // " >>> <sender>: " and the value's word.
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    std::int32_t getConfirmation() const { return m_confirmation; }
    void setConfirmation(std::int32_t confirmation) { m_confirmation = confirmation; }

private:
    std::int32_t m_confirmation{0};
    // Set by the typed send: a value outside the table is then the program's fault.
    bool m_sentByProgram{false};
};

}  // namespace SRCI
