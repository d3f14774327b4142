// A trace controller of the element model tests that records every trace line with its channel and level, from any thread.
#pragma once

#include "support/CTestTraceController.h"

#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"
#include "OSSLinux/COSServiceMGR.h"

#include <memory>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace stitchmodeltest {

// One trace line: its channel, level and text.
struct SRecordedLine {
    std::uint32_t channelId{0};
    std::int32_t level{0};
    std::string text;
};

// Records trace lines (and, as every test controller, assertions) from any thread.
class CElementTraceRecorder : public testsupport::CTestTraceController {
public:
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override;
    bool isMonitorConnected() override { return true; }

    void addLine(SRecordedLine line);
    // Lines on `channel` at `level` that contain `part`.
    std::size_t countLines(const TCSI::CTraceChannel& channel, std::int32_t level, const std::string& part);
    // Error lines of the element model ("USP") that contain `part`.
    std::size_t countErrors(const std::string& part);
    std::vector<SRecordedLine> getLines();
    void clearLines();

private:
    std::mutex m_mutex;
    std::vector<SRecordedLine> m_lines;
};

}  // namespace stitchmodeltest

namespace stitchmodeltest {

// Installs a recorder as the trace controller for its lifetime, with the
// OS-service table that trace lines need.
class CInstalledTraceRecorder : public CElementTraceRecorder {
public:
    CInstalledTraceRecorder() : m_previous(TCSI::getTraceController()) { TCSI::setTraceController(this); }
    ~CInstalledTraceRecorder() override { TCSI::setTraceController(m_previous); }
    CInstalledTraceRecorder(const CInstalledTraceRecorder&) = delete;
    CInstalledTraceRecorder& operator=(const CInstalledTraceRecorder&) = delete;

private:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    TCSI::ITraceController* m_previous{nullptr};
};

}  // namespace stitchmodeltest
