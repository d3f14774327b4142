// Message timers on the framework tick: timing, periodic overruns, stopping, the 60-slot limit and the start of delivery.
#include "MessagesFixture.h"
#include "MessagesTestTypes.h"

#include "MSGI/CMsgTimer.h"
#include "MSGI/CTimerCBMgr.h"
#include "MSGI/IMsgReceiverThread.h"
#include "MSGI/MessageDelivery.h"
#include "MSGI/evMSGIReceive.h"
#include "MMU/CUntypedMemPool.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace msgtest {
namespace {

using Strings = std::vector<std::string>;

// Counts its expiries; an optional hook runs inside `onTimer`.
class CTimerUser : public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    // The expiry is counted before the hook runs, so a hook that blocks leaves the count already
    // raised. The slow-handling test depends on that.
    void onTimer(const MSGI::CMsgTimer& /*message*/) override
    {
        m_handlerThread = OMThread::getCurrentThread();
        m_fired.fetch_add(1);
        if (m_hook) {
            m_hook();
        }
    }

    int getFired() const { return m_fired.load(); }
    OMThread* getHandlerThread() const { return m_handlerThread; }
    // No lock guards the hook, so it is set while no expiry can be running: before the timer
    // starts or while the clock stands still.
    void setHook(std::function<void()> hook) { m_hook = std::move(hook); }

private:
    // Raised on the receiver's thread and read by the test, hence atomic.
    std::atomic<int> m_fired{0};
    // Written before the count goes up, so a test that has seen the new count sees this thread as
    // well.
    OMThread* m_handlerThread{nullptr};
    std::function<void()> m_hook;
};

// One tick is 10 ms, so advance(10) moves the clock by one tick and a timer's time divided by 10
// gives its ticks.
class TimerTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        m_worker = makeOwnerThread("TMR", 10);
    }

    // Ticks until the first expiry; 0 when none within `maxTicks`.
    int ticksUntilFired(CTimerUser& user, int maxTicks)
    {
        // Looks at the total count, so the user must not have fired before the call; otherwise the
        // answer would be 1 whatever the timer does.
        for (int tick = 1; tick <= maxTicks; ++tick) {
            advance(10);
            if (user.getFired() > 0) {
                return tick;
            }
        }
        return 0;
    }

    void startOnce(CTimerUser& user, std::uint32_t ms)
    {
        // Timer calls are made on the receiver's own thread, as in the rest of these tests. The
        // time is copied into the lambda.
        runOn(m_worker, [&user, ms] { user.startTimerOnce(ms); });
    }

    OMThread* m_worker{nullptr};
};

TEST_F(TimerTest, oneShot_firesAtTheTickOfItsWholeTicks_onItsOwnThread)
{
    struct SCase {
        std::uint32_t ms;
        int tick;
    };
    // Whole ticks are counted and a rest is dropped, but at least one tick passes: 25 ms gives 2,
    // 99 ms gives 9, while 0 and 5 ms both give 1.
    for (const SCase& c : {SCase{0, 1}, SCase{5, 1}, SCase{10, 1}, SCase{25, 2}, SCase{30, 3}, SCase{99, 9}}) {
        auto user = makeOn<CTimerUser>(m_worker);
        startOnce(*user, c.ms);
        EXPECT_EQ(ticksUntilFired(*user, 20), c.tick) << c.ms << " ms";
        // Ten more ticks show that a one-shot does not come a second time.
        advance(100);
        EXPECT_EQ(user->getFired(), 1) << c.ms << " ms";
        EXPECT_FALSE(user->isTimerRunning());
        EXPECT_EQ(user->getHandlerThread(), m_worker);
    }
    // Each one-shot has given back its slot by firing, without a call to stopTimer.
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), 0u);
}

