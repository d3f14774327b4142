// Test fixture of the parameter values and sets: OS services, and a recorder of assertions and trace lines.
#pragma once

#include "BTI/CByteArray.h"
#include "BTI/ITypedWriter.h"
#include "MMU/CGenericRcPtr.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CParameter.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/ITraceController.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace paramstest {

// One trace line as the controller received it.
struct STraceLine {
    std::uint32_t channelId{0};
    std::int32_t level{0};
    std::string text;
};

// Collects the texts of one trace record; hands the line over when the record ends.
class CLineWriter : public BTI::ITypedWriter {
public:
    explicit CLineWriter(std::vector<STraceLine>& lines) : m_lines(lines) {}
    ~CLineWriter() override { m_lines.push_back(m_line); }

    void flush() override {}
    std::int32_t getSize() const override { return static_cast<std::int32_t>(m_line.text.size()); }
    bool isGood() const override { return true; }
    ITypedWriter& writeUChar(std::uint8_t v) override
    {
        if (!m_levelSeen) {
            m_line.level = v;
            m_levelSeen = true;
        }
        return *this;
    }
    ITypedWriter& writeText(const char* v) override { return writeString(v != nullptr ? v : ""); }
    ITypedWriter& writeByteArray(const BTI::CByteArray& /*v*/) override { return *this; }
    ITypedWriter& writeUShort(std::uint16_t v) override { return append(std::to_string(v)); }
    ITypedWriter& writeULong(std::uint32_t v) override
    {
        if (!m_channelSeen) {
            m_line.channelId = v;
            m_channelSeen = true;
        }
        return *this;
    }
    ITypedWriter& writeString(const std::string& v) override { return append(v); }
    ITypedWriter& writeShort(std::int16_t v) override { return append(std::to_string(v)); }
    ITypedWriter& writeLong(std::int32_t v) override { return append(std::to_string(v)); }
    ITypedWriter& writeFloat(float v) override { return append(std::to_string(v)); }
    ITypedWriter& writeDouble(double v) override { return append(std::to_string(v)); }
    ITypedWriter& writeChar(char /*v*/) override { return *this; }
    std::int32_t writeRaw(const void* /*bytes*/, std::int32_t count) override { return count; }

private:
    ITypedWriter& append(const std::string& text)
    {
        m_line.text += text;
        return *this;
    }

    std::vector<STraceLine>& m_lines;
    STraceLine m_line;
    bool m_channelSeen{false};
    bool m_levelSeen{false};
};

// Stands in for the trace controller: records every failed assertion as
// (source, line) and every trace line with its channel.
class CTraceRecorder : public TCSI::ITraceController {
public:
    CTraceRecorder() : m_previous(TCSI::getTraceController()) { TCSI::setTraceController(this); }
    ~CTraceRecorder() override { TCSI::setTraceController(m_previous); }

    std::size_t countAssertions() const { return assertions.size(); }
    std::size_t countAssertions(const std::string& source) const
    {
        return static_cast<std::size_t>(std::count_if(assertions.begin(), assertions.end(),
                                                      [&](const auto& a) { return a.first == source; }));
    }
    // Lines on `channel` at `level` whose text contains `part`.
    std::size_t countLines(const TCSI::CTraceChannel& channel, std::int32_t level, const std::string& part) const
    {
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const STraceLine& line) {
            return line.channelId == channel.getId() && line.level == level &&
                   line.text.find(part) != std::string::npos;
        }));
    }
    std::size_t countErrors(const std::string& part) const
    {
        return countLines(TCSI::Channel::PARI, TCSI::kError, part);
    }

    void drain() override {}
    void getLogSnapshot(std::vector<TCSI::CLogEntry>& /*entries*/) override {}
    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* /*fileName*/) override { return {}; }
    MMU::CRcPtr<BTI::ITypedWriter> openLogLine() override { return {}; }
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override
    {
        return MMU::CRcPtr<BTI::ITypedWriter>(new CLineWriter(lines));
    }
    void getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis) override
    {
        seconds = 0;
        millis = 0;
    }
    bool isLogToFileEnabled() override { return false; }
    bool isMonitorConnected() override { return true; }
    void assertionFailed(std::uint32_t /*threadId*/, const char* file, std::int32_t line) override
    {
        assertions.emplace_back(file, line);
    }
    void waitForThreadReport() override {}

    std::vector<std::pair<std::string, std::int32_t>> assertions;
    std::vector<STraceLine> lines;

private:
    TCSI::ITraceController* m_previous{nullptr};
};

// The OS-service table and the recorder. Every test ends without failed
// assertions unless it says otherwise (`m_trace.assertions.clear()`).
class ParamsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(m_trace.assertions.empty()) << "first unexpected assertion: "
                                                << m_trace.assertions.front().first << " line "
                                                << m_trace.assertions.front().second;
    }

    // Takes the recorded assertions of `source` and answers how many there were.
    std::size_t takeAssertions(const std::string& source)
    {
        const std::size_t count = m_trace.countAssertions(source);
        std::erase_if(m_trace.assertions, [&](const auto& a) { return a.first == source; });
        return count;
    }

    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    CTraceRecorder m_trace;
};

// Records every change a parameter reports.
class CChangeRecorder : public PARI::CParameter::CParameterCB {
public:
    void onParameterChanged(PARI::CParameter& parameter) override { changes.push_back(parameter.getId()); }
    std::vector<std::uint16_t> changes;
};

}  // namespace paramstest
