// What every fuzz target needs once: the OS services, and a trace controller that turns a failed assertion into a crash.
#pragma once

#include "support/CTestTraceController.h"

#include "OSSLinux/COSServiceMGR.h"

#include <atomic>
#include <cstdint>

namespace fuzzsupport {

// Outside input must never reach the assertion function, so the fuzzer
// reports every assertion as a crash. Trace lines are switched off: they
// only slow the run down.
class CFuzzEnvironment : public testsupport::CTestTraceController {
public:
    CFuzzEnvironment();

    // Made on first use, kept for the whole run.
    static CFuzzEnvironment& instance();

    // The environment, and the framework started on the manual clock (ended
    // when the process exits): what a harness with threads of its own needs first.
    static void startFrameworkOnManualClock();

    void assertionFailed(std::uint32_t threadId, const char* file, std::int32_t line) override;

    // From now on every channel writes its FatalError lines (and only those)
    // and such a line is a crash: the system manager's fatal state, a lost
    // message of a full queue, a pool that ran dry all write one.
    void failOnFatalErrorLines();

    // The harness ends the framework after the last input: what fails while
    // its threads stop is no finding of an input.
    void endOfRun() { m_ended.store(true); }
    bool hasEnded() const { return m_ended.load(); }

    bool isMonitorConnected() override { return m_failOnFatalErrorLines.load(); }
    // A record that aborts when it ends if it was a FatalError line.
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override;

private:
    OSSLinux::COSServiceMGR m_services;
    std::atomic<bool> m_failOnFatalErrorLines{false};
    std::atomic<bool> m_ended{false};
};

}  // namespace fuzzsupport
