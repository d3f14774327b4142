// The thread watchdog: parasites on working threads, a blocked thread found by its late timer, the checks in turn.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "TWD/CThreadWatchDog.h"
#include "TWD/TWDEventIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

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
        runOn(m_ownerThread, [this] { m_watchDog.reset(); });
        MessageThreadsFixture::TearDown();
    }

    void watchAll()
    {
        runOn(m_ownerThread, [this] {
            for (OMThread* thread : m_threads) {
                m_watchDog->watchThread(thread, 100);
            }
        });
    }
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
    EXPECT_TRUE(check());
}

TEST_F(ThreadWatchDog, threadsOnTime_passEveryCheck)
{
    watchAll();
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
    block(m_threads[1], 200);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(check());
    EXPECT_FALSE(check());
    // The check stays on the late thread.
    EXPECT_FALSE(check());
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("The thread 'WORK2' has missed his deadline"), std::string::npos) << trace;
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
    block(m_threads[0], 80);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(check()) << i;
    }
}

TEST_F(ThreadWatchDog, removedThread_isNotCheckedAnyMore)
{
    watchAll();
    block(m_threads[2], 300);
    runOn(m_ownerThread, [this] { m_watchDog->removeThread(m_threads[2]); });
    EXPECT_EQ(m_watchDog->getParasiteCount(), 2U);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(check()) << i;
    }
}

TEST_F(ThreadWatchDog, parasite_worksUntilTheStopEvent)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CThreadParasite" ? "parasite" : "";
    });
    std::unique_ptr<TWD::CThreadParasite> parasite;
    runOn(m_ownerThread, [&] { parasite = std::make_unique<TWD::CThreadParasite>(m_threads[0], 100); });
    parasite->gen(new TWD::evTWDStop());
    settle();
    runOn(m_ownerThread, [&] { parasite.reset(); });
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{
                                   "parasite: Enter Working",
                                   "parasite: Transition Working->Stopped",
                                   "parasite: Exit Working",
                                   "parasite: Enter Stopped",
                               }));
}

}  // namespace
