// Mode changes while the runners' threads are held up after their steps, as on a machine whose processors are busy.
#include "StartupFixture.h"

#include "SYM/CSubSystemRunner.h"
#include "SYM/CSystemMGR.h"
#include "MMU/CUntypedMemPool.h"
#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"
#include "oxf/IOxfTraceObserver.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace {

using startuptest::CLifeCycleFixture;
using startuptest::CTestModeMaster;

// More subsystems than the step events' pools have blocks.
constexpr std::size_t kSubSystems = 12;
constexpr auto kWaitLimit = std::chrono::seconds(10);

// The pools that reported running low or empty.
std::mutex g_reportsMutex;
std::vector<std::string> g_poolReports;

void recordLow(const char* name, std::uint32_t /*freeCount*/)
{
    const std::lock_guard<std::mutex> lock(g_reportsMutex);
    g_poolReports.push_back(std::string("low ") + name);
}

void recordEmpty(const char* name)
{
    const std::lock_guard<std::mutex> lock(g_reportsMutex);
    g_poolReports.push_back(std::string("empty ") + name);
}

// While closed, holds every runner's thread that enters the state `heldState`: the step before it has completed
// and the system manager has heard of it, but the thread has not come back from the handling yet, as when the
// processor left it there for other work. Records the states the system manager enters.
class CRunnerThreadHolder final : public IOxfTraceObserver {
public:
    // With no `heldState`, only the threads that call `hold` are held.
    explicit CRunnerThreadHolder(const char* heldState) : m_heldState(heldState) { OXF::setTraceObserver(this); }
    ~CRunnerThreadHolder() override
    {
        open();
        OXF::setTraceObserver(nullptr);
    }

    void close()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        m_systemStates.clear();
    }
    void open()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = false;
        m_changed.notify_all();
    }
    // Waits until `count` threads are held and the system manager has entered `systemState`, calling `wake`
    // now and then meanwhile.
    bool awaitHeld(std::size_t count, const char* systemState, const std::function<void()>& wake)
    {
        const auto reached = [&] {
            return m_held == count &&
                   std::find(m_systemStates.begin(), m_systemStates.end(), systemState) != m_systemStates.end();
        };
        const auto end = std::chrono::steady_clock::now() + kWaitLimit;
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_changed.wait_for(lock, std::chrono::milliseconds(1), reached)) {
            if (std::chrono::steady_clock::now() >= end) {
                ADD_FAILURE() << m_held << " threads held; the system manager entered "
                              << ::testing::PrintToString(m_systemStates);
                return false;
            }
            lock.unlock();
            wake();
            lock.lock();
        }
        return true;
    }

    // Holds the calling thread while closed (a step that completes inside a state's entry holds there).
    void hold()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        holdLocked(lock);
    }

    void onStateEntered(const OMReactive& reactive, const OMState& state) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (dynamic_cast<const SYM::CSystemMGR*>(&reactive) != nullptr) {
            m_systemStates.emplace_back(state.getName());
            m_changed.notify_all();
            return;
        }
        if (m_heldState != nullptr && dynamic_cast<const SYM::CSubSystemRunner*>(&reactive) != nullptr &&
            std::strcmp(state.getName(), m_heldState) == 0) {
            holdLocked(lock);
        }
    }
    void onStateExited(const OMReactive& /*reactive*/, const OMState& /*state*/) override {}
    void onTransition(const OMReactive& /*reactive*/, const OMState& /*source*/, const OMState& /*target*/) override {}
    void onTimeout(const OMReactive& /*reactive*/, const OMState* /*state*/, std::uint32_t /*delayMs*/,
                   bool /*stale*/) override
    {
    }
    void onEventDropped(const OMReactive& /*reactive*/, const OMEvent& /*event*/, OMDropReason /*reason*/) override {}

private:
    void holdLocked(std::unique_lock<std::mutex>& lock)
    {
        if (!m_closed) {
            return;
        }
        ++m_held;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_closed; });
        --m_held;
        m_changed.notify_all();
    }

    const char* m_heldState;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed{false};
    std::size_t m_held{0};
    std::vector<std::string> m_systemStates;
};

struct SHeldStep {
    const char* name;
    // The runner's state after the step, in which its thread is held.
    const char* heldState;
    // The system manager's state once every runner has taken the step.
    const char* systemStateAfter;
};

void PrintTo(const SHeldStep& step, std::ostream* out)
{
    *out << step.name;
}

// Records the pools that report running low or empty.
class CHeldRunnerFixture : public CLifeCycleFixture {
protected:
    void SetUp() override
    {
        CLifeCycleFixture::SetUp();
        {
            const std::lock_guard<std::mutex> lock(g_reportsMutex);
            g_poolReports.clear();
        }
        MMU::CUntypedMemPool::setPoolLowCallback(&recordLow);
        MMU::CUntypedMemPool::setPoolEmptyCallback(&recordEmpty);
    }
    void TearDown() override
    {
        MMU::CUntypedMemPool::setPoolLowCallback(nullptr);
        MMU::CUntypedMemPool::setPoolEmptyCallback(nullptr);
        CLifeCycleFixture::TearDown();
    }
    // The mode master's last "runModeSet" entry.
    std::string lastRunModeSet() const
    {
        const std::vector<std::string> entries = m_journal.entries();
        const auto last = std::find_if(entries.rbegin(), entries.rend(), [](const std::string& entry) {
            return entry.rfind("master:runModeSet ", 0) == 0;
        });
        return last != entries.rend() ? *last : std::string();
    }
    static std::vector<std::string> poolReports()
    {
        const std::lock_guard<std::mutex> lock(g_reportsMutex);
        return g_poolReports;
    }
};

