// Switches the basting magnet on (not 0) or off.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace NBCI {

// Made by class name only (scripts, the host link); nothing of this machine serves it.
class CMsgNBCSetBastingMagnet : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgNBCSetBastingMagnet() = default;

    // "BastingMagnetOn".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: nothing of the system listens to it.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    std::int32_t getBastingMagnetOn() const { return m_bastingMagnetOn; }
    void setBastingMagnetOn(std::int32_t value) { m_bastingMagnetOn = value; }

private:
    std::int32_t m_bastingMagnetOn{0};
};

}  // namespace NBCI
