#include "TCS/ControllerLines.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "BTI/ITypedWriter.h"

namespace TCS {

namespace {

thread_local bool t_showingAssertion = false;

}  // namespace

void getTimeSince(std::uint64_t startMicros, std::uint32_t& seconds, std::uint32_t& millis)
{
    std::uint64_t now = 0;
    OSSI::getTimeStamp(now);
    const std::uint64_t micros = now - startMicros;
    seconds = static_cast<std::uint32_t>(micros / 1'000'000);
    millis = static_cast<std::uint32_t>(micros % 1'000'000 / 1000);
}

void showAssertionLine(const char* file, std::int32_t line)
{
    if (t_showingAssertion) {
        return;
    }
    t_showingAssertion = true;
    TCSI::openTraceLine(TCSI::Channel::TCS, TCSI::kFatalError, TCSI::kDefault)
        ->writeText("Assertion failed! (")
        .writeText(file)
        .writeText(":")
        .writeLong(line)
        .writeText(")");
    t_showingAssertion = false;
}

}  // namespace TCS
