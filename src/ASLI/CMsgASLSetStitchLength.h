// The stitch length the stitch regulator is to keep, in micrometres.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace ASLI {

// Carries one requested stitch length from a sender to the receivers on the class channel.
// Delivery takes two steps: receive hands the message its receiver, and accept calls that
// receiver's typed handler. Sender and receiver both bind to the same class channel in their
// constructors.
class CMsgASLSetStitchLength : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgASLSetStitchLengthSender : public MSGI::IMsgSender {
    public:
        CMsgASLSetStitchLengthSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgASLSetStitchLength(std::uint32_t stitchLength);
    };

    class CMsgASLSetStitchLengthReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgASLSetStitchLengthReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgASLSetStitchLength(const CMsgASLSetStitchLength& message) = 0;
    };

    CMsgASLSetStitchLength() = default;

    // "StitchLength".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast is unchecked, so whatever is registered on this channel must derive from
        // CMsgASLSetStitchLengthReceiver.
        static_cast<CMsgASLSetStitchLengthReceiver&>(receiver).onMsgASLSetStitchLength(*this);
    }

    std::uint32_t getStitchLength() const { return m_stitchLength; }
    void setStitchLength(std::uint32_t value) { m_stitchLength = value; }

private:
    std::uint32_t m_stitchLength{0U};
};

}  // namespace ASLI
