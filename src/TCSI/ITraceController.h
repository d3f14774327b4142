// The trace controller as the rest of the system sees it.
#pragma once

#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <vector>

namespace BTI {
class ITypedWriter;
}

namespace TCSI {

class CLogEntry;

class ITraceController {
public:
    virtual ~ITraceController() = default;

    // Flushes the log to its file; waits up to 2000 ms for it.
    virtual void drain() = 0;
    // Fills `entries` with the log's entries; waits until that is done.
    virtual void getLogSnapshot(std::vector<CLogEntry>& entries) = 0;
    // The same, waiting at most `timeoutMs`: false, with `entries` empty,
    // when the controller did not answer in time (a late answer is dropped).
    virtual bool tryGetLogSnapshot(std::vector<CLogEntry>& entries, int /*timeoutMs*/)
    {
        getLogSnapshot(entries);
        return true;
    }
    // A line for the log-to-file service, destined for the text file `fileName`.
    virtual MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* fileName) = 0;
    // A writer whose records go into the log.
    virtual MMU::CRcPtr<BTI::ITypedWriter> openLogLine() = 0;
    // The writer that carries one trace record.
    virtual MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() = 0;
    // Time since the controller was created.
    virtual void getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis) = 0;
    virtual bool isLogToFileEnabled() = 0;
    // False: trace lines go to standard output.
    virtual bool isMonitorConnected() = 0;
    // Records a failed assertion of thread `threadId`.
    virtual void assertionFailed(std::uint32_t threadId, const char* file, std::int32_t line) = 0;
    // Waits up to 2000 ms for a thread report to the monitor (or for the
    // monitor to be found disconnected).
    virtual void waitForThreadReport() = 0;
};

}  // namespace TCSI
