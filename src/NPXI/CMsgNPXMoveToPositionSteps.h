// A request to move the needle sideways to a step position.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace NPXI {

// `Behavior` as for `CMsgNPXMoveToPositionMm`.
class CMsgNPXMoveToPositionSteps : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // Sender and receiver are both bound to the one channel of this message class, so neither
    // needs to know the other.
    class CMsgNPXMoveToPositionStepsSender : public MSGI::IMsgSender {
    public:
        CMsgNPXMoveToPositionStepsSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgNPXMoveToPositionSteps(std::int32_t positionSteps, std::int32_t behavior);
    };

    // A handler derives from this and implements the on... method; receive() and accept() lead
    // each message there.
    class CMsgNPXMoveToPositionStepsReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgNPXMoveToPositionStepsReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgNPXMoveToPositionSteps(const CMsgNPXMoveToPositionSteps& message) = 0;
    };

    CMsgNPXMoveToPositionSteps() = default;

    // "PositionSteps", "Behavior".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The cast has no run-time check. It holds because receive() passes a receiver of this
        // message's own type; accept() must not be called with another kind.
        static_cast<CMsgNPXMoveToPositionStepsReceiver&>(receiver).onMsgNPXMoveToPositionSteps(*this);
    }

    std::int32_t getPositionSteps() const { return m_positionSteps; }
    std::int32_t getBehavior() const { return m_behavior; }

private:
    // Both fields stay 0 until the sender or describe() sets them.
    std::int32_t m_positionSteps{0};
    std::int32_t m_behavior{0};
};

}  // namespace NPXI
