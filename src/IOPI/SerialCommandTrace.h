// The trace channel of the UART, I2C and stream script commands.
#pragma once

#include <cstdint>
#include <string>

namespace TCSI {
class CTraceChannel;
}

namespace IOPI {

// "CCmdIOPUartReadNumericValue", level Warning: the one channel these
// commands write their texts on, as they stand (no class-name prefix).
TCSI::CTraceChannel& serialCommandChannel();
void traceSerialCommand(std::int32_t level, const std::string& text);
bool isSerialCommandTraceEnabled(std::int32_t level);
// "0x%2x" of `byte` (two hex digits, space-padded).
std::string formatByte(std::uint8_t byte);

}  // namespace IOPI
