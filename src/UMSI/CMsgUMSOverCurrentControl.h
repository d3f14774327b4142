// Switches the main drive's over-current control on (true) or off (false).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UMSI {

class CMsgUMSOverCurrentControl : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSOverCurrentControlSender : public MSGI::IMsgSender {
    public:
        CMsgUMSOverCurrentControlSender() : IMsgSender(&getClassChannel()) {}
    };

    // A component derives from this and implements the handler; the constructor already ties it to
    // the channel the sender uses.
    class CMsgUMSOverCurrentControlReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSOverCurrentControlReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSOverCurrentControl(const CMsgUMSOverCurrentControl& message) = 0;
    };

    CMsgUMSOverCurrentControl() = default;

    // "Start", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // Valid only for receivers of this class, since the downcast is not checked.
        static_cast<CMsgUMSOverCurrentControlReceiver&>(receiver).onMsgUMSOverCurrentControl(*this);
    }

    bool getStart() const { return m_start; }
    void setStart(bool start) { m_start = start; }

private:
    // False by default, so a message sent without setStart(true) is a request to switch the
    // control off, not a neutral one.
    bool m_start{false};
};

}  // namespace UMSI
