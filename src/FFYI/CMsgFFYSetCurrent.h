// Switches the fabric-feed stepper's current off (not 0) or on again (0), which recalibrates it.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace FFYI {

// Made by class name only (scripts, the host link).
class CMsgFFYSetCurrent : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgFFYSetCurrentReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgFFYSetCurrentReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgFFYSetCurrent(const CMsgFFYSetCurrent& message) = 0;
    };

    CMsgFFYSetCurrent() = default;

    // "CurrentSetting".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgFFYSetCurrentReceiver&>(receiver).onMsgFFYSetCurrent(*this);
    }

    std::int32_t getCurrentSetting() const { return m_currentSetting; }
    void setCurrentSetting(std::int32_t value) { m_currentSetting = value; }

private:
    std::int32_t m_currentSetting{0};
};

}  // namespace FFYI
