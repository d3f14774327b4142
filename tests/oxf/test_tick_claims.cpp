// The tick served by the threads that wait for it, on the real clock: a
// thread waiting for its own time-out calls the tick itself, the tick's
// thread still serves the entries of threads that do not wait that way, and a
// tick called late says how late.
#include "OxfTestMachine.h"

#include "oxf/IOxfTickTimerFactory.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Makes the framework's tick with a demand query, as the program's factory
// does, and notes for every tick the framework thread that called it (null:
// the tick's own thread) and how late it was called.
class ServedTickFactory : public IOxfTickTimerFactory {
public:
    struct STick {
        const OMThread* caller;
        std::uint64_t lateMicros;
        Clock::time_point calledAt;
    };

    IOxfTickTimer* createTimer(std::uint32_t tickMs, IOxfTickTimer::Callback tick, void* timerManager) override
    {
        m_tick = tick;
        m_manager = timerManager;
        return OMOSFactory::instance()->createOMOSTickTimer(tickMs, &ServedTickFactory::onTick, this,
                                                            &ServedTickFactory::onDemand);
    }
    IOxfTickTimer* createTimer(std::uint32_t /*tickMs*/) override { return nullptr; }

    std::vector<STick> takeTicks()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<STick> ticks;
        ticks.swap(m_ticks);
        return ticks;
    }

private:
    static void onTick(void* self)
    {
        auto* factory = static_cast<ServedTickFactory*>(self);
        {
            std::lock_guard<std::mutex> lock(factory->m_mutex);
            factory->m_ticks.push_back({OMThread::getCurrentThread(), IOxfTickTimer::lateMicros(), Clock::now()});
        }
        factory->m_tick(factory->m_manager);
    }
    static std::uint64_t onDemand(void* self, const IOxfTickTimer::Filter* filter)
    {
        return oxfTicksUntilDue(static_cast<ServedTickFactory*>(self)->m_manager, filter);
    }

    IOxfTickTimer::Callback m_tick{nullptr};
    void* m_manager{nullptr};
    std::mutex m_mutex;
    std::vector<STick> m_ticks;
};

// A thread with a loop of its own: it waits for events without serving the tick.
class OwnLoopThread : public OMThread {
public:
    OwnLoopThread() : OMThread("OwnLoop", 10, 0, 64, OMThreadOptions{.deferStart = true}) { start(); }
    ~OwnLoopThread() override { stop(); }

protected:
    void execute() override
    {
        while (!isStopping()) {
            dispatchOne(-1);
        }
    }
};

// A state that notes when it is entered.
class StampedState : public TestState {
public:
    using TestState::TestState;

    void enter() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_entries.push_back(Clock::now());
        }
        TestState::enter();
    }
    std::vector<Clock::time_point> entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Clock::time_point> m_entries;
};

// Counts its time-outs; each schedules the next (`periodMs`, 0: none). An
// `evDelay` keeps its thread busy for `busyMs`.
class PeriodicMachine : public TestMachine {
public:
    PeriodicMachine(OMThread* thread, std::uint32_t periodMs) : TestMachine(thread), m_periodMs(periodMs)
    {
        m_run.act(evDelay, [this](const OMEvent&) { std::this_thread::sleep_for(std::chrono::milliseconds(busyMs)); });
        m_run.timeoutOnEntry(periodMs, &m_run);
        getRootState().setDefault(m_run);
    }
    ~PeriodicMachine() override { stopDispatching(); }

    // Milliseconds from `since` to the first time-out taken after it (-1: none within 5 s).
    long long firstTimeoutAfter(Clock::time_point since)
    {
        const Clock::time_point limit = Clock::now() + 5s;
        const std::size_t before = countTimeouts();
        while (countTimeouts() == before) {
            if (Clock::now() > limit) {
                return -1;
            }
            std::this_thread::sleep_for(1ms);
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
    }
    std::size_t countTimeouts() const
    {
        const std::vector<std::string> lines = recorder.lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("T:", 0) == 0; }));
    }

    // When the machine started and took each of its time-outs since.
    std::vector<Clock::time_point> entries() const { return m_run.entries(); }

    std::atomic<int> busyMs{0};

private:
    std::uint32_t m_periodMs;
    StampedState m_run{getRootState(), "Run", recorder};
};

class OxfServedTick : public ::testing::Test {
protected:
    void SetUp() override
    {
        OMClock::useReal();
        OXF::setTickTimerFactory(&m_factory);
        ASSERT_TRUE(OXF::initialize(10, 100, true));
        OXF::start(true);
    }
    void TearDown() override
    {
        OXF::end();
        OXF::setTickTimerFactory(nullptr);
        OMClock::useManual();
    }

