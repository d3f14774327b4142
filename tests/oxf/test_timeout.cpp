// Time-outs on the 10 ms tick: expiry, cancelling, stale time-outs, the full table and the tick-timer factory.
#include "OxfTestMachine.h"
#include "support/OxfFixture.h"

#include "oxf/IOxfTickTimerFactory.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OMTimeout.h"
#include "oxf/OXF.h"
#include "oxf/internal/OMFramework.h"
#include "oxf/internal/OMTimerManager.h"

#include <memory>

namespace {

using Lines = std::vector<std::string>;

// Tests on this fixture take `advance`, `settle` and `errors` from `OxfFixture` and expect clock
// times counted from 0. The tests on plain `TEST` further down set up the framework and the clock
// themselves.
class TimeoutTest : public OxfFixture {
protected:
    // Asks the framework's one timer manager, so the count covers the time-outs of all machines
    // alive in the test, not just those of one.
    static std::size_t pendingTimeouts() { return OMFramework::getTimerManager()->getPendingCount(); }
};

TEST(OMMillisToTicks, roundsUpToWholeTicks_atLeastOne)
{
    struct Case {
        std::uint32_t ms;
        std::uint32_t ticks;
    };
    // The odd cases are the edges: 0 ms still costs one tick, 11 ms needs a second one, and the
    // largest value guards against overflow. Adding 9 before dividing by 10 in 32 bits would wrap
    // 4294967295 to 8 and end at one tick instead of 429496730.
    const Case cases[] = {{0, 1}, {1, 1}, {9, 1}, {10, 1}, {11, 2}, {25, 3}, {100, 10}, {4294967295u, 429496730u}};
    for (const Case& c : cases) {
        EXPECT_EQ(OMMillisToTicks(c.ms, 10), c.ticks) << c.ms << " ms";
    }
}

// The cases share one running clock: each starts where the last one stopped, so the expected times
// are shifted by a base before they are compared.
TEST_F(TimeoutTest, timeout_arrivesAtItsTick)
{
    struct Case {
        std::uint32_t startMs;  // clock time when the state schedules
        std::uint32_t ms;
        Lines expected;
    };
    // In the last case the clock has run 4 x 200 ms and then 5 ms, so the start is at 805. Three
    // ticks on, at 810, 820 and 830, the time-out comes after only 25 ms, although 30 were asked
    // for.
    const Case cases[] = {
        {0, 0, {"T:Wait@10"}},
        {0, 10, {"T:Wait@10"}},
        {0, 15, {"T:Wait@20"}},
        {0, 100, {"T:Wait@100"}},
        // Counted in ticks: the first tick comes at the next 10 ms boundary.
        {5, 30, {"T:Wait@30"}},
    };
    for (const Case& c : cases) {
        TestMachine machine;
        machine.recorder.ignoreTimeouts();  // only the clock time of the expiry counts here
        TestState wait(machine.getRootState(), "Wait", machine.recorder);
        wait.timeoutOnEntry(c.ms);
        machine.getRootState().setDefault(wait);
        advance(c.startMs);
        // The integer division rounds down to the tick boundary: 805 becomes 800.
        const std::uint64_t base = OMClock::nowMillis() / 10 * 10;
        machine.startBehavior();
        // Throws away the lines of the start, so the comparison below sees the expiry alone.
        machine.recorder.take();

        // Longer than the longest time-out of the table (100 ms), so nothing may be pending
        // afterwards.
        advance(200);

        Lines expected;
        // Keeps the text up to and including the '@' and shifts the number behind it: with base
        // 800, "T:Wait@30" becomes "T:Wait@830".
        for (const std::string& line : c.expected) {
            // Times are relative to the tick before the start.
            const auto at = std::stoull(line.substr(line.find('@') + 1)) + base;
            expected.push_back(line.substr(0, line.find('@') + 1) + std::to_string(at));
        }
        EXPECT_EQ(machine.recorder.take(), expected) << c.ms << " ms from " << c.startMs;
        EXPECT_EQ(pendingTimeouts(), 0u);
    }
}

// A filter that counts the entries of one thread, as a waiting thread's
// own demand does.
class OnlyThread final : public IOxfTickTimer::Filter {
public:
    explicit OnlyThread(const OMThread& thread) : Filter(thread) {}
};

TEST_F(TimeoutTest, aThreadsOwnDemand_countsOnlyItsOwnTimeouts)
{
    // A thread sleeps until its own next time-out: one that answered another
    // thread's earlier one would wake for nothing and leave its own later.
    OMThread first("First", 10, 0, 16);
    OMThread second("Second", 10, 0, 16);
    OMThread idle("Idle", 10, 0, 16);
    struct SMachine {
        OMThread* thread;
        std::uint32_t ms;
    };
    // On a 10 ms tick these fall due at ticks 3, 8, 12 and 5. The second thread's nearer time-out
    // is scheduled last, so an answer that took the first match instead of the smallest would
    // show.
    const SMachine machines[] = {{&first, 30}, {&second, 80}, {&first, 120}, {&second, 50}};
    std::vector<std::unique_ptr<TestMachine>> owners;
    std::vector<std::unique_ptr<TestState>> states;
    for (const SMachine& m : machines) {
        owners.push_back(std::make_unique<TestMachine>(m.thread));
        states.push_back(std::make_unique<TestState>(owners.back()->getRootState(), "Wait", owners.back()->recorder));
        states.back()->timeoutOnEntry(m.ms);
        owners.back()->getRootState().setDefault(*states.back());
        owners.back()->startBehavior();
    }
    OMTimerManager& timers = *OMFramework::getTimerManager();
    const OnlyThread ofFirst(first);
    const OnlyThread ofSecond(second);
    const OnlyThread ofIdle(idle);
    // Without a filter the nearest of all four counts (3). With one it is the smaller of 3 and 12
    // for the first thread and of 8 and 5 for the second; the idle thread has none.
    EXPECT_EQ(timers.ticksUntilDue(), 3u);
    EXPECT_EQ(timers.ticksUntilDue(&ofFirst), 3u);
    EXPECT_EQ(timers.ticksUntilDue(&ofSecond), 5u);
    EXPECT_EQ(timers.ticksUntilDue(&ofIdle), IOxfTickTimer::kNothingDue);
    // Three ticks pass and the 30 ms time-out expires. Its state has no target to re-enter, so it
    // is not scheduled again: the first thread is left with 12 - 3 = 9 ticks, the second with 5 -
    // 3 = 2.
    advance(30);
    EXPECT_EQ(timers.ticksUntilDue(&ofFirst), 9u);
    EXPECT_EQ(timers.ticksUntilDue(&ofSecond), 2u);
    // `states` is declared after `owners` and so destroyed before it. The machines must stop
    // dispatching first, or a worker thread could still reach a state that is gone.
    for (const auto& owner : owners) {
        owner->stopDispatching();
    }
}

TEST_F(TimeoutTest, cancelledTimeout_neverArrives_andCancelIsHarmlessAfterwards)
{
    TestMachine machine;
    TestState wait(machine.getRootState(), "Wait", machine.recorder);
    // The action makes no transition, so the state is not left and the cancel comes from
    // `cancelOwnTimeout` alone, not from an exit.
    wait.timeoutOnEntry(50).act(evCancel, [&](const OMEvent&) { wait.cancelOwnTimeout(); });
    machine.getRootState().setDefault(wait);
    machine.startBehavior();
    const OMTimeoutHandle handle = wait.getTimeoutHandle();
    ASSERT_NE(handle, OMNoTimeout);
    advance(20);

    machine.gen(new OMEvent(evCancel));
    // Runs the clock to 120 ms, well past the 50 ms at which the time-out would have come.
    advance(100);

    EXPECT_EQ(machine.recorder.take(), (Lines{"Enter Wait"}));
    EXPECT_EQ(pendingTimeouts(), 0u);
    // The handle is already cancelled and `OMNoTimeout` never named an entry; neither call may
    // write an error line.
    machine.cancelTimeout(handle);
    machine.cancelTimeout(OMNoTimeout);
    EXPECT_TRUE(errors().empty());
}

TEST_F(TimeoutTest, cancellingAnExpiredHandle_leavesANewerTimeoutAlone)
{
    TestMachine machine;
    TestState wait(machine.getRootState(), "Wait", machine.recorder);
    wait.timeoutOnEntry(10, &wait);  // re-enters itself and schedules again
    machine.getRootState().setDefault(wait);
    machine.startBehavior();
    const OMTimeoutHandle first = wait.getTimeoutHandle();
    advance(10);
    // The new time-out must get a handle of its own. If the old value were given out again, the
    // cancel below would hit the running time-out.
    ASSERT_NE(wait.getTimeoutHandle(), first);

    machine.cancelTimeout(first);
    advance(10);

    // The number in a "Timeout" line is the length of the time-out (10 both times), the one in a
    // "T:" line is the clock time (10, then 20).
    EXPECT_EQ(machine.recorder.take(),
              (Lines{"Enter Wait", "Timeout Wait@10", "T:Wait@10", "Transition Wait->Wait", "Exit Wait", "Enter Wait",
                     "Timeout Wait@10", "T:Wait@20", "Transition Wait->Wait", "Exit Wait", "Enter Wait"}));
}

TEST_F(TimeoutTest, timeoutCancelledAfterItWasQueued_isDroppedAsStale)
{
    // The uncancelled round is the control and has to run first: the clock goes on from round to
    // round, and "T:Wait@20" holds only while it started at 0.
    for (const bool cancel : {false, true}) {
        // The thread does not run until `start()` below, which holds the expired time-out in its
        // queue long enough to cancel it there.
        OMThread thread("Stale", 10, 0, 10, OMThreadOptions{true});
        TestMachine machine(&thread);
        TestState wait(machine.getRootState(), "Wait", machine.recorder);
        wait.timeoutOnEntry(20);
        machine.getRootState().setDefault(wait);
        machine.startBehavior();
        machine.recorder.take();
        advance(20);
        ASSERT_EQ(thread.getQueuedCount(), 1u) << "the time-out waits in the queue";

        if (cancel) {
            // The time-out has already left the timer, so the cancel cannot stop its delivery; it
            // must be recognised as stale when it is dispatched.
            machine.cancelTimeout(wait.getTimeoutHandle());
        }
        thread.start();
        settle();

        EXPECT_EQ(machine.recorder.take(),
                  (cancel ? Lines{"StaleTimeout Wait@20"} : Lines{"Timeout Wait@20", "T:Wait@20"}));
        EXPECT_EQ(pendingTimeouts(), 0u);
    }
}

TEST_F(TimeoutTest, leavingTheState_cancelsItsTimeout)
{
    TestMachine machine;
    TestState wait(machine.getRootState(), "Wait", machine.recorder);
    TestState next(machine.getRootState(), "Next", machine.recorder);
    wait.timeoutOnEntry(50).on(evGo, next);
    machine.getRootState().setDefault(wait);
    machine.startBehavior();
    advance(20);

    machine.gen(new OMEvent(evGo));
    settle();
    // Checked at 20 ms, before the time-out is due, so it is the exit that emptied the table and
    // not the expiry.
    EXPECT_EQ(pendingTimeouts(), 0u);
    advance(100);

    EXPECT_EQ(machine.recorder.take(), (Lines{"Enter Wait", "Transition Wait->Next", "Exit Wait", "Enter Next"}));
}

TEST_F(TimeoutTest, fullTable_refusesWithAnErrorLine_andTakesAgainAfterACancel)
{
    TestMachine machine;
    std::vector<OMTimeoutHandle> handles;
    // The clock stands still here, so no entry expires and frees its place while the table fills
    // up.
    for (int index = 0; index < 100; ++index) {
        handles.push_back(machine.scheduleTimeout(1000));
        ASSERT_NE(handles.back(), OMNoTimeout) << "time-out " << index;
    }

    EXPECT_EQ(machine.scheduleTimeout(1000), OMNoTimeout);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("time-out table full"), std::string::npos) << errors()[0];
    // The error line has to name the class of the object that was refused, so that the culprit can
    // be found.
    EXPECT_NE(errors()[0].find("TestMachine"), std::string::npos) << errors()[0];

