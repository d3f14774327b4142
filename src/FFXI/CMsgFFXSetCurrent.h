// Switches the fabric-feed X stepper's current off (not 0) or on again (0).
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace FFXI {

// Made by class name only (scripts, the host link).
class CMsgFFXSetCurrent : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgFFXSetCurrent() = default;

    // "CurrentSetting".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: nothing of the system listens to it.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    std::int32_t getCurrentSetting() const { return m_currentSetting; }
    void setCurrentSetting(std::int32_t value) { m_currentSetting = value; }

private:
    std::int32_t m_currentSetting{0};
};

}  // namespace FFXI
