// The wait queue under the framework's waits: a sleeper is never left without its wake-up.
#include "support/OxfFixture.h"

#include "oxf/internal/OMWaitQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <thread>

// Splits a wake-up and a sleep into their steps, so that a test can put
// another thread's steps between them.
struct OMWaitQueueProbe {
    static std::uint32_t count(const OMWaitQueue& queue) { return queue.m_wakeCount.load(); }
    static std::uint32_t moveCount(OMWaitQueue& queue) { return queue.m_wakeCount.fetch_add(1); }
    static void wakeSleeperOf(OMWaitQueue& queue, std::uint32_t before) { queue.wakeSleeperOf(before); }
    static void markSleep(OMWaitQueue& queue, std::uint32_t seen) { queue.markSleep(seen); }
    static void sleep(OMWaitQueue& queue, std::uint32_t seen) { OMWaitQueue::sleepWhile(queue.m_wakeCount, seen); }
};

namespace {

class WaitQueueTest : public OxfFixture {};

// A waker is delayed between moving the wake count and looking for a
// sleeper (its event long taken). Meanwhile the waiter reads the moved
// count and marks its sleep; the late waker looks before the waiter is in
// the kernel. It must leave that mark to the next waker, the one of the
// event the waiter sleeps for: if it took it, the next waker would not call
// the kernel and the waiter would sleep on with its event there.
TEST_F(WaitQueueTest, wakerLateForAnEarlierEvent_leavesTheNextSleepToTheNextWaker)
{
    OMWaitQueue queue;
    const std::uint32_t lateBefore = OMWaitQueueProbe::moveCount(queue);
    const std::uint32_t seen = OMWaitQueueProbe::count(queue);
    std::promise<void> marked;
    std::promise<void> lookedLate;
    std::shared_future<void> mayEnterTheKernel = lookedLate.get_future().share();

    std::future<void> sleeper = std::async(std::launch::async, [&, mayEnterTheKernel] {
        OMWaitQueueProbe::markSleep(queue, seen);
        marked.set_value();
        mayEnterTheKernel.wait();
        // Returns only once the count moved past `seen`; may return early without cause.
        while (OMWaitQueueProbe::count(queue) == seen) {
            OMWaitQueueProbe::sleep(queue, seen);
        }
    });
    marked.get_future().wait();
    OMWaitQueueProbe::wakeSleeperOf(queue, lateBefore);
    lookedLate.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the sleeper is in the kernel
    queue.notifyWaiters();

    const bool woken = sleeper.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!woken) {
        queue.notifyWaiters(true);  // lets the sleeper leave before the queue goes
    }
    EXPECT_TRUE(woken) << "the sleeper missed its wake-up";
}

}  // namespace
