// Framework-internal: tells whether a framework thread still has work, so that tests can wait for idle.
#pragma once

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
    void update();

    std::mutex m_mutex;
    bool m_running{false};
    bool m_blocked{false};
    bool m_busy{false};
};