    ServedTickFactory m_factory;
};

TEST_F(OxfServedTick, aThreadWaitingForItsOwnTimeOut_callsTheTickItself)
{
    OMThread worker("Worker", 10, 0, 64);
    PeriodicMachine machine(&worker, 30);
    machine.startBehavior();
    for (int settled = 0; settled < 3; ++settled) {
        ASSERT_GE(machine.firstTimeoutAfter(Clock::now()), 0);
    }
    m_factory.takeTicks();
    // Ten periods: the worker sleeps to each of its time-outs and calls the
    // ticks passed on its way back to the wait.
    const std::size_t before = machine.countTimeouts();
    std::this_thread::sleep_for(300ms);
    const std::vector<ServedTickFactory::STick> ticks = m_factory.takeTicks();
    EXPECT_GE(machine.countTimeouts() - before, 5U);
    const auto byTickThread = std::count_if(
        ticks.begin(), ticks.end(), [](const ServedTickFactory::STick& tick) { return tick.caller == nullptr; });
    const auto byWorker = std::count_if(ticks.begin(), ticks.end(),
                                        [&](const ServedTickFactory::STick& tick) { return tick.caller == &worker; });
    EXPECT_GE(byWorker, 20) << "the worker did not call the ticks of its time-outs";
    // At most the tick thread's look of every fifty ticks, and one at the start of the window.
    EXPECT_LE(byTickThread, 2) << "the tick's thread woke for time-outs that their thread serves";
    machine.stopDispatching();
}

TEST_F(OxfServedTick, aThreadWithALoopOfItsOwn_isServedOnTimeByTheTicksThread_besideAClaimFarAhead)
{
    OMThread worker("Worker", 10, 0, 64);
    PeriodicMachine farAhead(&worker, 3000);
    farAhead.startBehavior();
    OwnLoopThread ownLoop;
    PeriodicMachine near(&ownLoop, 30);
    const Clock::time_point started = Clock::now();
    near.startBehavior();
    const long long first = near.firstTimeoutAfter(started);
    ASSERT_GE(first, 0);
    // The tick's thread looks at least every half second on its own; the
    // time-out comes at its tick.
    EXPECT_LT(first, 300) << "the time-out waited for the tick's next look";
    farAhead.stopDispatching();
    near.stopDispatching();
}

TEST_F(OxfServedTick, aBusyThreadsTimeOut_comesWhenItIsFree_andItsTickTellsHowLateItIs)
{
    OMThread worker("Worker", 10, 0, 64);
    PeriodicMachine machine(&worker, 50);
    machine.busyMs = 250;
    machine.startBehavior();
    // Waiting for the time-out 50 ms ahead, the thread is given 250 ms of work.
    ASSERT_GE(machine.firstTimeoutAfter(Clock::now()), 0);
    std::this_thread::sleep_for(5ms);
    m_factory.takeTicks();
    const Clock::time_point busy = Clock::now();
    machine.gen(new OMEvent(evDelay));
    const long long first = machine.firstTimeoutAfter(busy);
    ASSERT_GE(first, 0);
    EXPECT_GE(first, 240) << "the time-out was taken while its thread was busy";
    EXPECT_LT(first, 1000) << "the busy thread's time-out was not called when it was free";
    // Nobody called the ticks of the busy time on time: the tick's thread
    // rests while the busy thread holds its claim, and looks on its own at
    // most once in that time, so one of the two calls its share of those
    // ticks at least half the busy time late. Each tick says how late it is:
    // its call time less its lateness lies on the tick's grid.
    const std::vector<ServedTickFactory::STick> ticks = m_factory.takeTicks();
    ASSERT_GE(ticks.size(), 20U);
    std::uint64_t latest = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        latest = std::max(latest, ticks[i].lateMicros);
        if (i == 0) {
            continue;
        }
        const auto grid = [&](std::size_t at) {
            return ticks[at].calledAt - std::chrono::microseconds(ticks[at].lateMicros);
        };
        const auto step = std::chrono::duration_cast<std::chrono::microseconds>(grid(i) - grid(i - 1)).count();
        EXPECT_NEAR(step, 10000, 1000) << "tick " << i << " off the grid";
    }
    EXPECT_GE(latest, 80000U) << "the ticks called late did not say so";
    machine.stopDispatching();
}

