// A trace controller for tests: trace lines go to the console, failed assertions are recorded from any thread.
#pragma once

#include "TCSI/ITraceController.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Install it with `TCSI::setTraceController`. A test that wants the trace
// lines themselves derives from it and overrides `openTraceDestination`.
class CTestTraceController : public TCSI::ITraceController {
public:
    // The source file and line of one failed assertion.
    using SAssertion = std::pair<std::string, std::int32_t>;

    void drain() override {}
    void getLogSnapshot(std::vector<TCSI::CLogEntry>& /*entries*/) override {}
    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* /*fileName*/) override { return {}; }
    MMU::CRcPtr<BTI::ITypedWriter> openLogLine() override { return {}; }
    // None: trace lines go to standard output.
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override { return {}; }
    void getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis) override;
    bool isLogToFileEnabled() override { return false; }
    bool isMonitorConnected() override { return false; }
    void assertionFailed(std::uint32_t threadId, const char* file, std::int32_t line) override;
    void waitForThreadReport() override {}

    std::vector<SAssertion> getAssertions();
    // Answers the recorded assertions and forgets them.
    std::vector<SAssertion> takeAssertions();
    // Forgets the recorded assertions of `source` and answers how many there were.
    std::size_t takeAssertionsOf(const std::string& source);
    void clearAssertions();
    // The recorded assertions as "file:line"; the second forgets them.
    std::vector<std::string> getAssertionTexts();
    std::vector<std::string> takeAssertionTexts();

private:
    std::mutex m_mutex;
    std::vector<SAssertion> m_assertions;
};

}  // namespace testsupport
