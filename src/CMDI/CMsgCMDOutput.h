// The command-output message: one output line of a script's command, with the id of its session.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace CMDI {

class CMsgCMDOutput : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCMDOutputSender : public MSGI::IMsgSender {
    public:
        CMsgCMDOutputSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCMDOutput(std::int32_t sessionId, const std::string& text);
    };

    class CMsgCMDOutputReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCMDOutputReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCMDOutput(const CMsgCMDOutput& message) = 0;
    };

    CMsgCMDOutput() = default;

    // "SessionId" and "Text", both mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCMDOutputReceiver&>(receiver).onMsgCMDOutput(*this);
    }

    std::int32_t getSessionId() const { return m_sessionId; }
    const std::string& getText() const { return m_text; }

private:
    std::int32_t m_sessionId{0};
    std::string m_text;
};

}  // namespace CMDI
