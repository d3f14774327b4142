// Switches the foot's LED.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CSetLed : public CAcknowledgedCommand {
public:
    CSetLed(CZRGReader& reader, CZRGWriter& writer) : CAcknowledgedCommand(reader, writer, "CSetLed", 0x6C, 1, 100) {}

    // Shared by every instance and read when a runner executes a command of
    // the class, not when it is added: set it on the regulator's thread while
    // no command of the class waits in a runner.
    static void setLed(bool on) { s_request[1] = on ? 1 : 0; }

protected:
    std::span<const std::uint8_t> request() const override { return s_request; }

private:
    static inline std::array<std::uint8_t, 2> s_request{0x6C, 0};
};

}  // namespace ASL
