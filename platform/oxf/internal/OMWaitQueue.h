// Framework-internal: threads waiting for a condition, with a limit measured on the framework's clock.
#pragma once

#include "oxf/OMClock.h"
#include "oxf/internal/OMActivity.h"
#include "oxf/internal/OMManualClock.h"
#include "os/System.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// The owner keeps one mutex for its state and one wait queue. A waiter calls
// `wait` holding that mutex; whoever makes the condition true calls `wakeAll`
// holding it too. A waiting framework thread counts as idle; `wakeAll` marks
// the waiters busy again before they run, so `OMClock::runUntilIdle` never
// sees the hand-over as idleness.
class OMWaitQueue {
public:
    OMWaitQueue() = default;
    OMWaitQueue(const OMWaitQueue&) = delete;
    OMWaitQueue& operator=(const OMWaitQueue&) = delete;

    // Waits until `done()` answers true or `timeoutMs` (negative: no limit)
    // ran out on `OMClock`. Answers `done()`.
    template <class Done> bool wait(std::unique_lock<std::mutex>& lock, int timeoutMs, Done done);
    // Waits until `done()` answers true or the monotonic time `deadlineNanos`
    // (CLOCK_MONOTONIC; the real clock only) has come. Answers `done()`.
    template <class Done> bool waitUntil(std::unique_lock<std::mutex>& lock, std::uint64_t deadlineNanos, Done done);

    void wakeAll()
    {
        const int waiters = markWaitersBusy();
        if (waiters != 0) {
            notifyWaiters(waiters > 1);
        }
    }

    // Under the owner's mutex: whether there are waiters and each of them
    // waits with `waitUntil` until a monotonic time no later than
    // `limitNanos`, so that all wake by themselves by then.
    bool wakeByThemselvesBy(std::uint64_t limitNanos) const
    {
        if (m_waiters == nullptr) {
            return false;
        }
        for (const Waiter* waiter = m_waiters; waiter != nullptr; waiter = waiter->next) {
            if (waiter->deadlineNanos == 0 || waiter->deadlineNanos > limitNanos) {
                return false;
            }
        }
        return true;
    }

    // The first half of `wakeAll`, under the owner's mutex: marks the
    // waiters busy and answers how many there are. The caller then calls
    // `notifyWaiters` after releasing the mutex, so that a woken waiter does
    // not run straight into the held mutex.
    int markWaitersBusy()
    {
        // Waiters enter the list under the owner's mutex, which the caller
        // holds: with none there, nobody is to be woken.
        int waiters = 0;
        for (Waiter* waiter = m_waiters; waiter != nullptr; waiter = waiter->next) {
            if (waiter->activity != nullptr) {
                waiter->activity->unblock();
            }
            ++waiters;
        }
        return waiters;
    }
    // `several`: more than one waiter was marked (or the caller did not
    // look), so the kernel is called whatever the sleep mark says.
    void notifyWaiters(bool several = false)
    {
        const std::uint32_t before = m_wakeCount.fetch_add(1);
        if (several) {
            wakeSleepers(m_wakeCount);
        } else {
            wakeSleeperOf(before);
        }
        m_wake.notify_all();
    }

    // A wake-up held back by a thread that queued to this one while it
    // handled an event (`OMActivity::holdWake`), then given out. The owner
    // waits, before it is destroyed, until none is left: the holder touches
    // this queue when it gives the wake-up out.
    void noteHeldWake() { m_heldWakes.fetch_add(1); }
    void notifyHeldWake()
    {
        notifyWaiters();
        m_heldWakes.fetch_sub(1);
    }
    void waitUntilNoHeldWakes() const;

private:
    // Lets the tests split a wake-up and a sleep into their steps.
    friend struct OMWaitQueueProbe;

    struct Waiter {
        OMActivity* activity;
        Waiter* next;
        std::uint64_t deadlineNanos{0};  // of a `waitUntil`; 0 for the other waits
    };

    void unlink(Waiter& waiter)
    {
        for (Waiter** link = &m_waiters; *link != nullptr; link = &(*link)->next) {
            if (*link == &waiter) {
                *link = waiter.next;
                break;
            }
        }
        if (waiter.activity != nullptr) {
            waiter.activity->unblock();
        }
    }

    // Sleeps while `word` holds `seen`: answers at once when it changed
    // meanwhile, and may answer without cause.
    static void sleepWhile(const std::atomic<std::uint32_t>& word, std::uint32_t seen);
    // The same, at most until the monotonic time `deadlineNanos`.
    static void sleepWhileUntil(const std::atomic<std::uint32_t>& word, std::uint32_t seen,
                                std::uint64_t deadlineNanos);
    static void wakeSleepers(std::atomic<std::uint32_t>& word);
    // Releases the owner's mutex and sleeps unless the wake count moved
    // past `seen` (read under the mutex); takes the mutex again.
    void sleepUnlessWoken(std::unique_lock<std::mutex>& lock, std::uint32_t seen, std::uint64_t deadlineNanos = 0)
    {
        lock.unlock();
        // Marked before the count is looked at again: either a waker sees
        // the mark, or the sleep sees the changed count.
        markSleep(seen);
        if (deadlineNanos == 0) {
            sleepWhile(m_wakeCount, seen);
        } else {
            sleepWhileUntil(m_wakeCount, seen, deadlineNanos);
        }
        lock.lock();
    }

