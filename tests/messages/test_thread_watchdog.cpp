// The thread watchdog: parasites on working threads, a blocked thread found by its late timer while the checks run, the checks in turn.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "MSGI/CTimerCBMgr.h"
#include "TWD/CThreadWatchDog.h"
#include "TWD/TWDEventIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The watchdog is created, used and destroyed on its owner thread through runOn, while its
// parasites sit on the three working threads. Time is the manual clock, so a thread is late only
// if a test holds it while the clock moves.
class ThreadWatchDog : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_ownerThread = makeOwnerThread("SAFETY", 5);
        for (const char* name : {"WORK1", "WORK2", "WORK3"}) {
            m_threads.push_back(makeOwnerThread(name, 15));
        }
        runOn(m_ownerThread, [this] { m_watchDog = std::make_unique<TWD::CThreadWatchDog>(this); });
    }
    void TearDown() override
    {
        // Destroyed on the thread that made it, and before the base TearDown, since the watched
        // threads come from the base fixture.
        runOn(m_ownerThread, [this] { m_watchDog.reset(); });
        MessageThreadsFixture::TearDown();
    }

    // Parasites on the three threads, and the checks started.
    void watchAll()
    {
        addParasites();
        startChecks();
    }
    void addParasites()
    {
        runOn(m_ownerThread, [this] {
            for (OMThread* thread : m_threads) {
                // 100 is the deadline in ms; the blocking times below are chosen on either side of
                // it.
                m_watchDog->watchThread(thread, 100);
            }
        });
    }
    void startChecks()
    {
        runOn(m_ownerThread, [this] { m_watchDog->startChecks(); });
    }
    void stopChecks()
    {
        runOn(m_ownerThread, [this] { m_watchDog->stopChecks(); });
    }
    // Counts the running message timers of the whole process, not just the parasites' ones, so a
    // test compares it with a value taken beforehand.
    static unsigned runningTimers() { return MSGI::CTimerCBMgr::getInstance().getActiveCount(); }
    // The lambda writes into a local variable, so this relies on runOn coming back after the work
    // is done.
    bool check()
    {
        bool alive = false;
        runOn(m_ownerThread, [&] { alive = m_watchDog->check(); });
        return alive;
    }
    // `thread` is blocked for `ms` of the manual clock.
    void block(OMThread* thread, std::uint32_t ms)
    {
        OMOSEventFlag& release = makeFlag();
        // Holds the thread inside a job, so a timer expiry that comes meanwhile waits behind it
        // and is handled late. Signalling and settling let the thread catch up before a check
        // looks at it.
        postTo(thread, [&release] { release.wait(); });
        advance(ms);
        release.signal();
        settle();
    }

    OMThread* m_ownerThread{nullptr};
    std::vector<OMThread*> m_threads;
    std::unique_ptr<TWD::CThreadWatchDog> m_watchDog;
};

TEST_F(ThreadWatchDog, withoutParasites_checksTrue)
{
    // With nobody to watch, nobody can be late.
    EXPECT_TRUE(check());
}

TEST_F(ThreadWatchDog, threadsOnTime_passEveryCheck)
{
    watchAll();
    // Ten rounds of 40 ms make 400 ms, four times the deadline, so a thread passes only if its
    // parasite keeps reporting in between.
    for (int i = 0; i < 10; ++i) {
        advance(40);
        settle();
        EXPECT_TRUE(check()) << i;
    }
}

TEST_F(ThreadWatchDog, threadBlockedPastItsDeadline_failsItsCheckUntilReset)
{
    watchAll();
    advance(20);
    settle();
    // Twice the deadline, on the second thread in turn.
    block(m_threads[1], 200);
    // The missed deadline is traced to stdout, so the capture has to begin before the checks.
    testing::internal::CaptureStdout();
    // One call looks at one thread: this is WORK1, which is on time. The next call comes to WORK2
    // and fails.
    EXPECT_TRUE(check());
    EXPECT_FALSE(check());
    // The check stays on the late thread.
    EXPECT_FALSE(check());
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("The thread 'WORK2' has missed his deadline"), std::string::npos) << trace;
    // Forgives the miss; the three calls that follow go round all three threads.
    runOn(m_ownerThread, [this] { m_watchDog->resetAll(); });
    EXPECT_TRUE(check());
    EXPECT_TRUE(check());
    EXPECT_TRUE(check());
}

TEST_F(ThreadWatchDog, threadBlockedWithinItsDeadline_staysAlive)
{
    watchAll();
    advance(20);
    settle();
    // 80 ms stays below the deadline of 100 ms, and three checks reach each thread once.
    block(m_threads[0], 80);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(check()) << i;
    }
}

TEST_F(ThreadWatchDog, removedThread_isNotCheckedAnyMore)
{
    watchAll();
    // The thread has really missed its deadline here, so the checks below pass because it was
    // removed and not because it was on time.
    block(m_threads[2], 300);
    runOn(m_ownerThread, [this] { m_watchDog->removeThread(m_threads[2]); });
    EXPECT_EQ(m_watchDog->getParasiteCount(), 2U);
    // Four checks go twice round the two threads that are left.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(check()) << i;
    }
}

