// A request to move the fabric feed to a step position.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace FFYI {

// `Behavior` 0: the move queues behind the current one and runs in the feed's
// shaft window; any other value: every pending move is dropped and the move
// starts at once.
class CMsgFFYMoveToPositionSteps : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgFFYMoveToPositionStepsSender : public MSGI::IMsgSender {
    public:
        CMsgFFYMoveToPositionStepsSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgFFYMoveToPositionSteps(std::int32_t positionSteps, std::int32_t behavior);
    };

    class CMsgFFYMoveToPositionStepsReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgFFYMoveToPositionStepsReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgFFYMoveToPositionSteps(const CMsgFFYMoveToPositionSteps& message) = 0;
    };

    CMsgFFYMoveToPositionSteps() = default;

    // "PositionSteps", "Behavior".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgFFYMoveToPositionStepsReceiver&>(receiver).onMsgFFYMoveToPositionSteps(*this);
    }

    std::int32_t getPositionSteps() const { return m_positionSteps; }
    void setPositionSteps(std::int32_t value) { m_positionSteps = value; }
    std::int32_t getBehavior() const { return m_behavior; }
    void setBehavior(std::int32_t value) { m_behavior = value; }

private:
    std::int32_t m_positionSteps{0};
    std::int32_t m_behavior{0};
};

}  // namespace FFYI
