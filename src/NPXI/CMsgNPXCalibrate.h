// Recalibrates the needle-swing stepper; `Behavior` 0 waits for the calibration window of the main shaft, any other value starts at once.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace NPXI {

// Made by class name only (scripts, the host link): the program has no sender.
class CMsgNPXCalibrate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgNPXCalibrateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgNPXCalibrateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgNPXCalibrate(const CMsgNPXCalibrate& message) = 0;
    };

    CMsgNPXCalibrate() = default;

    // "Behavior".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgNPXCalibrateReceiver&>(receiver).onMsgNPXCalibrate(*this);
    }

    std::int32_t getBehavior() const { return m_behavior; }
    void setBehavior(std::int32_t value) { m_behavior = value; }

private:
    std::int32_t m_behavior{0};
};

}  // namespace NPXI
