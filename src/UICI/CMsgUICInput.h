// Text input for scripts: what a script or the host sends as the user's input.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace UICI {

// "Text". Made by name through the message factory (scripts, the host's
// forwarder); nothing in the program sends it itself.
class CMsgUICInput : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUICInputReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUICInputReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUICInput(const CMsgUICInput& message) = 0;
    };

    CMsgUICInput() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUICInputReceiver&>(receiver).onMsgUICInput(*this);
    }

    const std::string& getText() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }

private:
    std::string m_text;
};

}  // namespace UICI
