// The upper-shaft control's broadcast: the shaft started, or stopped (softly or not).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace USCI {

// "Started", "SoftStop". The SoftStop of the last delivered message is kept
// for readers on any thread (`getLastSoftStop`).
class CMsgUSCState : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUSCStateSender : public MSGI::IMsgSender {
    public:
        CMsgUSCStateSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUSCState(bool started, bool softStop);
    };

    class CMsgUSCStateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUSCStateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUSCState(const CMsgUSCState& message) = 0;
    };

    CMsgUSCState() = default;

    // "Started", "SoftStop", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUSCStateReceiver&>(receiver).onMsgUSCState(*this);
    }
    // Keeps both flags, then delivers.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    bool getStarted() const { return m_started; }
    void setStarted(bool started) { m_started = started; }
    bool getSoftStop() const { return m_softStop; }
    void setSoftStop(bool softStop) { m_softStop = softStop; }

    // The SoftStop of the last delivered message; false before any.
    static bool getLastSoftStop();
    static bool getLastStarted();

private:
    bool m_started{false};
    bool m_softStop{false};
};

}  // namespace USCI
