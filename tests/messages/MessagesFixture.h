// Fixture of the message tests: framework on the manual clock, OS services, thread manager, owner threads and trace capture.
#pragma once

#include "support/OxfFixture.h"

#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/ITraceController.h"
#include "THMI/IThreadOwner.h"
#include "oxf/OMOSFactory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class OMThread;

namespace msgtest {

// Records failed assertions; trace lines go to the console (standard output).
class CRecordingController : public TCSI::ITraceController {
public:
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
    void assertionFailed(std::uint32_t threadId, const char* file, std::int32_t line) override;
    void waitForThreadReport() override {}

    std::vector<std::pair<std::string, std::int32_t>> getAssertions();
    void clear();

private:
    std::mutex m_mutex;
    std::vector<std::pair<std::string, std::int32_t>> m_assertions;
};

// A thread owner with a name and an owner priority (0 most urgent to 30).
class CTestOwner : public THMI::IThreadOwner {
public:
    CTestOwner(std::string name, std::uint32_t priority) : m_name(std::move(name)), m_priority(priority) {}
    const char* getName() const override { return m_name.c_str(); }
    std::uint32_t getDefaultPriority() const override { return m_priority; }

private:
    std::string m_name;
    std::uint32_t m_priority{0};
};

// Collects the console lines written while it lives (at most one at a time).
class CConsoleCapture {
public:
    CConsoleCapture();
    ~CConsoleCapture();
    // Ends the capture and answers its lines.
    std::vector<std::string> takeLines();

private:
    bool m_active{false};
};

// Counts the lines that contain `text`.
std::size_t countContaining(const std::vector<std::string>& lines, const std::string& text);

// Each test gets a fresh framework (manual clock), the OS services, a
// thread manager and a clean message delivery, switched on unless a test
// resets it. Message receivers are made and destroyed on owner threads
// through `runOn`.
class MessagesFixture : public OxfFixture {
protected:
    MessagesFixture();
    ~MessagesFixture() override;

    void SetUp() override;
    void TearDown() override;

    // A framework thread of an owner registered with the thread manager.
    OMThread* makeOwnerThread(const std::string& name, std::uint32_t priority);
    // Runs `work` on `thread` and waits until every thread is idle.
    void runOn(OMThread* thread, std::function<void()> work);
    // Queues `work` on `thread` without waiting (for work that blocks).
    void postTo(OMThread* thread, std::function<void()> work);
    // A framework event flag (a thread waiting on it counts as idle).
    OMOSEventFlag& makeFlag();

    // Constructs a T on `thread` (receivers bind to their constructing
    // thread). Destroying it later on the test thread is safe once the
    // threads are idle.
    template <typename T, typename... Args>
    std::unique_ptr<T> makeOn(OMThread* thread, Args&&... args)
    {
        std::unique_ptr<T> made;
        runOn(thread, [&] { made = std::make_unique<T>(std::forward<Args>(args)...); });
        return made;
    }

    std::vector<std::pair<std::string, std::int32_t>> assertions() { return m_controller.getAssertions(); }
    void clearAssertions() { m_controller.clear(); }

private:
    class CRunner;

    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    CRecordingController m_controller;
    std::vector<std::unique_ptr<CTestOwner>> m_owners;
    std::vector<std::unique_ptr<CRunner>> m_runners;
    std::vector<std::unique_ptr<OMOSEventFlag>> m_flags;
};

}  // namespace msgtest
