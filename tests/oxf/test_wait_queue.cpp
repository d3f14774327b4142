// The wait queue under the framework's waits: a sleeper is never left without its wake-up.
#include "support/OxfFixture.h"

#include "oxf/internal/OMWaitQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <thread>

// Splits a wake-up into its two halves, so that a test can put another
// thread's steps between them.
struct OMWaitQueueProbe {
    static std::uint32_t moveCount(OMWaitQueue& queue) { return queue.m_wakeCount.fetch_add(1); }
    static void wakeSleeperOf(OMWaitQueue& queue, std::uint32_t before) { queue.wakeSleeperOf(before); }
    static bool sleepMarked(const OMWaitQueue& queue) { return (queue.m_sleepingOn.load() & 1) != 0; }
};

namespace {

class WaitQueueTest : public OxfFixture {};

// A waker is delayed between moving the wake count and looking for a
// sleeper (its event long taken); meanwhile the waiter goes to sleep on the
// moved count. The late half must leave that sleep to the next waker, whose
// event the sleeper waits for.
TEST_F(WaitQueueTest, wakerLateForAnEarlierEvent_leavesTheNextSleepToTheNextWaker)
{
    OMWaitQueue queue;
    std::mutex mutex;
    bool ready = false;
    const std::uint32_t lateBefore = OMWaitQueueProbe::moveCount(queue);

    std::future<void> waiter = std::async(std::launch::async, [&] {
        std::unique_lock<std::mutex> lock(mutex);
        queue.wait(lock, -1, [&] { return ready; });
    });
    while (!OMWaitQueueProbe::sleepMarked(queue)) {
        std::this_thread::yield();
    }
    OMWaitQueueProbe::wakeSleeperOf(queue, lateBefore);
    int waiters = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ready = true;
        waiters = queue.markWaitersBusy();
    }
    queue.notifyWaiters();

    const bool woken = waiter.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!woken) {
        queue.notifyWaiters(true);  // lets the waiter leave before the queue goes
    }
    EXPECT_EQ(waiters, 1);
    EXPECT_TRUE(woken) << "the sleeper missed its wake-up";
}

}  // namespace
