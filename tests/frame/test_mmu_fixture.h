// Test fixture of the pools, counted pointers and basic types: the OS-service table and a recorder of failed assertions.
#pragma once

#include "MMU/CGenericRcPtr.h"
#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/ITraceController.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace frametest {

// Stands in for the trace controller so that a test sees every failed
// assertion as (source, line).
class CAssertionRecorder : public TCSI::ITraceController {
public:
    CAssertionRecorder() : m_previous(TCSI::getTraceController()) { TCSI::setTraceController(this); }
    ~CAssertionRecorder() override { TCSI::setTraceController(m_previous); }

    std::vector<std::pair<std::string, std::int32_t>> getAssertions()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_assertions;
    }
    std::size_t count(const std::string& file, std::int32_t line)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return static_cast<std::size_t>(
            std::count(m_assertions.begin(), m_assertions.end(), std::make_pair(file, line)));
    }
    void clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_assertions.clear();
    }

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
        std::lock_guard<std::mutex> guard(m_lock);
        m_assertions.emplace_back(file, line);
    }
    void waitForThreadReport() override {}

private:
    TCSI::ITraceController* m_previous{nullptr};
    std::mutex m_lock;
    std::vector<std::pair<std::string, std::int32_t>> m_assertions;
};

// The OS-service table filled by the Linux manager, and the recorder.
class FrameFixture : public ::testing::Test {
protected:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    CAssertionRecorder m_assertions;
};

}  // namespace frametest
