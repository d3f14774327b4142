// Recalibrates the fabric feed X; `Behavior` 0 waits for its shaft window.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace FFXI {

// Made by class name only (scripts, the host link).
class CMsgFFXCalibrate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgFFXCalibrate() = default;

    // "Behavior".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: nothing of the system listens to it.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    std::int32_t getBehavior() const { return m_behavior; }
    void setBehavior(std::int32_t value) { m_behavior = value; }

private:
    std::int32_t m_behavior{0};
};

}  // namespace FFXI