    machine.cancelTimeout(handles.front());
    EXPECT_NE(machine.scheduleTimeout(1000), OMNoTimeout);
    EXPECT_EQ(OMFramework::getTimerManager()->getLowWater(), 0u);
}

TEST_F(TimeoutTest, timeoutScheduledAgainFromItsHandler_worksWithTheTableFull)
{
    TestMachine machine;
    TestState wait(machine.getRootState(), "Wait", machine.recorder);
    wait.timeoutOnEntry(10, &wait);
    machine.getRootState().setDefault(wait);
    // These 99 and the state's own time-out make 100, the full table. Each re-entry can schedule
    // again only if the expired entry was given back before; otherwise it would be refused with an
    // error line.
    for (int index = 0; index < 99; ++index) {
        ASSERT_NE(machine.scheduleTimeout(100000), OMNoTimeout);
    }
    machine.startBehavior();

    advance(30);

    // "Enter Wait" and three rounds of Timeout, T:, Transition, Exit and Enter.
    EXPECT_EQ(machine.recorder.take().size(), 16u);
    EXPECT_TRUE(errors().empty());
}

TEST_F(TimeoutTest, destroyingTheObject_dropsItsQueuedEventsAndTimeouts)
{
    OMThread thread("Doomed", 10, 0, 10, OMThreadOptions{true});
    // The counter is static and shared by all tests, so it is compared with its value before, not
    // with zero.
    const int aliveBefore = CountedEvent::s_alive;
    {
        TestMachine machine(&thread);
        TestState wait(machine.getRootState(), "Wait", machine.recorder);
        wait.timeoutOnEntry(10);
        machine.getRootState().setDefault(wait);
        machine.startBehavior();
        // Not due within the test: this one is still in the timer's table when the machine goes,
        // while the 10 ms time-out and the event are already in the queue.
        machine.scheduleTimeout(500);
        machine.gen(new CountedEvent(evGo));
        advance(10);
        ASSERT_EQ(thread.getQueuedCount(), 2u);
    }

    EXPECT_EQ(thread.getQueuedCount(), 0u);
    EXPECT_EQ(CountedEvent::s_alive, aliveBefore);
    EXPECT_EQ(pendingTimeouts(), 0u);
    // Only now does the thread run: anything left for the destroyed machine would be dispatched
    // here.
    thread.start();
    settle();
}

