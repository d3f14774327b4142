#include "IOPI/SerialCommandTrace.h"

#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cstdio>

namespace IOPI {

namespace {
TCSI::CTraceChannel g_channel("CCmdIOPUartReadNumericValue", TCSI::kWarning);
}  // namespace

TCSI::CTraceChannel& serialCommandChannel()
{
    return g_channel;
}

void traceSerialCommand(std::int32_t level, const std::string& text)
{
    TCSI::trace(g_channel, level, TCSI::kDefault, text);
}

bool isSerialCommandTraceEnabled(std::int32_t level)
{
    return TCSI::isTraceLevelEnabled(g_channel, level);
}

std::string formatByte(std::uint8_t byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%2x", static_cast<unsigned>(byte));
    return text;
}

}  // namespace IOPI
