/*
 * Writes the protocol's trace lines to one shared channel, which is created on first use.
 */
#include "SPDS/SpdTrace.h"

#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"

#include <string>

namespace SPDS {

TCSI::CTraceChannel& getSpdTraceChannel()
{
    static TCSI::CTraceChannel channel("SPD", TCSI::kWarning);
    return channel;
}

void traceSpd(std::int32_t level, std::string_view text, std::string_view detail)
{
    TCSI::CTraceChannel& channel = getSpdTraceChannel();
    // Tested before the line is put together, so a disabled level costs no string building.
    if (!TCSI::isTraceLevelEnabled(channel, level)) {
        return;
    }
    std::string line(text);
    line.append(detail);
    TCSI::trace(channel, level, TCSI::kDefault, line);
}

}  // namespace SPDS
