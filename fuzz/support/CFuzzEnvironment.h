// What every fuzz target needs once: the OS services, and a trace controller that turns a failed assertion into a crash.
#pragma once

#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/ITraceController.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzzsupport {

// Outside input must never reach the assertion function, so the fuzzer
// reports every assertion as a crash. Trace lines are switched off: they
// only slow the run down.
class CFuzzEnvironment : public TCSI::ITraceController {
public:
    CFuzzEnvironment();

    // Made on first use, kept for the whole run.
    static CFuzzEnvironment& instance();

    void drain() override {}
    void getLogSnapshot(std::vector<TCSI::CLogEntry>& /*entries*/) override {}
    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* /*fileName*/) override { return {}; }
    MMU::CRcPtr<BTI::ITypedWriter> openLogLine() override { return {}; }
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override { return {}; }
    void getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis) override
    {
        seconds = 0;
        millis = 0;
    }
    bool isLogToFileEnabled() override { return false; }
    bool isMonitorConnected() override { return false; }
    void assertionFailed(std::uint32_t /*threadId*/, const char* file, std::int32_t line) override
    {
        std::fprintf(stderr, "assertion reached from input: %s:%d\n", file, static_cast<int>(line));
        std::abort();
    }
    void waitForThreadReport() override {}

private:
    OSSLinux::COSServiceMGR m_services;
};

}  // namespace fuzzsupport
