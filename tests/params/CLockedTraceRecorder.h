// A trace controller of the tests that records every trace line with its channel and level, from any thread.
#pragma once

#include "support/CTestTraceController.h"

#include "TCSI/CTraceChannel.h"
#include "TCSI/ModuleChannels.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace paramstest {

// One trace line: its channel, level, kind and text.
struct SRecordedLine {
    std::uint32_t channelId{0};
    std::int32_t level{0};
    std::string text;
    std::int32_t kind{0};
};

// Records trace lines (and, as every test controller, assertions) from any thread.
class CLockedTraceRecorder : public testsupport::CTestTraceController {
public:
    // `errorChannel`: the channel whose Error lines `countErrors` counts.
    explicit CLockedTraceRecorder(const TCSI::CTraceChannel& errorChannel = TCSI::Channel::PARI)
        : m_errorChannel(errorChannel)
    {
    }

    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override;
    bool isMonitorConnected() override { return true; }

    void addLine(SRecordedLine line);
    // Lines on `channel` at `level` that contain `part`.
    std::size_t countLines(const TCSI::CTraceChannel& channel, std::int32_t level, const std::string& part);
    // Error lines on the error channel (the parameters' "PARI" unless given) that contain `part`.
    std::size_t countErrors(const std::string& part);
    std::vector<SRecordedLine> getLines();
    void clearLines();

private:
    const TCSI::CTraceChannel& m_errorChannel;
    std::mutex m_mutex;
    std::vector<SRecordedLine> m_lines;
};

}  // namespace paramstest
