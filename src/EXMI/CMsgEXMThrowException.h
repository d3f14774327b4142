// Raises an exception by message: its delivery throws a CVXK_Info through the exception manager.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace EXMI {

// "ID" (the error code), "Severity", "Info". Delivered, it first throws
// `CVXK_Info` (ID, Severity, Info) through the exception manager (when one
// is installed), then reaches its receivers as every message does.
class CMsgEXMThrowException : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEXMThrowExceptionSender : public MSGI::IMsgSender {
    public:
        CMsgEXMThrowExceptionSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEXMThrowException(std::int32_t id, std::int32_t severity, const std::string& info);
    };

    class CMsgEXMThrowExceptionReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEXMThrowExceptionReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEXMThrowException(const CMsgEXMThrowException& message) = 0;
    };

    CMsgEXMThrowException() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEXMThrowExceptionReceiver&>(receiver).onMsgEXMThrowException(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    std::int32_t getId() const { return m_id; }
    std::int32_t getSeverity() const { return m_severity; }
    const std::string& getInfo() const { return m_info; }

private:
    std::int32_t m_id{0};
    std::int32_t m_severity{0};
    std::string m_info;
};

// Registers the component's message classes with the message factory; called once by the start-up.
void registerMessageCreators();

}  // namespace EXMI