TEST_F(TimerTest, periodic_firesEveryPeriodUntilStopped)
{
    auto user = makeOn<CTimerUser>(m_worker);
    runOn(m_worker, [&] { user->startTimerPeriodic(30); });

    // 90 ms hold three periods of 30 ms, and the expiry at exactly 90 ms is included.
    advance(90);
    EXPECT_EQ(user->getFired(), 3);
    runOn(m_worker, [&] { user->stopTimer(); });
    advance(90);
    EXPECT_EQ(user->getFired(), 3);
}

TEST_F(TimerTest, onTheBeat_firstExpiryWithinAPeriod_andPeriodsThatDivideEachOtherShareTheirTicks)
{
    // Started at different moments, beat timers of 20, 50 and 100 ms fire
    // on the multiples of their periods on one count of ticks: every expiry
    // of the 100 ms one is an expiry of the other two. A periodic timer
    // started beside them keeps the phase of its own start.
    struct STimer {
        std::uint32_t ms;
        bool onBeat;
        int startTick;
    };
    // The order matters: the checks at the end take index 0 as the 100 ms beat, 1 as the 20 ms one
    // and 2 as the 50 ms one.
    const std::vector<STimer> timers{{100, true, 0}, {20, true, 3}, {50, true, 7}, {100, false, 4}};
    std::vector<std::unique_ptr<CTimerUser>> users;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        users.push_back(makeOn<CTimerUser>(m_worker));
    }
    std::vector<std::vector<int>> fired(timers.size());
    constexpr int kTicks = 60;
    for (int tick = 0; tick < kTicks; ++tick) {
        for (std::size_t i = 0; i < timers.size(); ++i) {
            // Timers start before the clock moves in this round, so one started at tick 3 can fire
            // at tick 4 at the earliest.
            if (timers[i].startTick == tick) {
                CTimerUser& user = *users[i];
                const STimer timer = timers[i];
                runOn(m_worker, [&user, timer] {
                    timer.onBeat ? user.startTimerOnBeat(timer.ms) : user.startTimerPeriodic(timer.ms);
                });
            }
        }
        std::vector<int> before;
        for (const auto& user : users) {
            before.push_back(user->getFired());
        }
        advance(10);
        for (std::size_t i = 0; i < users.size(); ++i) {
            if (users[i]->getFired() != before[i]) {
                // The expiry came with the advance just made, which ends tick number tick + 1.
                fired[i].push_back(tick + 1);
            }
        }
    }
    for (std::size_t i = 0; i < timers.size(); ++i) {
        const int periodTicks = static_cast<int>(timers[i].ms / 10);
        // Must end the test when it fails, because front() below needs an entry and the gaps need
        // two.
        ASSERT_GE(fired[i].size(), 2U) << timers[i].ms << " ms";
        const int first = fired[i].front() - timers[i].startTick;
        if (timers[i].onBeat) {
            // On the beat, the first wait is whatever is left of the current period: from one tick
            // up to the whole period. For the 20 ms timer that is 1 or 2 ticks.
            EXPECT_GE(first, 1) << timers[i].ms << " ms";
            EXPECT_LE(first, periodTicks) << timers[i].ms << " ms";
        } else {
            // Started at tick 4 with 100 ms, this one fires first at tick 14 and keeps to 24, 34
            // and so on.
            EXPECT_EQ(first, periodTicks) << "a periodic timer's first expiry is a period after its start";
        }
        for (std::size_t n = 1; n < fired[i].size(); ++n) {
            // After the first expiry both kinds keep exact periods.
            EXPECT_EQ(fired[i][n] - fired[i][n - 1], periodTicks) << timers[i].ms << " ms, expiry " << n;
        }
    }
    // 100 is a multiple of 20 and of 50, so a tick of the 100 ms timer has to be in both other
    // lists.
    for (const int tick : fired[0]) {
        if (tick <= timers[2].startTick) {
            continue;  // before the 50 ms one started
        }
        EXPECT_NE(std::find(fired[1].begin(), fired[1].end(), tick), fired[1].end()) << "20 ms not at " << tick;
        EXPECT_NE(std::find(fired[2].begin(), fired[2].end(), tick), fired[2].end()) << "50 ms not at " << tick;
    }
    runOn(m_worker, [&] {
        for (const auto& user : users) {
            user->stopTimer();
        }
    });
}

