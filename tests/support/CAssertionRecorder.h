// A test trace controller that installs itself for its lifetime and records every failed assertion; trace lines go to the console, log lines nowhere.
#pragma once

#include "support/CTestTraceController.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

// Constructed, it becomes the process-wide trace controller; destroyed, it
// gives the place back to the controller installed before it.
class CAssertionRecorder : public CTestTraceController {
public:
    CAssertionRecorder();
    ~CAssertionRecorder() override;
    CAssertionRecorder(const CAssertionRecorder&) = delete;
    CAssertionRecorder& operator=(const CAssertionRecorder&) = delete;

    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* fileName) override;
    MMU::CRcPtr<BTI::ITypedWriter> openLogLine() override;
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override;

    // How often the assertion of `file` at `line` failed.
    std::size_t count(const std::string& file, std::int32_t line);
    void clear() { clearAssertions(); }

private:
    TCSI::ITraceController* m_previous{nullptr};
};

}  // namespace testsupport
