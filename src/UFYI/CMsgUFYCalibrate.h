// Recalibrates the upper feed; `Behavior` 0 waits for its shaft window.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UFYI {

// Made by class name only (scripts, the host link).
class CMsgUFYCalibrate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUFYCalibrateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUFYCalibrateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUFYCalibrate(const CMsgUFYCalibrate& message) = 0;
    };

    CMsgUFYCalibrate() = default;

    // "Behavior".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUFYCalibrateReceiver&>(receiver).onMsgUFYCalibrate(*this);
    }

    std::int32_t getBehavior() const { return m_behavior; }
    void setBehavior(std::int32_t value) { m_behavior = value; }

private:
    std::int32_t m_behavior{0};
};

}  // namespace UFYI
