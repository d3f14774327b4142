// Switches the upper-feed stepper's current off (not 0) or on again (0).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace UFYI {

// Made by class name only (scripts, the host link).
class CMsgUFYSetCurrent : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUFYSetCurrentReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUFYSetCurrentReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUFYSetCurrent(const CMsgUFYSetCurrent& message) = 0;
    };

    CMsgUFYSetCurrent() = default;

    // "CurrentSetting".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUFYSetCurrentReceiver&>(receiver).onMsgUFYSetCurrent(*this);
    }

    std::int32_t getCurrentSetting() const { return m_currentSetting; }
    void setCurrentSetting(std::int32_t value) { m_currentSetting = value; }

private:
    std::int32_t m_currentSetting{0};
};

}  // namespace UFYI
