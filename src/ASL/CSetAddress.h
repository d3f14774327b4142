// Sets the foot's program-memory address for the next page fill or read.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CSetAddress : public CAcknowledgedCommand {
public:
    CSetAddress(CZRGReader& reader, CZRGWriter& writer)
        : CAcknowledgedCommand(reader, writer, "CSetAddress", 0x40, 1, 100, true)
    {
    }

    // Shared by every instance and read when a runner executes a command of
    // the class, not when it is added: set it on the regulator's thread while
    // no command of the class waits in a runner.
    static void setAddress(std::uint16_t address)
    {
        s_request[1] = static_cast<std::uint8_t>(address >> 8U);
        s_request[2] = static_cast<std::uint8_t>(address & 0xFFU);
    }

protected:
    std::span<const std::uint8_t> request() const override { return s_request; }

private:
    static inline std::array<std::uint8_t, 3> s_request{0x40, 0, 0};
};

}  // namespace ASL
