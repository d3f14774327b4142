#include "SERI/SerialTrace.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdint>
#include <string>

namespace SERI {

namespace {

void traceLine(std::int32_t level, std::string_view text, std::string_view detail)
{
    if (!TCSI::isTraceLevelEnabled(TCSI::Channel::SERI, level)) {
        return;
    }
    std::string line(text);
    line.append(detail);
    TCSI::trace(TCSI::Channel::SERI, level, TCSI::kDefault, line);
}

}  // namespace

void traceSerialError(std::string_view text, std::string_view detail)
{
    traceLine(TCSI::kError, text, detail);
}

void traceSerialWarning(std::string_view text, std::string_view detail)
{
    traceLine(TCSI::kWarning, text, detail);
}

}  // namespace SERI