TEST_F(TimerTest, everyExpiryComesOnItsTick_whicheverTimersStartedOrStoppedBeforeIt)
{
    // The ticks only count until the earliest expiry of the running timers:
    // a timer started with an earlier one, or the earliest one stopped,
    // must not move any expiry. Each script starts and stops timers at the
    // given ticks (10 ms each) and lists the ticks every timer fires on.
    enum EAction { kPeriodic, kOnce, kStop };
    struct SStep {
        int tick;
        std::size_t timer;
        EAction action;
        std::uint32_t ms;
    };
    struct SScript {
        const char* name;
        std::vector<SStep> steps;
        std::vector<std::vector<int>> fired;
    };
    // In each script the steps come first, then one list of expiry ticks per timer. In the first,
    // timer 1 starts at tick 3 with 30 ms and so fires at 6, 9 and 12 before its stop at 13, while
    // timer 0 keeps to 20 and 40.
    const std::vector<SScript> scripts{
        {"a short one started while a long one runs",
         {{0, 0, kPeriodic, 200}, {3, 1, kPeriodic, 30}, {13, 1, kStop, 0}},
         {{20, 40}, {6, 9, 12}}},
        {"the earliest one stopped before its expiry",
         {{0, 0, kPeriodic, 30}, {0, 1, kPeriodic, 70}, {4, 0, kStop, 0}},
         {{3}, {7, 14, 21, 28, 35}}},
        {"one-shots started one after the other beside a long one",
         {{0, 0, kPeriodic, 250}, {1, 1, kOnce, 50}, {7, 1, kOnce, 20}, {10, 1, kOnce, 300}},
         {{25}, {6, 9, 40}}},
        {"a restart earlier than the expiry it replaces",
         {{0, 0, kPeriodic, 90}, {2, 1, kPeriodic, 150}, {5, 1, kStop, 0}, {5, 1, kPeriodic, 20}},
         {{9, 18, 27, 36}, {7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39}}},
    };
    // Long enough for the latest expected expiry: the 300 ms one-shot started at tick 10 fires at
    // tick 40, the last one run.
    constexpr int kTicks = 40;
    for (const SScript& script : scripts) {
        std::vector<std::unique_ptr<CTimerUser>> users;
        for (std::size_t i = 0; i < script.fired.size(); ++i) {
            users.push_back(makeOn<CTimerUser>(m_worker));
        }
        std::vector<std::vector<int>> fired(users.size());
        for (int tick = 0; tick < kTicks; ++tick) {
            // Steps on the same tick run in the order of the table. The last script needs this: at
            // tick 5 the stop has to come before the new start, since a start on a running timer
            // is refused.
            for (const SStep& step : script.steps) {
                if (step.tick != tick) {
                    continue;
                }
                CTimerUser& user = *users[step.timer];
                runOn(m_worker, [&user, step] {
                    if (step.action == kStop) {
                        user.stopTimer();
                    } else if (step.action == kOnce) {
                        user.startTimerOnce(step.ms);
                    } else {
                        user.startTimerPeriodic(step.ms);
                    }
                });
            }
            std::vector<int> before;
            for (const auto& user : users) {
                before.push_back(user->getFired());
            }
            advance(10);
            for (std::size_t i = 0; i < users.size(); ++i) {
                if (users[i]->getFired() != before[i]) {
                    fired[i].push_back(tick + 1);
                }
            }
        }
        for (std::size_t i = 0; i < users.size(); ++i) {
            EXPECT_EQ(fired[i], script.fired[i]) << script.name << ", timer " << i;
        }
        // Stops whatever still runs before the users go away. A one-shot that has already fired
        // gets the call too.
        runOn(m_worker, [&] {
            for (const auto& user : users) {
                user->stopTimer();
            }
        });
        // No slot is left in use, so the next script begins with an empty table.
        EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), 0u) << script.name;
    }
}

