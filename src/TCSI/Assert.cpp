#include "TCSI/Assert.h"

#include "TCSI/ITraceController.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace TCSI {

void reportPendingAssertions()
{
    ITraceController* controller = getTraceController();
    if (controller == nullptr) {
        return;
    }
    std::size_t skipped = 0;
    for (const OSSI::CPendingAssertion& entry : OSSI::takePendingAssertions(skipped)) {
        controller->assertionFailed(entry.threadId, entry.file, entry.line);
    }
    if (skipped != 0) {
        trace(Channel::SYM, kError, kDefault,
              std::to_string(skipped) + " more failed assertions before the trace controller existed are not shown");
    }
}

}  // namespace TCSI
