// Fixture of the parameter message tests: framework on the manual clock, owner threads, message delivery and a thread-safe trace recorder.
#pragma once

#include "support/CTestTraceController.h"
#include "support/MessageThreadsFixture.h"

#include "TCSI/CTraceChannel.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace paramstest {

// One trace line: its channel, level and text.
struct SRecordedLine {
    std::uint32_t channelId{0};
    std::int32_t level{0};
    std::string text;
};

// Records trace lines (and, as every test controller, assertions) from any thread.
class CLockedTraceRecorder : public testsupport::CTestTraceController {
public:
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override;
    bool isMonitorConnected() override { return true; }

    void addLine(SRecordedLine line);
    // Lines on `channel` at `level` that contain `part`.
    std::size_t countLines(const TCSI::CTraceChannel& channel, std::int32_t level, const std::string& part);
    std::vector<SRecordedLine> getLines();
    void clearLines();

private:
    std::mutex m_mutex;
    std::vector<SRecordedLine> m_lines;
};

// The shared message-thread fixture with the trace recorder and an empty
// current-value table. Every test ends without failed assertions unless it
// takes them (`takeAssertions`).
class ParamMsgFixture : public testsupport::MessageThreadsFixture {
protected:
    ParamMsgFixture();
    ~ParamMsgFixture() override;

    void SetUp() override;
    void TearDown() override;

    std::size_t countErrors(const std::string& part);
    std::size_t takeAssertions(const std::string& source);

    CLockedTraceRecorder m_trace;
};

}  // namespace paramstest
