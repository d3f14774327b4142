// Which of the last, the current and the next stitch the needle-bar clutch skips.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace NBCI {

// Sent only through its sender class: it has no creator, so scripts and
// the host cannot make it by name.
class CMsgNBCSkipStitch : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgNBCSkipStitchSender : public MSGI::IMsgSender {
    public:
        CMsgNBCSkipStitchSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgNBCSkipStitch(bool actual, bool next, bool last);
    };

    class CMsgNBCSkipStitchReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgNBCSkipStitchReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgNBCSkipStitch(const CMsgNBCSkipStitch& message) = 0;
    };

    CMsgNBCSkipStitch() = default;

    // "Actual", "Next", "Last".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgNBCSkipStitchReceiver&>(receiver).onMsgNBCSkipStitch(*this);
    }

    bool getActual() const { return m_actual; }
    void setActual(bool value) { m_actual = value; }
    bool getNext() const { return m_next; }
    void setNext(bool value) { m_next = value; }
    bool getLast() const { return m_last; }
    void setLast(bool value) { m_last = value; }

private:
    bool m_actual{false};
    bool m_next{false};
    bool m_last{false};
};

}  // namespace NBCI
