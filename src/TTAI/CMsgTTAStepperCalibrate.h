// Calibrates the thread-tension stepper.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace TTAI {

// Its arrival alone asks for the calibration. Receivers are bound to the class channel, and
// receive reaches the typed handler by way of accept, so the handler needs no cast of its own.
class CMsgTTAStepperCalibrate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTTAStepperCalibrateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTTAStepperCalibrateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTTAStepperCalibrate(const CMsgTTAStepperCalibrate& message) = 0;
    };

    CMsgTTAStepperCalibrate() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        // Correct only for this message's receiver type, because the cast is unchecked.
        static_cast<CMsgTTAStepperCalibrateReceiver&>(receiver).onMsgTTAStepperCalibrate(*this);
    }
};

}  // namespace TTAI