class HeldRunnerThreads : public CHeldRunnerFixture, public ::testing::WithParamInterface<SHeldStep> {};

class HeldRunnerThreadsAtShutDown : public CHeldRunnerFixture {};

// Each step's completion lets the system manager go on to the next runner at once, so every runner's thread may
// still be in the handling of its step when the last one has taken it: the changes go through, and no pool runs
// low (before, each held handling kept a block of the step event's pool of eight, and the ninth found it empty).
TEST_P(HeldRunnerThreads, changesWhileEveryRunnerIsHeldAfterItsStep_enterTheirModes_andNoPoolRunsLow)
{
    CTestModeMaster master(m_journal, SYMI::kRunModeSewing);
    add("S00").modeMaster = &master;
    for (std::size_t number = 1; number < kSubSystems; ++number) {
        add("S" + std::string(number < 10 ? "0" : "") + std::to_string(number));
    }
    boot();
    ASSERT_THAT(m_journal.entries(), ::testing::Contains("master:runModeSet Sewing"));

    // The system manager's thread serves other objects too, whose events wake it while a runner's thread, held
    // in its handling, has not yet woken it for the completion it posted.
    OMReactive neighbour(OMThread::getMainThread());
    neighbour.startBehavior();
    CRunnerThreadHolder holder(GetParam().heldState);
    const struct {
        std::int32_t runMode;
        std::int32_t subMode;
        const char* text;
    } changes[] = {
        {SYMI::kRunModeService, 14, "Service::InfoVersions"},
        {SYMI::kRunModeSewing, 0, "Sewing"},
        {SYMI::kRunModeSetup, 0, "Setup"},
        {SYMI::kRunModeSewing, 0, "Sewing"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.text);
        const std::size_t enteredBefore = m_journal.namesOf(std::string("enter ") + change.text).size();
        holder.close();
        SYMI::ISystemMGR::getInstance()->changeRunMode(change.runMode, change.subMode, &master);
        holder.awaitHeld(kSubSystems, GetParam().systemStateAfter, [&] { neighbour.gen(new OMEvent()); });
        holder.open();
        settle();
        EXPECT_EQ(lastRunModeSet(), std::string("master:runModeSet ") + change.text);
        EXPECT_EQ(m_journal.namesOf(std::string("enter ") + change.text).size() - enteredBefore, kSubSystems);
    }
    EXPECT_THAT(poolReports(), ::testing::IsEmpty());
    EXPECT_THAT(assertions(), ::testing::IsEmpty());
}

// The shut-down's first pass goes from runner to runner as soon as each has prepared, so every runner's thread may
// still be in that handling when the last one has prepared: the second pass terminates them all, and no pool runs
// low (before, each held handling kept a block of the terminate event's pool of eight).
TEST_F(HeldRunnerThreadsAtShutDown, everyRunnerHeldAfterPreparing_stillTerminates_andNoPoolRunsLow)
{
    CTestModeMaster master(m_journal, SYMI::kRunModeSewing);
    CRunnerThreadHolder holder(nullptr);
    std::vector<std::string> names;
    for (std::size_t number = 0; number < kSubSystems; ++number) {
        names.push_back("S" + std::string(number < 10 ? "0" : "") + std::to_string(number));
        startuptest::CTestSubSystem& subSystem = add(names.back());
        subSystem.afterPrepareTermination = [&holder] { holder.hold(); };
        if (number == 0) {
            subSystem.modeMaster = &master;
        }
    }
    boot();
    ASSERT_THAT(m_journal.entries(), ::testing::Contains("master:runModeSet Sewing"));

    OMReactive neighbour(OMThread::getMainThread());
    neighbour.startBehavior();
    holder.close();
    SYMI::ISystemMGR::getInstance()->terminate();
    holder.awaitHeld(kSubSystems, "Terminating", [&] { neighbour.gen(new OMEvent()); });
    holder.open();
    runUntilBye();

    std::reverse(names.begin(), names.end());
    EXPECT_EQ(m_journal.namesOf("prepareTermination"), names);
    EXPECT_EQ(m_journal.namesOf("terminate"), names);
    EXPECT_THAT(poolReports(), ::testing::IsEmpty());
    EXPECT_THAT(assertions(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Steps, HeldRunnerThreads,
                         ::testing::Values(SHeldStep{"PrepareModeChange", "ModeChangePrepared", "SettingRunMode"},
                                           SHeldStep{"EnterRunMode", "EnteringRunMode", "RunModeSet"}),
                         [](const ::testing::TestParamInfo<SHeldStep>& step) { return std::string(step.param.name); });

}  // namespace
