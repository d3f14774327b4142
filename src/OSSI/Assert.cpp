#include "OSSI/Assert.h"

#include "OSSI/IOSServiceMGR.h"
#include "oxf/OMOSFactory.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<OSSI::AssertionReporter> g_reporter{nullptr};

// Made on first use and never destroyed: assertions can fail during static
// initialisation and destruction.
struct SPendingList {
    std::mutex mutex;
    std::vector<OSSI::CPendingAssertion> entries;
    std::size_t skipped{0};
};

SPendingList& pendingList()
{
    static auto* list = new SPendingList();
    return *list;
}

void keepPending(std::uint32_t threadId, const char* file, std::int32_t line)
{
    SPendingList& pending = pendingList();
    std::lock_guard<std::mutex> guard(pending.mutex);
    if (pending.entries.size() < OSSI::kMaxPendingAssertions) {
        pending.entries.push_back({threadId, file, line});
    } else {
        ++pending.skipped;
    }
}

}  // namespace

void assertionFailed(const char* file, std::int32_t line)
{
    const std::uint32_t threadId = OMOSFactory::instance()->getCurrentThreadId();
    // `file` is static text of the checking class, so it can be kept.
    const char* name = file != nullptr ? file : "";
    const OSSI::AssertionReporter reporter = g_reporter.load();
    if (reporter == nullptr || !reporter(threadId, name, line)) {
        keepPending(threadId, name, line);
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

std::vector<CPendingAssertion> takePendingAssertions(std::size_t& skipped)
{
    SPendingList& pending = pendingList();
    std::lock_guard<std::mutex> guard(pending.mutex);
    std::vector<CPendingAssertion> entries;
    entries.swap(pending.entries);
    skipped = pending.skipped;
    pending.skipped = 0;
    return entries;
}

}  // namespace OSSI
