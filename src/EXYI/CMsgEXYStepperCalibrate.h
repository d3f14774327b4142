// Calibrates both XY axes; the answer is the position report after the calibration.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EXYI {

class CMsgEXYStepperCalibrate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEXYStepperCalibrateSender : public MSGI::IMsgSender {
    public:
        CMsgEXYStepperCalibrateSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEXYStepperCalibrate();
    };

    class CMsgEXYStepperCalibrateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEXYStepperCalibrateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEXYStepperCalibrate(const CMsgEXYStepperCalibrate& message) = 0;
    };

    CMsgEXYStepperCalibrate() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEXYStepperCalibrateReceiver&>(receiver).onMsgEXYStepperCalibrate(*this);
    }
};

}  // namespace EXYI