// Counts the slots of one thread, as a waiting thread's own demand does.
class OnlyThread final : public IOxfTickTimer::Filter {
public:
    explicit OnlyThread(const OMThread& thread) : Filter(thread) {}
};

TEST_F(TimerTest, aThreadsOwnDemand_countsOnlyTheTimersOfItsReceivers)
{
    MSGI::CTimerCBMgr& table = MSGI::CTimerCBMgr::getInstance();
    OMThread* other = makeOwnerThread("TMR2", 10);
    OMThread* idle = makeOwnerThread("TMR3", 10);
    auto early = makeOn<CTimerUser>(m_worker);
    auto late = makeOn<CTimerUser>(other);
    auto later = makeOn<CTimerUser>(m_worker);
    runOn(m_worker, [&] { early->startTimerPeriodic(30); });
    runOn(other, [&] { late->startTimerPeriodic(50); });
    runOn(m_worker, [&] { later->startTimerPeriodic(70); });
    const OnlyThread ofWorker(*m_worker);
    const OnlyThread ofOther(*other);
    const OnlyThread ofIdle(*idle);
    // Without a filter the earliest timer of all threads counts: 30 ms, which is 3 ticks.
    EXPECT_EQ(table.ticksUntilDue(), 3u);
    EXPECT_EQ(table.ticksUntilDue(&ofWorker), 3u);
    // The 30 ms timer lives on another thread and does not shorten this answer of 5 ticks.
    EXPECT_EQ(table.ticksUntilDue(&ofOther), 5u);
    // A thread without timers gets the value for nothing due, not 0, which would read as due now.
    EXPECT_EQ(table.ticksUntilDue(&ofIdle), IOxfTickTimer::kNothingDue);
    advance(30);
    // After 3 ticks the 30 ms timer has fired and is due again in 3, ahead of the 70 ms one with 4
    // left. The 50 ms timer has 2 left.
    EXPECT_EQ(table.ticksUntilDue(&ofWorker), 3u);
    EXPECT_EQ(table.ticksUntilDue(&ofOther), 2u);
    runOn(m_worker, [&] {
        early->stopTimer();
        later->stopTimer();
    });
    runOn(other, [&] { late->stopTimer(); });
}

TEST_F(TimerTest, timersExpiringOnOneTick_reachEachItsReceiver_withoutEventsFromThePool)
{
    // Every slot has its message, whose own event delivers the expiry: the
    // idle machine's timers, several on one tick, take nothing from the
    // delivery events' pool.
    OMThread* other = makeOwnerThread("TMR2", 10);
    std::vector<std::unique_ptr<CTimerUser>> users;
    for (int i = 0; i < 6; ++i) {
        // Even users go to the worker and odd ones to the second thread. The same test on i
        // chooses the thread again for starting, checking and stopping.
        users.push_back(makeOn<CTimerUser>(i % 2 == 0 ? m_worker : other));
    }
    for (std::size_t i = 0; i < users.size(); ++i) {
        CTimerUser& user = *users[i];
        // Users 0 to 2 get 20 ms and 3 to 5 get 40 ms. Being on the beat, all six expire together
        // on every second beat of the shorter ones.
        runOn(i % 2 == 0 ? m_worker : other, [&user, i] { user.startTimerOnBeat(i < 3 ? 20 : 40); });
    }
    // A delivery event from the pool is in use while its expiry is handled.
    const MMU::CUntypedMemPool& pool = MSGI::evMSGIReceive::getClassPool();
    const std::uint32_t usedBefore = pool.getUsedCount();
    // Begins at the present use, so it stays equal to usedBefore unless a handler sees more events
    // taken.
    std::atomic<std::uint32_t> mostUsed{usedBefore};
    for (const auto& user : users) {
        user->setHook([&pool, &mostUsed] {
            const std::uint32_t used = pool.getUsedCount();
            std::uint32_t seen = mostUsed.load();
            // Two threads can run the hook at once. When the exchange fails, seen is loaded with
            // the value the other thread stored, and the loop goes on only while this one is still
            // larger.
            while (used > seen && !mostUsed.compare_exchange_weak(seen, used)) {
            }
        });
    }
    advance(80);
    for (std::size_t i = 0; i < users.size(); ++i) {
        // 80 ms hold four beats of 20 ms or two of 40 ms, whatever the phase at the start.
        EXPECT_EQ(users[i]->getFired(), i < 3 ? 4 : 2) << "timer " << i;
        EXPECT_EQ(users[i]->getHandlerThread(), i % 2 == 0 ? m_worker : other) << "timer " << i;
    }
    // This checks the use during the handling, the next line the use afterwards; an event taken
    // and given back in between would show only here.
    EXPECT_EQ(mostUsed.load(), usedBefore);
    EXPECT_EQ(pool.getUsedCount(), usedBefore);
    for (std::size_t i = 0; i < users.size(); ++i) {
        CTimerUser& user = *users[i];
        runOn(i % 2 == 0 ? m_worker : other, [&user] { user.stopTimer(); });
    }
}

