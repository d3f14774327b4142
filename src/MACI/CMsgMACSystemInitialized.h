// The system is initialised; the user interface shows the welcome text.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace MACI {

class CMsgMACSystemInitialized : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgMACSystemInitializedSender : public MSGI::IMsgSender {
    public:
        CMsgMACSystemInitializedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgMACSystemInitialized(const std::string& welcomeText);
    };

    class CMsgMACSystemInitializedReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgMACSystemInitializedReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgMACSystemInitialized(const CMsgMACSystemInitialized& message) = 0;
    };

    CMsgMACSystemInitialized() = default;

    // "WelcomeText".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgMACSystemInitializedReceiver&>(receiver).onMsgMACSystemInitialized(*this);
    }

    const std::string& getWelcomeText() const { return m_welcomeText; }
    void setWelcomeText(const std::string& value) { m_welcomeText = value; }

private:
    std::string m_welcomeText;
};

}  // namespace MACI
