// A request to move the fabric feed X to a step position.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace FFXI {

// `Behavior` 0: the move queues behind the current one and runs in the feed's
// shaft window; any other value drops the pending moves and starts at once.
class CMsgFFXMoveToPositionSteps : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgFFXMoveToPositionStepsSender : public MSGI::IMsgSender {
    public:
        CMsgFFXMoveToPositionStepsSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgFFXMoveToPositionSteps(std::int32_t positionSteps, std::int32_t behavior);
    };

    CMsgFFXMoveToPositionSteps() = default;

    // "PositionSteps", "Behavior".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: nothing of the system listens to it.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    std::int32_t getPositionSteps() const { return m_positionSteps; }
    void setPositionSteps(std::int32_t value) { m_positionSteps = value; }
    std::int32_t getBehavior() const { return m_behavior; }
    void setBehavior(std::int32_t value) { m_behavior = value; }

private:
    std::int32_t m_positionSteps{0};
    std::int32_t m_behavior{0};
};

}  // namespace FFXI
