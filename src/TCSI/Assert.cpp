#include "TCSI/Assert.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/ITraceController.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMOSFactory.h"

#include <mutex>
#include <string>
#include <vector>

namespace {

struct SPendingAssertion {
    std::uint32_t threadId;
    const char* file;
    std::int32_t line;
};

// Made on first use and never destroyed: assertions can fail during static
// initialisation and destruction.
struct SPendingList {
    std::mutex mutex;
    std::vector<SPendingAssertion> entries;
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
    if (pending.entries.size() < TCSI::kMaxPendingAssertions) {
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
    if (TCSI::ITraceController* controller = TCSI::getTraceController()) {
        controller->assertionFailed(threadId, file != nullptr ? file : "", line);
    } else {
        keepPending(threadId, file != nullptr ? file : "", line);
    }
    // Only the first failed assertion of the run reaches the abort handler;
    // every one is logged, and the caller goes on after its check.
    OSSI::callAbortHandlerOnce(0);
}

namespace TCSI {

void reportPendingAssertions()
{
    ITraceController* controller = getTraceController();
    if (controller == nullptr) {
        return;
    }
    std::vector<SPendingAssertion> entries;
    std::size_t skipped = 0;
    {
        SPendingList& pending = pendingList();
        std::lock_guard<std::mutex> guard(pending.mutex);
        entries.swap(pending.entries);
        skipped = pending.skipped;
        pending.skipped = 0;
    }
    for (const SPendingAssertion& entry : entries) {
        controller->assertionFailed(entry.threadId, entry.file, entry.line);
    }
    if (skipped != 0) {
        trace(Channel::SYM, kError, kDefault,
              std::to_string(skipped) + " more failed assertions before the trace controller existed are not shown");
    }
}

}  // namespace TCSI
