#include "support/CFuzzEnvironment.h"

#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

CFuzzEnvironment::CFuzzEnvironment()
{
    TCSI::setTraceController(this);
    TCSI::CTraceChannelRegistry::setAllTraceLevels(TCSI::kTraceOff);
}

CFuzzEnvironment& CFuzzEnvironment::instance()
{
    static CFuzzEnvironment environment;
    return environment;
}

void CFuzzEnvironment::assertionFailed(std::uint32_t /*threadId*/, const char* file, std::int32_t line)
{
    std::fprintf(stderr, "assertion reached from input: %s:%d\n", file, static_cast<int>(line));
    std::abort();
}

}  // namespace fuzzsupport