TEST_F(TimerTest, quietPeriodic_postsNothing_keepsItsBeat_andHoldsTheTickOnlyWhenAlone)
{
    MSGI::CTimerCBMgr& table = MSGI::CTimerCBMgr::getInstance();
    auto user = makeOn<CTimerUser>(m_worker);
    auto other = makeOn<CTimerUser>(m_worker);
    runOn(m_worker, [&] { user->startTimerPeriodic(30); });
    advance(30);
    EXPECT_EQ(user->getFired(), 1);
    // Set at 30 ms, right after the first expiry; from here on the beats at 60, 90, 120 and 150 ms
    // pass without a call.
    runOn(m_worker, [&] { user->setTimerQuiet(true); });
    EXPECT_TRUE(user->isTimerQuiet());
    advance(20);
    // Alone, the quiet timer still holds the tick to its beat (60 ms).
    EXPECT_EQ(table.ticksUntilDue(), 1u);
    // Started at 50 ms, so it expires at 150 ms, 10 ticks from now.
    runOn(m_worker, [&] { other->startTimerPeriodic(100); });
    // Beside a loud one, only the loud one counts (150 ms).
    EXPECT_EQ(table.ticksUntilDue(), 10u);
    advance(100);
    // Still the one expiry from before the quiet, although four beats have gone by.
    EXPECT_EQ(user->getFired(), 1);
    EXPECT_EQ(other->getFired(), 1);

    // Loud again at 150 ms, whose expiry passed quietly: the next is 180 ms.
    runOn(m_worker, [&] { user->setTimerQuiet(false); });
    // Brings the clock to 170 ms. The count would have changed if the quiet expiries were made up
    // for, or if the beat had started anew too early.
    advance(20);
    EXPECT_EQ(user->getFired(), 1);
    advance(10);
    // At 180 ms, the sixth multiple of 30: the quiet time has not shifted the phase.
    EXPECT_EQ(user->getFired(), 2);

    // A stop ends the quiet: a new start runs loud from its own start.
    runOn(m_worker, [&] {
        user->setTimerQuiet(true);
        user->stopTimer();
    });
    // Otherwise a later start on the same receiver would stay silent.
    EXPECT_FALSE(user->isTimerQuiet());
    runOn(m_worker, [&] { user->startTimerPeriodic(30); });
    advance(30);
    EXPECT_EQ(user->getFired(), 3);
    runOn(m_worker, [&] {
        user->stopTimer();
        other->stopTimer();
        // Without a timer there is nothing to quieten.
        user->setTimerQuiet(true);
    });
    // Asking for quiet without a running timer leaves nothing behind that could silence the next
    // start.
    EXPECT_FALSE(user->isTimerQuiet());
    EXPECT_EQ(table.getActiveCount(), 0u);
}

