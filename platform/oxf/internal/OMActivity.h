// Framework-internal: tells whether a framework thread still has work, so that tests can wait for idle.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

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
    void block();
    void unblock();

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
};
