// Test fixtures of the start-up: the framework on the manual clock with the OS services, the thread manager and a trace controller that records assertions.
#pragma once

#include "StdoutCapture.h"
#include "TestSubSystem.h"

#include "OSSLinux/COSServiceMGR.h"
#include "support/CAssertionRecorder.h"
#include "support/OxfFixture.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SYM {
class CSystemMGR;
}

namespace startuptest {

// The platform's OS services; they count the heap releases asked of them.
class CCountingServices : public OSSLinux::COSServiceMGR {
public:
    void releaseFreeHeap() override
    {
        ++m_heapReleases;
        OSSLinux::COSServiceMGR::releaseFreeHeap();
    }
    int getHeapReleases() const { return m_heapReleases.load(); }

private:
    std::atomic<int> m_heapReleases{0};
};

// The framework, the OS services, the thread manager and the recorder; the
// console is captured for the whole test.
class CFrameFixture : public OxfFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> assertions() const { return m_recorder->getAssertionTexts(); }
    // The texts of the console lines of channel "SYM" (after "> ").
    std::vector<std::string> symLines() const;

    std::unique_ptr<CStdoutCapture> m_console;
    std::unique_ptr<testsupport::CAssertionRecorder> m_recorder;
    CCountingServices* m_services{nullptr};
};

// A system manager with test subsystems; channel "SYM" at Info.
class CLifeCycleFixture : public CFrameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a test subsystem, gives it its thread and registers it.
    CTestSubSystem& add(const std::string& name);
    CTestSlot& slotOf(const std::string& name) { return *m_slots.at(name); }
    // `evSYMSubSystemsRegistered`, then every step that needs no time.
    void boot();
    void terminate();
    // Advances the clock in ticks until "*********** Bye ************" shows.
    void runUntilBye();
    bool isEnded() const;
    // The managers' names in the system manager's list order.
    std::vector<std::string> listOrder() const;

    CJournal m_journal;
    SYM::CSystemMGR* m_system{nullptr};
    std::map<std::string, std::unique_ptr<CTestSlot>> m_slots;
};

}  // namespace startuptest