// Only a periodic timer can be quiet: a quiet one-shot would never expire
// and would keep its slot for ever.
TEST_F(TimerTest, aOneShotStaysLoud_firesOnce_andGivesItsSlotBack)
{
    auto user = makeOn<CTimerUser>(m_worker);
    // Taken before the start, so the last check sees whether the slot came back.
    const std::uint8_t before = MSGI::CTimerCBMgr::getInstance().getActiveCount();
    startOnce(*user, 30);
    // The call is accepted but changes nothing for a one-shot.
    runOn(m_worker, [&] { user->setTimerQuiet(true); });
    EXPECT_FALSE(user->isTimerQuiet());
    advance(30);
    EXPECT_EQ(user->getFired(), 1);
    EXPECT_FALSE(user->isTimerRunning());
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), before);
}

TEST_F(TimerTest, periodicSlowerThanItsPeriod_firesOncePerHandling)
{
    auto user = makeOn<CTimerUser>(m_worker);
    OMOSEventFlag& release = makeFlag();
    bool blockOnce = true;
    user->setHook([&] {
        // The hook blocks in the first handling alone; were it to wait again, the second expiry
        // would depend on another signal.
        if (blockOnce) {
            blockOnce = false;
            release.wait();
        }
    });
    runOn(m_worker, [&] { user->startTimerPeriodic(10); });

    advance(10);
    // The count is raised before the hook, so it is 1 while the handler is still waiting.
    EXPECT_EQ(user->getFired(), 1);
    // Five periods pass while the first handling still runs.
    advance(50);
    release.signal();
    settle();
    // The five expiries that came during the long handling are not made up for afterwards.
    EXPECT_EQ(user->getFired(), 1);
    advance(10);
    // The timer has gone on running and delivers again with its next period.
    EXPECT_EQ(user->getFired(), 2);
}

TEST_F(TimerTest, stopAfterTheExpiryWasQueued_meansNoOnTimer)
{
    auto user = makeOn<CTimerUser>(m_worker);
    startOnce(*user, 20);
    OMOSEventFlag& release = makeFlag();
    // The worker is busy when the timer expires, so the expiry waits in its queue.
    postTo(m_worker, [&] {
        release.wait();
        // Runs on the worker after the expiry was queued but before it can be handled, because
        // this job still occupies the thread.
        user->stopTimer();
    });
    advance(20);
    release.signal();
    settle();
    // Leaves room for a late call, so the count of 0 is not just an early look.
    advance(50);

    EXPECT_EQ(user->getFired(), 0);
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), 0u);
}

TEST_F(TimerTest, restartAfterAQueuedExpiry_firesOnlyForTheNewTimer)
{
    auto user = makeOn<CTimerUser>(m_worker);
    startOnce(*user, 10);
    OMOSEventFlag& release = makeFlag();
    postTo(m_worker, [&] {
        release.wait();
        user->stopTimer();
        // The expiry of the first timer is still in the queue behind this job. It must be
        // recognised as belonging to a timer that was stopped, or it would count for the new one.
        user->startTimerOnce(50);
    });
    advance(10);
    release.signal();
    settle();

    EXPECT_EQ(user->getFired(), 0);
    // The clock has not moved since the restart, so the 50 ms run in full from there: 5 ticks.
    EXPECT_EQ(ticksUntilFired(*user, 10), 5);
}

TEST_F(TimerTest, secondStartOnARunningReceiver_isRefusedAndTheFirstRunsOn)
{
    auto user = makeOn<CTimerUser>(m_worker);
    startOnce(*user, 20);
    // A running timer is not replaced; changing its time takes a stop first.
    startOnce(*user, 50);

    EXPECT_EQ(assertions(), (std::vector<std::pair<std::string, std::int32_t>>{{"CMsgTimer", 92}}));
    // 2 ticks are the 20 ms of the first start; the refused 50 ms would have given 5.
    EXPECT_EQ(ticksUntilFired(*user, 10), 2);
}