// Nobody checks the parasites before the checks start or after they stop:
// they run no timer then, so their threads sleep, and a thread blocked
// meanwhile is not held against it.
TEST_F(ThreadWatchDog, parasitesRunTimersOnlyWhileTheChecksRun)
{
    const unsigned before = runningTimers();
    addParasites();
    // Adding a parasite takes no timer yet.
    EXPECT_EQ(runningTimers(), before);
    // Three times the deadline, but before the checks start, so it must not count.
    block(m_threads[1], 300);
    startChecks();
    // One timer for each of the three parasites.
    EXPECT_EQ(runningTimers(), before + 3);
    for (int i = 0; i < 3; ++i) {
        advance(40);
        EXPECT_TRUE(check()) << i;
    }
    stopChecks();
    EXPECT_EQ(runningTimers(), before);
    // The same again between a stop and a new start: the deadline has to begin afresh.
    block(m_threads[1], 300);
    startChecks();
    for (int i = 0; i < 3; ++i) {
        advance(40);
        EXPECT_TRUE(check()) << i;
    }
}

// A thread already blocked when the checks start takes the parasite's
// request late, which counts as a missed deadline.
TEST_F(ThreadWatchDog, threadBlockedWhenTheChecksStart_missesItsDeadline)
{
    addParasites();
    OMOSEventFlag& release = makeFlag();
    postTo(m_threads[0], [&release] { release.wait(); });
    // The request to watch waits behind the blocking job on WORK1, while the deadline already
    // runs.
    startChecks();
    advance(200);
    release.signal();
    settle();
    testing::internal::CaptureStdout();
    // The first call fails at once because WORK1 is first in turn.
    EXPECT_FALSE(check());
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("The thread 'WORK1' has missed his deadline"), std::string::npos) << trace;
}

// Starting the checks again restarts every deadline.
TEST_F(ThreadWatchDog, restartedChecks_forgiveAnEarlierMiss)
{
    watchAll();
    advance(20);
    block(m_threads[2], 200);
    // These two calls pass WORK1 and WORK2; the third reaches the late WORK3.
    EXPECT_TRUE(check());
    EXPECT_TRUE(check());
    testing::internal::CaptureStdout();
    EXPECT_FALSE(check());
    testing::internal::GetCapturedStdout();
    stopChecks();
    startChecks();
    // Six checks at 30 ms go twice round the threads. The 180 ms exceed the deadline, so the
    // restarted timers have to be running as well.
    for (int i = 0; i < 6; ++i) {
        advance(30);
        EXPECT_TRUE(check()) << i;
    }
}

TEST_F(ThreadWatchDog, parasite_restsWatchesWhileAskedAndWorksUntilTheStopEvent)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CThreadParasite" ? "parasite" : "";
    });
    // Leaves the timer expiries out of the record, so the list at the end holds state changes and
    // does not depend on how often the timer fired.
    recorder.ignoreTimeouts();
    std::unique_ptr<TWD::CThreadParasite> parasite;
    runOn(m_ownerThread, [&] { parasite = std::make_unique<TWD::CThreadParasite>(m_threads[0], 100); });
    // A new parasite rests, and a resting parasite runs no timer.
    EXPECT_FALSE(parasite->isTimerRunning());
    runOn(m_ownerThread, [&] { parasite->setWatching(true); });
    EXPECT_TRUE(parasite->isTimerRunning());
    // Requests made before the thread takes them merge into one: the last counts.
    OMOSEventFlag& release = makeFlag();
    postTo(m_threads[0], [&release] { release.wait(); });
    // The thread is blocked, so none of the three requests is taken yet. The last one says rest,
    // so the record shows a single change from Watching to Resting.
    runOn(m_ownerThread, [&] {
        parasite->setWatching(false);
        parasite->setWatching(true);
        parasite->setWatching(false);
    });
    release.signal();
    settle();
    EXPECT_FALSE(parasite->isTimerRunning());
    runOn(m_ownerThread, [&] { parasite->setWatching(true); });
    // Sent while the parasite is watching: the stop has to end the running timer too.
    parasite->gen(new TWD::evTWDStop());
    settle();
    EXPECT_FALSE(parasite->isTimerRunning());
    runOn(m_ownerThread, [&] { parasite.reset(); });
    // The stop event is answered by Working, which encloses Resting and Watching, so the inner
    // Watching is left before Working itself. Destroying the stopped parasite adds no further
    // line.
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{
                                   "parasite: Enter Working",
                                   "parasite: Enter Resting",
                                   "parasite: Transition Resting->Watching",
                                   "parasite: Exit Resting",
                                   "parasite: Enter Watching",
                                   "parasite: Transition Watching->Resting",
                                   "parasite: Exit Watching",
                                   "parasite: Enter Resting",
                                   "parasite: Transition Resting->Watching",
                                   "parasite: Exit Resting",
                                   "parasite: Enter Watching",
                                   "parasite: Transition Working->Stopped",
                                   "parasite: Exit Watching",
                                   "parasite: Exit Working",
                                   "parasite: Enter Stopped",
                               }));
}

}  // namespace
