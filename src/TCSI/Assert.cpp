#include "TCSI/Assert.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/ITraceController.h"
#include "TCSI/Trace.h"
#include "oxf/OMOSFactory.h"

void assertionFailed(const char* file, std::int32_t line)
{
    const std::uint32_t threadId = OMOSFactory::instance()->getCurrentThreadId();
    if (TCSI::ITraceController* controller = TCSI::getTraceController()) {
        controller->assertionFailed(threadId, file != nullptr ? file : "", line);
    }
    // Only the first failed assertion of the run reaches the abort handler;
    // every one is logged, and the caller goes on after its check.
    OSSI::callAbortHandlerOnce(0);
}