TEST_F(TimerTest, timer61_isRefusedAndNeverFires_theOthersRun)
{
    std::vector<std::unique_ptr<CTimerUser>> users;
    for (int i = 0; i < 61; ++i) {
        users.push_back(makeOn<CTimerUser>(m_worker));
    }
    for (int i = 0; i < 60; ++i) {
        // Takes all 60 slots, and the clock does not move, so none becomes free before the next
        // start.
        startOnce(*users[i], 30);
    }
    CConsoleCapture console;
    startOnce(*users[60], 30);
    const Strings lines = console.takeLines();

    // The refused receiver does not believe its timer is running, which lets it try again later.
    EXPECT_FALSE(users[60]->isTimerRunning());
    EXPECT_EQ(lines, (Strings{"MSGI/Error/Default> All 60 message timers are in use, timer not started"}));
    // A full table is reported as an error line and not as an assertion.
    EXPECT_TRUE(assertions().empty());
    advance(100);
    for (int i = 0; i < 60; ++i) {
        // The refusal has not disturbed any of the timers already in the table.
        EXPECT_EQ(users[i]->getFired(), 1) << i;
    }
    EXPECT_EQ(users[60]->getFired(), 0);

    // With the slots free again the refused one can start.
    startOnce(*users[60], 10);
    // The 60 one-shots have fired and given back their slots, so this start succeeds and fires
    // after its single tick.
    EXPECT_EQ(ticksUntilFired(*users[60], 3), 1);
}

TEST_F(TimerTest, nothingCountsBeforeDeliveryStarts_thenTheFullTimeRuns)
{
    // The base SetUp may leave delivery started, so it is put back before the timer is made.
    MSGI::resetMessageDelivery();
    auto user = makeOn<CTimerUser>(m_worker);
    startOnce(*user, 20);

    // Ten times the timer's 20 ms, and still none of it counts.
    advance(200);
    EXPECT_EQ(user->getFired(), 0);

    MSGI::startMessageDelivery();
    // The two ticks are counted from the start of delivery, not from startTimerOnce.
    EXPECT_EQ(ticksUntilFired(*user, 10), 2);
}

TEST_F(TimerTest, destroyedReceiver_freesItsSlot)
{
    auto user = makeOn<CTimerUser>(m_worker);
    runOn(m_worker, [&] { user->startTimerPeriodic(10); });
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), 1u);
    user.reset();
    // Destroying the receiver with its timer running stops the timer, so nobody has to call
    // stopTimer first.
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), 0u);
    // Three further periods go by with the receiver gone; an expiry posted now would reach freed
    // memory.
    advance(30);
}

// The receiver's own thread destroys it while the tick posts its expiry: the
// derived parts are gone and the vtable pointers are being rewritten before
// the base stops the timer, so the post must not reach the receiver through
// them (ThreadSanitizer reports the race when it does).
TEST_F(TimerTest, receiverDestroyedOnItsThreadWhileTheTickPosts_isReachedOnlyThroughItsOwnParts)
{
    // Whether the delete and the tick overlap is a matter of chance in a single round, so the
    // attempt is repeated.
    for (int round = 0; round < 50; ++round) {
        auto user = makeOn<CTimerUser>(m_worker);
        runOn(m_worker, [&] { user->startTimerPeriodic(10); });
        // Gives up ownership here so that the delete can run on the worker; keeping the unique_ptr
        // would delete the object twice.
        CTimerUser* taken = user.release();
        postTo(m_worker, [taken] { delete taken; });
        // Nothing waits for the posted delete before the clock moves, so the tick can meet a
        // receiver that is halfway through its destruction.
        OMClock::advance(10);
        settle();
    }
    // Whichever side came first in a round, the slot was given back.
    EXPECT_EQ(MSGI::CTimerCBMgr::getInstance().getActiveCount(), 0u);
}

