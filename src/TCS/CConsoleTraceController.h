// A trace controller without monitor or log: every trace line goes to standard output.
#pragma once

#include "TCSI/ITraceController.h"

#include <cstdint>
#include <vector>

namespace TCS {

// Used until a monitor and a log exist (and by tests): `isMonitorConnected`
// is false, so `TCSI::openTraceLine` writes console lines; there is no log,
// so log lines are discarded and the waits return at once.
class CConsoleTraceController : public TCSI::ITraceController {
public:
    CConsoleTraceController();
    ~CConsoleTraceController() override = default;

    void drain() override {}
    void getLogSnapshot(std::vector<TCSI::CLogEntry>& entries) override;
    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* fileName) override;
    MMU::CRcPtr<BTI::ITypedWriter> openLogLine() override;
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override;
    void getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis) override;
    bool isLogToFileEnabled() override { return false; }
    bool isMonitorConnected() override { return false; }
    // A console line on "TCS" at FatalError: "Assertion failed! (file:line)".
    // A report made on the same thread while it writes one (an assertion on
    // the way to the console) is dropped; other threads' reports are not.
    void assertionFailed(std::uint32_t threadId, const char* file, std::int32_t line) override;
    void waitForThreadReport() override {}

private:
    std::uint64_t m_start{0};
};

}  // namespace TCS