// A factory that makes the OS tick itself and counts the ticks on top.
class CountingTickFactory : public IOxfTickTimerFactory {
public:
    IOxfTickTimer* createTimer(std::uint32_t tickMs, IOxfTickTimer::Callback tick, void* timerManager) override
    {
        // The callback and manager are stored before the timer is made, since `onTick` needs both
        // from the first tick on. The timer holds `this`, so the factory must outlive it.
        createdWithMs = tickMs;
        m_tick = tick;
        m_manager = timerManager;
        return OMOSFactory::instance()->createOMOSTickTimer(tickMs, &CountingTickFactory::onTick, this);
    }
    IOxfTickTimer* createTimer(std::uint32_t /*tickMs*/) override { return nullptr; }

    std::uint32_t createdWithMs{0};
    int ticks{0};

private:
    static void onTick(void* self)
    {
        auto* factory = static_cast<CountingTickFactory*>(self);
        factory->m_tick(factory->m_manager);
        ++factory->ticks;
    }

    IOxfTickTimer::Callback m_tick{nullptr};
    void* m_manager{nullptr};
};

TEST(OxfTickFactory, registeredFactory_makesTheTick_andTimeoutsRunOnIt)
{
    CountingTickFactory factory;
    OMClock::useManual();
    // Registered before `initialize` and taken back only after `end`, because the factory is a
    // local object and the framework keeps a pointer to it.
    OXF::setTickTimerFactory(&factory);
    ASSERT_TRUE(OXF::initialize(10, 100, true));
    OXF::start(true);
    {
        TestMachine machine;
        TestState wait(machine.getRootState(), "Wait", machine.recorder);
        wait.timeoutOnEntry(20);
        machine.getRootState().setDefault(wait);
        machine.startBehavior();

        OMClock::advance(30);

        EXPECT_EQ(factory.createdWithMs, 10u);
        // Every tick is counted, at 10, 20 and 30 ms, not just the one at which the time-out
        // comes.
        EXPECT_EQ(factory.ticks, 3);
        EXPECT_EQ(machine.recorder.take(), (Lines{"Enter Wait", "Timeout Wait@20", "T:Wait@20"}));
    }
    OXF::end();
    OXF::setTickTimerFactory(nullptr);
    OMClock::useReal();
}

TEST(OxfLifeCycle, initializeAndEnd_canBeRepeated)
{
    OMClock::useManual();
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(OXF::initialize());
        EXPECT_TRUE(OXF::initialize()) << "a second initialize changes nothing";
        EXPECT_TRUE(OXF::isInitialized());
        OMThread* const mainThread = OMThread::getMainThread();
        ASSERT_NE(mainThread, nullptr);
        OXF::start(true);
        {
            TestMachine machine;
            TestState wait(machine.getRootState(), "Wait", machine.recorder);
            wait.timeoutOnEntry(10);
            machine.getRootState().setDefault(wait);
            machine.startBehavior();
            OMClock::advance(10);
            // The manual clock is not set back between the rounds, so the time-out comes at 10, 20
            // and 30 ms.
            EXPECT_EQ(machine.recorder.take(),
                      (Lines{"Enter Wait", "Timeout Wait@10", "T:Wait@" + std::to_string(10 * (round + 1))}));
        }
        OXF::end();
        EXPECT_FALSE(OXF::isInitialized());
        EXPECT_EQ(OMThread::getMainThread(), nullptr);
        // A second `end` must do nothing, and the next round must still be able to initialise.
        OXF::end();
    }
    OMClock::useReal();
}

}  // namespace