TEST_F(TimerTest, timeSincePost_isMeasuredFromTheExpiry)
{
    auto user = makeOn<CTimerUser>(m_worker);
    // Begins at -1 so that a hook that never ran is not taken for a lateness of 0.
    std::int32_t lateness = -1;
    user->setHook([&] { lateness = user->getTimeSincePost(); });
    startOnce(*user, 10);
    advance(10);

    // The manual clock stands still between the expiry and its handling, so no time has passed.
    EXPECT_EQ(lateness, 0);
}

TEST_F(TimerTest, timerLongerThanTheLongest_isShortenedToIt_notCutToAFewTicks)
{
    auto user = makeOn<CTimerUser>(m_worker);
    // 65536 ticks: cut to 16 bits it would be 0 ticks and fire at the next tick.
    const std::uint32_t ms = (MSGI::CTimerCBMgr::kMaxTicks + 1) * 10;

    CConsoleCapture console;
    startOnce(*user, ms);
    const Strings lines = console.takeLines();

    EXPECT_EQ(lines, (Strings{"MSGI/Warning/Default> Message timer of 655360 ms is longer than the longest timer, "
                              "shortened to 655350 ms"}));
    EXPECT_TRUE(user->isTimerRunning());
    // 0 means that none of the 5 ticks brought an expiry, as a time wrapped round to 0 would have
    // done at once.
    EXPECT_EQ(ticksUntilFired(*user, 5), 0);
    EXPECT_TRUE(assertions().empty());
    // The shortened timer would run for almost eleven minutes of the clock, so it is stopped here.
    runOn(m_worker, [&] { user->stopTimer(); });
}

TEST_F(TimerTest, expiryLostToAFullQueue_isReported_andTheNextExpiryStillComes)
{
    CEventLog log;
    auto user = makeOn<CTimerUser>(m_worker);
    auto filler = makeOn<CValueListener>(m_worker, "filler", log);
    CValueSender sender;
    runOn(m_worker, [&] { user->startTimerPeriodic(10); });
    OMOSEventFlag& release = makeFlag();
    postTo(m_worker, [&release] { release.wait(); });
    // Lets the worker take the blocking job out of its queue first. The queue is then empty and
    // holds exactly its capacity in messages.
    settle();
    for (std::size_t i = 0; i < m_worker->getQueueCapacity(); ++i) {
        sender.sendMsgValue("fill", 0);
    }
    // The count runs on for the whole process, so the test compares it with its value before the
    // loss.
    const std::uint32_t lostBefore = MSGI::IMsgReceiverThread::getLostMessageCount();

    CConsoleCapture console;
    // Meets a full queue: the expiry has nowhere to go, and both error lines name what was lost
    // and on which thread.
    advance(10);
    const Strings lines = console.takeLines();
    release.signal();
    settle();

    EXPECT_EQ(lines, (Strings{"MSGI/FatalError/Default> Eventqueue of MsgReceiverThread: TMR is FULL!",
                              "MSGI/FatalError/Default> Cant send Msg: CMsgTimer"}));
    EXPECT_EQ(MSGI::IMsgReceiverThread::getLostMessageCount(), lostBefore + 1);
    EXPECT_EQ(user->getFired(), 0);
    // The messages already queued are all handled; the lost expiry has not pushed one out.
    EXPECT_EQ(log.size(), m_worker->getQueueCapacity());
    advance(10);
    // A lost expiry must not leave the timer waiting for its handling, or the periodic timer would
    // stay silent from here on.
    EXPECT_EQ(user->getFired(), 1);
    EXPECT_TRUE(assertions().empty());
    runOn(m_worker, [&] { user->stopTimer(); });
}

}  // namespace
}  // namespace msgtest
