// A tension mode for the thread-tension stepper: -1 follow the tension, 0 no tension, 10 the position of tension 10.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace TTAI {

// Takes a tension mode from a sender to the receivers. Both nested classes use the same class
// channel, which is what links them; on arrival, receive and accept together pick the typed
// handler.
class CMsgTTASetTension : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // Commands inherit this to send the message without building it themselves.
    class CMsgTTASetTensionSender : public MSGI::IMsgSender {
    public:
        CMsgTTASetTensionSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgTTASetTension(std::int32_t threadTension);
    };

    class CMsgTTASetTensionReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTTASetTensionReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTTASetTension(const CMsgTTASetTension& message) = 0;
    };

    CMsgTTASetTension() = default;

    // "ThreadTension".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // Relies on the receiver being of this message's receiver type; nothing is checked at run
        // time.
        static_cast<CMsgTTASetTensionReceiver&>(receiver).onMsgTTASetTension(*this);
    }

    std::int32_t getThreadTension() const { return m_threadTension; }
    void setThreadTension(std::int32_t value) { m_threadTension = value; }

private:
    // A default-built message therefore asks for no tension, not for following it.
    std::int32_t m_threadTension{0};
};

}  // namespace TTAI
