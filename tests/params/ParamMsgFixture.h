// Fixture of the parameter message tests: framework on the manual clock, owner threads, message delivery and a thread-safe trace recorder.
#pragma once

#include "support/OxfFixture.h"

#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/ITraceController.h"
#include "THMI/IThreadOwner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class OMThread;

namespace paramstest {

// One trace line: its channel, level and text.
struct SRecordedLine {
    std::uint32_t channelId{0};
    std::int32_t level{0};
    std::string text;
};

// Records assertions and trace lines from any thread.
class CLockedTraceRecorder : public TCSI::ITraceController {
public:
    void drain() override {}
    void getLogSnapshot(std::vector<TCSI::CLogEntry>& /*entries*/) override {}
    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* /*fileName*/) override { return {}; }
    MMU::CRcPtr<BTI::ITypedWriter> openLogLine() override { return {}; }
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override;
    void getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis) override
    {
        seconds = 0;
        millis = 0;
    }
    bool isLogToFileEnabled() override { return false; }
    bool isMonitorConnected() override { return true; }
    void assertionFailed(std::uint32_t threadId, const char* file, std::int32_t line) override;
    void waitForThreadReport() override {}

    void addLine(SRecordedLine line);
    std::vector<std::pair<std::string, std::int32_t>> takeAssertions();
    // Lines on `channel` at `level` that contain `part`.
    std::size_t countLines(const TCSI::CTraceChannel& channel, std::int32_t level, const std::string& part);
    std::vector<SRecordedLine> getLines();
    void clearLines();

private:
    std::mutex m_mutex;
    std::vector<std::pair<std::string, std::int32_t>> m_assertions;
    std::vector<SRecordedLine> m_lines;
};

class CTestOwner : public THMI::IThreadOwner {
public:
    CTestOwner(std::string name, std::uint32_t priority) : m_name(std::move(name)), m_priority(priority) {}
    const char* getName() const override { return m_name.c_str(); }
    std::uint32_t getDefaultPriority() const override { return m_priority; }

private:
    std::string m_name;
    std::uint32_t m_priority{0};
};

// Each test gets a fresh framework (manual clock), the OS services, a thread
// manager, message delivery switched on and an empty current-value table.
// Receivers are made on owner threads (`makeOn`). Every test ends without
// failed assertions unless it takes them (`takeAssertions`).
class ParamMsgFixture : public OxfFixture {
protected:
    ParamMsgFixture();
    ~ParamMsgFixture() override;

    void SetUp() override;
    void TearDown() override;

    OMThread* makeOwnerThread(const std::string& name, std::uint32_t priority = 15);
    // Runs `work` on `thread` and waits until every thread is idle.
    void runOn(OMThread* thread, std::function<void()> work);
    // Queues `work` on `thread` without waiting.
    void postTo(OMThread* thread, std::function<void()> work);

    template <typename T, typename... Args>
    std::unique_ptr<T> makeOn(OMThread* thread, Args&&... args)
    {
        std::unique_ptr<T> made;
        runOn(thread, [&] { made = std::make_unique<T>(std::forward<Args>(args)...); });
        return made;
    }
    // Destroys `object` on `thread` (receivers are destroyed on their thread).
    template <typename T>
    void destroyOn(OMThread* thread, std::unique_ptr<T>& object)
    {
        runOn(thread, [&] { object.reset(); });
    }

    std::size_t countErrors(const std::string& part);
    std::size_t takeAssertions(const std::string& source);

    CLockedTraceRecorder m_trace;

private:
    class CRunner;

    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    std::vector<std::unique_ptr<CTestOwner>> m_owners;
    std::vector<std::unique_ptr<CRunner>> m_runners;
};

}  // namespace paramstest
