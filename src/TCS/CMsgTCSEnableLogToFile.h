// Switches the log-to-file service on or off.
#pragma once

#include "MSGI/MessageClass.h"

namespace TCS {

// Carries one flag from the nested sender to the nested receiver, both bound to the channel of
// this class. On arrival, receive calls accept on the message, which calls the typed handler back.
class CMsgTCSEnableLogToFile : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTCSEnableLogToFileSender : public MSGI::IMsgSender {
    public:
        CMsgTCSEnableLogToFileSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgTCSEnableLogToFile(bool enable);
    };

    class CMsgTCSEnableLogToFileReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTCSEnableLogToFileReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTCSEnableLogToFile(const CMsgTCSEnableLogToFile& message) = 0;
    };

    CMsgTCSEnableLogToFile() = default;

    // "Enable".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast is unchecked, so the receiver must be one of this message class.
        static_cast<CMsgTCSEnableLogToFileReceiver&>(receiver).onMsgTCSEnableLogToFile(*this);
    }

    bool getEnable() const { return m_enable; }

private:
    bool m_enable{false};
};

}  // namespace TCS