TEST_F(OxfServedTick, aThreadDueOnATickAnotherClaimed_sleepsALittlePastIt_whileTheFirstCallsIt)
{
    // Two threads whose loops do not serve the tick, each with a time-out
    // due on the same tick; each claims it from a thread of its own (a
    // claim is the calling thread's), as their loops would on their way to
    // the wait. The first is told the tick's time; the second a little
    // later, so that the two do not wake at once and collide on the call:
    // the first calls the tick, and the time-out queued wakes the second.
    OwnLoopThread first;
    OwnLoopThread second;
    const auto claim = [](const OMThread& thread) {
        std::uint64_t deadline = 0;
        std::thread([&] { deadline = IOxfTickTimer::serveAndClaim(thread); }).join();
        return deadline;
    };
    const auto drop = [](const OMThread& thread) { std::thread([&] { IOxfTickTimer::dropClaim(thread); }).join(); };
    constexpr std::uint64_t kTickNanos = 10000000;
    // Both are started within one tick, unless a tick passed between the two
    // starts: then they are due on two ticks, and the round is tried again.
    for (int round = 0; round < 5; ++round) {
        PeriodicMachine one(&first, 200);
        PeriodicMachine other(&second, 200);
        one.startBehavior();
        other.startBehavior();
        const std::uint64_t firstDeadline = claim(first);
        const std::uint64_t secondDeadline = claim(second);
        drop(first);
        drop(second);
        one.stopDispatching();
        other.stopDispatching();
        ASSERT_NE(firstDeadline, 0U);
        ASSERT_GT(secondDeadline, firstDeadline);
        if (secondDeadline - firstDeadline >= kTickNanos) {
            continue;
        }
        EXPECT_GE(secondDeadline - firstDeadline, 100000U) << "the second would wake with the first";
        EXPECT_LE(secondDeadline - firstDeadline, 1000000U) << "the second's time-out would come late";
        return;
    }
    FAIL() << "the two time-outs never fell on one tick";
}

TEST_F(OxfServedTick, theTimeOutQueuedForAThreadThatSleepsALittlePastTheTick_doesNotWakeIt)
{
    // Two threads of the framework's loop, each with a time-out every 100 ms,
    // started within one tick: every time both are due on one tick. The one
    // that claimed it first calls it; the other sleeps until a little past
    // it, and the time-out queued for it waits there instead of costing a
    // wake-up through the kernel: it is taken at that deadline, never
    // before. Without the call (the first late) the second calls the tick
    // itself at the same deadline.
    constexpr auto kFollowerDelay = 300us;
    constexpr auto kTick = 10ms;
    for (int round = 0; round < 5; ++round) {
        OMThread first("First", 10, 0, 64);
        OMThread second("Second", 10, 0, 64);
        PeriodicMachine one(&first, 100);
        PeriodicMachine other(&second, 100);
        one.startBehavior();
        other.startBehavior();
        std::this_thread::sleep_for(650ms);
        one.stopDispatching();
        other.stopDispatching();
        const std::vector<ServedTickFactory::STick> ticks = m_factory.takeTicks();
        const std::vector<Clock::time_point> ones = one.entries();
        const std::vector<Clock::time_point> others = other.entries();
        ASSERT_GE(ones.size(), 4U);
        ASSERT_GE(others.size(), 4U);
        if (ones[0] - others[0] >= kTick || others[0] - ones[0] >= kTick) {
            continue;
        }
        // The grid time of the last tick called at or before `at`.
        const auto gridBefore = [&](Clock::time_point at) {
            Clock::time_point grid{};
            for (const ServedTickFactory::STick& tick : ticks) {
                const Clock::time_point called = tick.calledAt - std::chrono::microseconds(tick.lateMicros);
                if (tick.calledAt <= at && called > grid) {
                    grid = called;
                }
            }
            return grid;
        };
        int shared = 0;
        // The first entries are the starts, the time-outs follow. The first
        // time-out may be the first tick of a new series (the tick rested
        // before), on a grid other than the one the deadlines were counted
        // on: the series runs steadily from the second on.
        for (std::size_t i = 2; i < std::min(ones.size(), others.size()); ++i) {
            const Clock::time_point earlier = std::min(ones[i], others[i]);
            const Clock::time_point later = std::max(ones[i], others[i]);
            if (later - earlier >= kTick) {
                continue;  // due on two ticks this time
            }
            ++shared;
            const Clock::time_point grid = gridBefore(earlier);
            ASSERT_NE(grid, Clock::time_point{}) << "no tick was called before time-out " << i;
            EXPECT_GE(later - grid, kFollowerDelay - 10us)
                << "time-out " << i << ": the second thread was woken "
                << std::chrono::duration_cast<std::chrono::microseconds>(later - grid).count()
                << " us after the tick, before its own deadline";
        }
        if (shared >= 3) {
            return;
        }
    }
    FAIL() << "the two time-outs never fell on one tick";
}

}  // namespace