    void markSleep(std::uint32_t seen) { m_sleepingOn.store((std::uint64_t{seen} << 1) | 1); }

    // Called by the waker that moved the wake count from `before`: calls
    // the kernel if a sleeper marked that it sleeps on a count this move
    // changed, taking the mark. A mark of a sleep on a later count (the
    // sleeper read the count after this move) is left to the waker of that
    // sleep: taking it here would leave that sleeper without a wake-up.
    void wakeSleeperOf(std::uint32_t before)
    {
        std::uint64_t mark = m_sleepingOn.load();
        while ((mark & 1) != 0) {
            const auto seen = static_cast<std::uint32_t>(mark >> 1);
            if (static_cast<std::int32_t>(seen - before) > 0) {
                return;
            }
            if (m_sleepingOn.compare_exchange_weak(mark, 0)) {
                wakeSleepers(m_wakeCount);
                return;
            }
        }
    }

    // Waits without a limit (the loop of every framework thread) and timed
    // waits on the manual clock sleep on the wake count directly. A
    // condition variable would give the mutex back to a woken waiter marked
    // as wanted by others, so that every wake-up cost its waiter one more
    // trip through the kernel when it unlocked the mutex. The advance that
    // passes a deadline bumps the count as well, without the waiter's mutex:
    // a waiter reads the count before it looks at its deadline, so it never
    // sleeps through that wake-up. Timed waits on the real clock use the
    // condition variable.
    std::atomic<std::uint32_t> m_wakeCount{0};
    // Set by a waiter before it sleeps on the wake count, to the count it
    // sleeps on (`markSleep`); taken by the waker whose move of the count
    // ends that sleep, which then calls the kernel. Only the first waker
    // after a sleeper went to sleep calls the kernel: the wake-up reaches
    // every sleeper, and a second event queued before the woken loop runs
    // again needs none of its own. A waiter that returns without that call
    // (the count changed first) leaves its mark: a later waker then calls
    // the kernel once for nobody. One mark serves one sleeping thread; a
    // queue with several waiters is woken with `several`.
    std::atomic<std::uint64_t> m_sleepingOn{0};
    std::condition_variable m_wake;
    Waiter* m_waiters{nullptr};
    std::atomic<int> m_heldWakes{0};
};

template <class Done> bool OMWaitQueue::wait(std::unique_lock<std::mutex>& lock, int timeoutMs, Done done)
{
    if (done()) {
        return true;
    }
    if (timeoutMs == 0) {
        return false;
    }
    Waiter waiter{OMActivity::current(), m_waiters, 0};
    m_waiters = &waiter;
    bool result = false;
    if (timeoutMs < 0) {
        while (!(result = done())) {
            if (waiter.activity != nullptr) {
                waiter.activity->block();
            }
            // Read under the mutex: a waker changes the count only after it
            // changed the condition under the same mutex.
            const std::uint32_t seen = m_wakeCount.load();
            sleepUnlessWoken(lock, seen);
        }
    } else if (!OMClock::isManual()) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!(result = done())) {
            if (std::chrono::steady_clock::now() >= deadline) {
                break;
            }
            if (waiter.activity != nullptr) {
                waiter.activity->block();
            }
            m_wake.wait_until(lock, deadline);
        }
    } else {
        OMManualClock::Deadline deadline(OMClock::nowMicros() + static_cast<std::uint64_t>(timeoutMs) * 1000,
                                         waiter.activity, this);
        while (!(result = done())) {
            const std::uint32_t seen = m_wakeCount.load();
            if (!deadline.blockUnlessPassed()) {
                break;
            }
            sleepUnlessWoken(lock, seen);
        }
    }
    unlink(waiter);
    return result;
}

template <class Done>
bool OMWaitQueue::waitUntil(std::unique_lock<std::mutex>& lock, std::uint64_t deadlineNanos, Done done)
{
    if (done()) {
        return true;
    }
    Waiter waiter{OMActivity::current(), m_waiters, deadlineNanos};
    m_waiters = &waiter;
    bool result = false;
    while (!(result = done())) {
        if (os::monotonicNanos() >= deadlineNanos) {
            break;
        }
        if (waiter.activity != nullptr) {
            waiter.activity->block();
        }
        const std::uint32_t seen = m_wakeCount.load();
        sleepUnlessWoken(lock, seen, deadlineNanos);
    }
    unlink(waiter);
    return result;
}
