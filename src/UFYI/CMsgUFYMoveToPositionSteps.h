// A request to move the upper feed to a step position.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UFYI {

// `Behavior` 0: the move queues behind the current one and runs in the feed's
// shaft window; any other value drops the pending moves and starts at once.
class CMsgUFYMoveToPositionSteps : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUFYMoveToPositionStepsReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUFYMoveToPositionStepsReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUFYMoveToPositionSteps(const CMsgUFYMoveToPositionSteps& message) = 0;
    };

    CMsgUFYMoveToPositionSteps() = default;

    // "PositionSteps", "Behavior".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUFYMoveToPositionStepsReceiver&>(receiver).onMsgUFYMoveToPositionSteps(*this);
    }

    std::int32_t getPositionSteps() const { return m_positionSteps; }
    void setPositionSteps(std::int32_t value) { m_positionSteps = value; }
    std::int32_t getBehavior() const { return m_behavior; }
    void setBehavior(std::int32_t value) { m_behavior = value; }

private:
    std::int32_t m_positionSteps{0};
    std::int32_t m_behavior{0};
};

}  // namespace UFYI
