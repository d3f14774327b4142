// An error or warning of the stitch-pattern processor, as a text for the sewing screens.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace SWCI {

// "Argument1": the text. Bursts thin out instead of flooding the receivers:
// a message is handed on only while its pool still has a free block (its
// own block taken), so at most seven are alive at once; the others are
// dropped with the channel's pool-full Warning. Made by name (a host that
// subscribes to it) it carries only its text.
class CMsgSWCException : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgSWCExceptionSender : public MSGI::IMsgSender {
    public:
        CMsgSWCExceptionSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSWCException(const std::string& text);
    };

    class CMsgSWCExceptionReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSWCExceptionReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSWCException(const CMsgSWCException& message) = 0;
    };

    CMsgSWCException() = default;

    // "Argument1".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSWCExceptionReceiver&>(receiver).onMsgSWCException(*this);
    }
    bool isDeliveredWhenPoolEmpty() const override { return false; }
    std::uint32_t getFreePoolBlocks() const override;

    const std::string& getArgument1() const { return m_argument1; }
    void setArgument1(const std::string& text) { m_argument1 = text; }

private:
    std::string m_argument1;
};

}  // namespace SWCI
