// Switches the needle-swing stepper's current off (not 0) or on again (0), which recalibrates it.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace NPXI {

// Made by class name only (scripts, the host link): the program has no sender.
class CMsgNPXSetCurrent : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgNPXSetCurrentReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgNPXSetCurrentReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgNPXSetCurrent(const CMsgNPXSetCurrent& message) = 0;
    };

    CMsgNPXSetCurrent() = default;

    // "CurrentSetting".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgNPXSetCurrentReceiver&>(receiver).onMsgNPXSetCurrent(*this);
    }

    std::int32_t getCurrentSetting() const { return m_currentSetting; }
    void setCurrentSetting(std::int32_t value) { m_currentSetting = value; }

private:
    std::int32_t m_currentSetting{0};
};

}  // namespace NPXI
