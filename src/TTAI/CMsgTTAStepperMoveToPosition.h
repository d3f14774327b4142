// A request to move the thread-tension stepper to a step position.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace TTAI {

// Takes a target step count from a sender to the receivers of the same class channel. Each
// receiver gets it through receive, which calls accept, which in turn calls the handler with the
// concrete type.
class CMsgTTAStepperMoveToPosition : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // Shared by the commands that move the stepper; they inherit it and call its one send method.
    class CMsgTTAStepperMoveToPositionSender : public MSGI::IMsgSender {
    public:
        CMsgTTAStepperMoveToPositionSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgTTAStepperMoveToPosition(std::int32_t positionSteps);
    };

    class CMsgTTAStepperMoveToPositionReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTTAStepperMoveToPositionReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTTAStepperMoveToPosition(const CMsgTTAStepperMoveToPosition& message) = 0;
    };

    CMsgTTAStepperMoveToPosition() = default;

    // "PositionSteps".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // The receiver must be this message's own receiver type, as static_cast does no run-time
        // check.
        static_cast<CMsgTTAStepperMoveToPositionReceiver&>(receiver).onMsgTTAStepperMoveToPosition(*this);
    }

    std::int32_t getPositionSteps() const { return m_positionSteps; }
    void setPositionSteps(std::int32_t value) { m_positionSteps = value; }

private:
    // A message sent without setting this asks for position 0.
    std::int32_t m_positionSteps{0};
};

}  // namespace TTAI
