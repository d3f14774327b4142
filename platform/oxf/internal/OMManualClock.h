// Framework-internal: the manual clock of tests, with its tick sources and the deadlines of timed waits.
#pragma once

#include "oxf/OMOSFactory.h"

#include <atomic>
#include <cstdint>

class OMActivity;
class OMWaitQueue;

// Time stands still until `advance`. Tick timers made while the clock is
// manual register here as tick sources and tick at every multiple of their
// period that `advance` crosses; timed waits register their deadline and are
// released when `advance` moves time past it.
class OMManualClock {
public:
    // A periodic tick driven by `advance` (see `OMOSFactory::createOMOSTickTimer`).
    class TickSource {
    public:
        TickSource(std::uint32_t periodMs, IOxfTickTimer::Callback callback, void* argument);
        ~TickSource();
        TickSource(const TickSource&) = delete;
        TickSource& operator=(const TickSource&) = delete;

    private:
        friend class OMManualClock;
        std::uint64_t m_periodMicros;
        IOxfTickTimer::Callback m_callback;
        void* m_argument;
        std::uint64_t m_nextDueMicros{0};
        TickSource* m_next{nullptr};
    };

    // The deadline of one timed wait; lives on the waiter's stack.
    class Deadline {
    public:
        // `wake` is the queue the waiter sleeps on: the advance that passes
        // the deadline wakes it.
        Deadline(std::uint64_t dueMicros, OMActivity* activity, OMWaitQueue* wake);
        ~Deadline();
        Deadline(const Deadline&) = delete;
        Deadline& operator=(const Deadline&) = delete;

        bool hasPassed() const { return m_passed.load(); }
        // Marks the waiter blocked unless the deadline has passed (atomically
        // with `advance`); answers false when it has passed.
        bool blockUnlessPassed();

    private:
        friend class OMManualClock;
        std::uint64_t m_dueMicros;
        OMActivity* m_activity;
        OMWaitQueue* m_wake;
        std::atomic<bool> m_passed{false};
        // Cleared by the advance as its last touch of a passed deadline (and
        // of the waiter's queue): the woken waiter then neither waits for
        // the advance's lock to look at its deadline nor to leave it.
        std::atomic<bool> m_registered{false};
        Deadline* m_next{nullptr};
        Deadline* m_prev{nullptr};
    };

    static std::uint64_t nowMicros();
    // Back to time 0; the tick sources restart from there.
    static void reset();
    static void advance(std::uint32_t ms);

private:
    static void setTime(std::uint64_t micros);
};
