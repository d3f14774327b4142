// The line settings of a UART point.
#pragma once

#include <cstdint>

namespace IOPI {

// Only the baud rate is set by any caller in this system.
struct UartSettings {
    std::int32_t baudRate{9600};
    std::int32_t dataBits{8};
    std::uint16_t stopBits{0};
    std::uint8_t parity{0};
    std::int32_t flowControl{0};
    std::int32_t timeoutMs{0};
};

}  // namespace IOPI
