// Asks the user interface to open a message box; the message's sequence number names the box.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace UICI {

// "BoxType" (the kind of box) and "Text" (a configured message's name or a
// literal text). The send answers the message's sequence number, which is
// the box's id in the result and close messages. The sender makes its
// messages on the heap; the pool serves the factory.
class CMsgUICMessageBoxShow : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUICMessageBoxShowSender : public MSGI::IMsgSender {
    public:
        CMsgUICMessageBoxShowSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUICMessageBoxShow(std::int32_t boxType, const std::string& text);
    };

    class CMsgUICMessageBoxShowReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUICMessageBoxShowReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUICMessageBoxShow(const CMsgUICMessageBoxShow& message) = 0;
    };

    CMsgUICMessageBoxShow() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUICMessageBoxShowReceiver&>(receiver).onMsgUICMessageBoxShow(*this);
    }

    std::int32_t getBoxType() const { return m_boxType; }
    void setBoxType(std::int32_t boxType) { m_boxType = boxType; }
    const std::string& getText() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }

private:
    std::int32_t m_boxType{0};
    std::string m_text;
};

}  // namespace UICI
