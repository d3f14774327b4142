#include "support/CFuzzEnvironment.h"

#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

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

}  // namespace fuzzsupport
