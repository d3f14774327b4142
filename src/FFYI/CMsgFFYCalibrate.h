// Recalibrates the fabric feed and returns it to its target; `Behavior` 0 waits for the calibration window of the main shaft.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace FFYI {

class CMsgFFYCalibrate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgFFYCalibrateSender : public MSGI::IMsgSender {
    public:
        CMsgFFYCalibrateSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgFFYCalibrate(std::int32_t behavior);
    };

    class CMsgFFYCalibrateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgFFYCalibrateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgFFYCalibrate(const CMsgFFYCalibrate& message) = 0;
    };

    CMsgFFYCalibrate() = default;

    // "Behavior".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgFFYCalibrateReceiver&>(receiver).onMsgFFYCalibrate(*this);
    }

    std::int32_t getBehavior() const { return m_behavior; }
    void setBehavior(std::int32_t value) { m_behavior = value; }

private:
    std::int32_t m_behavior{0};
};

}  // namespace FFYI
