#include "OSSI/Assert.h"

#include "OSSI/IOSServiceMGR.h"
#include "oxf/OMOSFactory.h"

#include <atomic>

namespace {

std::atomic<OSSI::AssertionReporter> g_reporter{nullptr};

}  // namespace

void assertionFailed(const char* file, std::int32_t line)
{
    if (OSSI::AssertionReporter reporter = g_reporter.load()) {
        reporter(OMOSFactory::instance()->getCurrentThreadId(), file != nullptr ? file : "", line);
    }
    // Only the first failed assertion of the run reaches the abort handler;
    // every one is reported, and the caller goes on after its check.
    OSSI::callAbortHandlerOnce(0);
}

namespace OSSI {

void setAssertionReporter(AssertionReporter reporter)
{
    g_reporter.store(reporter);
}

}  // namespace OSSI
