// A request to move the presser-foot stepper to a step position.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PFPI {

class CMsgPFPStepperMoveToPosition : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPFPStepperMoveToPositionSender : public MSGI::IMsgSender {
    public:
        CMsgPFPStepperMoveToPositionSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgPFPStepperMoveToPosition(std::int32_t positionSteps);
    };

    CMsgPFPStepperMoveToPosition() = default;

    // "PositionSteps".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: nothing of the system listens to it.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    std::int32_t getPositionSteps() const { return m_positionSteps; }
    void setPositionSteps(std::int32_t value) { m_positionSteps = value; }

private:
    std::int32_t m_positionSteps{0};
};

}  // namespace PFPI
