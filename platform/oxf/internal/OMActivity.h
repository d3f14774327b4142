// Framework-internal: tells whether a framework thread still has work, so that tests can wait for idle.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

class OMWaitQueue;

// A framework thread is busy while its loop runs and it is not blocked in a
// framework wait (queue wait, event flag, delay, timed wait). Whoever ends a
// wait marks the waiter busy again before the waiter runs (under the lock of
// the thing waited for), so the number of busy threads never drops to zero
// while work is still being handed from one thread to another.
class OMActivity {
public:
    OMActivity() = default;
    ~OMActivity();

    OMActivity(const OMActivity&) = delete;
    OMActivity& operator=(const OMActivity&) = delete;

    void setRunning(bool running);
    // Called by the owning thread before it blocks: gives out the wake-ups it holds first.
    void block();
    void unblock();

    // While the owning thread handles a run of events, the threads it queues
    // events to are woken once the run ended: a thread that gets several
    // events from the run takes them in one wake-up. `holdWakes` starts
    // holding (the owner's loop, before a handling), `releaseWakes` gives the
    // held ones out and stops; a wait, or a join of another thread, gives
    // them out before the owner blocks (`giveOutHeldWakes`), so that nobody
    // waits for a thread that was not woken.
    void holdWakes() { m_holdingWakes = true; }
    void releaseWakes();
    void giveOutHeldWakes();
    // Whether a wake-up has been held for longer than `nanos` (real time).
    bool holdsWakeLongerThan(std::uint64_t nanos) const;
    // Called by the owning thread that queued an event to `waiters` (already
    // marked busy): keeps the wake-up while holding; answers false when the
    // caller is to wake them now.
    bool holdWake(OMWaitQueue& waiters);

    // The activity of the calling thread (null on threads that are not framework threads).
    static OMActivity* current();
    static void setCurrent(OMActivity* activity);

    // Waits at most `realLimitMs` of real time until no framework thread is busy.
    static bool waitUntilAllIdle(std::uint32_t realLimitMs);

private:
    // Sets and clears state bits in one step and keeps the busy bit (and the
    // busy count) in line with them. The changes that flip the busy bit are
    // ordered by the lock of the thing waited for, so the count follows them
    // in the same order.
    void change(std::uint8_t set, std::uint8_t clear);

    std::atomic<std::uint8_t> m_state{0};
    // The owning thread's own. More distinct threads in one handling than
    // this are woken at once.
    static constexpr std::size_t kHeldWakes = 16;
    OMWaitQueue* m_heldWakes[kHeldWakes]{};
    std::size_t m_heldCount{0};
    std::uint64_t m_heldSinceNanos{0};
    bool m_holdingWakes{false};
};
