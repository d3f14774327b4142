// The framework's single clock: real monotonic time, or a manual clock for tests.
#pragma once

#include <cstdint>

// All time of the program (ticks, time-outs, message timers, time stamps,
// delays, timed waits) is read from here. Tests switch to the manual clock
// before `OXF::initialize`: time then stands still until `advance`.
class OMClock {
public:
    // Microseconds since the clock started (monotonic).
    static std::uint64_t nowMicros();
    static std::uint64_t nowMillis() { return nowMicros() / 1000; }

    // Manual clock at time 0 (called before `OXF::initialize`; tick timers
    // made meanwhile keep the clock they were made on).
    // The thread that switches to the manual clock drives it: a delay on that
    // thread cannot wait for time only it can move, so it returns at once.
    static void useManual();
    static void useReal();
    static bool isManual();
    // Counts the clock's restarts: every `useManual` (time 0 again) and every
    // switch back to the real clock. A time read before a restart is no time
    // of the clock after it; a deadline kept across restarts is compared
    // only while this count stays the same.
    static std::uint32_t getRestartCount();
    // True on the manual clock when the calling thread is the one driving it.
    static bool isDrivenByCallingThread();

    // Manual clock only: first waits for idle at the current time, then moves
    // time forward by `ms`. At every tick boundary crossed (multiples of the
    // tick from time 0) it runs the tick callbacks and then `runUntilIdle`, so
    // the work a tick causes is done before the next tick. Timed waits and
    // delays whose deadline is reached end there; a thread that is no
    // framework thread and delays on the manual clock waits for another
    // thread's `advance`. Tick callbacks must not create or destroy tick timers.
    static void advance(std::uint32_t ms);
    // Waits until every framework thread has an empty queue and is not
    // dispatching (a thread blocked in a framework wait or delay counts as
    // idle). Works on either clock. Answers false when that did not happen
    // within `realLimitMs` of real time.
    static bool runUntilIdle(std::uint32_t realLimitMs = 10000);
};
