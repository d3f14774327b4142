// A request to move the presser-foot stepper to a position in millimetres.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PFPI {

class CMsgPFPStepperMoveToPositionMm : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgPFPStepperMoveToPositionMmSender : public MSGI::IMsgSender {
    public:
        CMsgPFPStepperMoveToPositionMmSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgPFPStepperMoveToPositionMm(double positionMm);
    };

    CMsgPFPStepperMoveToPositionMm() = default;

    // "PositionMm".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: nothing of the system listens to it.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    double getPositionMm() const { return m_positionMm; }
    void setPositionMm(double value) { m_positionMm = value; }

private:
    double m_positionMm{0.0};
};

}  // namespace PFPI
