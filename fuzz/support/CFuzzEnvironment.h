// What every fuzz target needs once: the OS services, and a trace controller that turns a failed assertion into a crash.
#pragma once

#include "support/CTestTraceController.h"

#include "OSSLinux/COSServiceMGR.h"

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

    void assertionFailed(std::uint32_t threadId, const char* file, std::int32_t line) override;

private:
    OSSLinux::COSServiceMGR m_services;
};

}  // namespace fuzzsupport
