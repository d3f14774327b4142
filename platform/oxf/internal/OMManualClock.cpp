/*
 * Runs simulated time: `advance` steps from one due tick to the next, calls the tick sources due
 * there and waits for the framework threads to go idle before it moves on. `setTime` stores the
 * new time and releases the timed waits whose deadline it reaches. Sources and deadlines link
 * themselves into intrusive lists, so registering allocates nothing. Where locks nest, the order
 * is advance, tick, time.
 */
#include "oxf/internal/OMManualClock.h"

#include "oxf/OMClock.h"
#include "oxf/OXF.h"
#include "oxf/internal/OMActivity.h"
#include "oxf/internal/OMWaitQueue.h"

#include <mutex>

namespace {

std::atomic<std::uint64_t> g_nowMicros{0};

// Guards the time and the deadlines. Waiters take it while holding the lock
// of what they wait for, so it is never held while taking such a lock.
std::mutex g_timeMutex;
OMManualClock::Deadline* g_deadlines{nullptr};

// Guards the tick sources; held while their callbacks run.
std::mutex g_tickMutex;
OMManualClock::TickSource* g_tickSources{nullptr};

// One advance at a time.
std::mutex g_advanceMutex;

constexpr std::uint32_t kIdleLimitMs = 10000;

// Gives the first multiple of the period strictly after `now`: with a period of 1000, 2500 gives
// 3000 and 3000 gives 4000. The period must not be 0, which the `TickSource` constructor ensures.
std::uint64_t firstDueAfter(std::uint64_t now, std::uint64_t period)
{
    return (now / period + 1) * period;
}

void settle()
{
    // Running into the limit is only reported; `advance` then goes on moving time. The error text
    // repeats the value of `kIdleLimitMs`, so the two change together.
    if (!OMClock::runUntilIdle(kIdleLimitMs)) {
        OXF::reportError("OMClock: framework threads still busy after 10000 ms of real time");
    }
}

}  // namespace

OMManualClock::TickSource::TickSource(std::uint32_t periodMs, IOxfTickTimer::Callback callback, void* argument)
    : m_periodMicros(static_cast<std::uint64_t>(periodMs == 0 ? 1 : periodMs) * 1000),
      m_callback(callback),
      m_argument(argument)
{
    std::lock_guard<std::mutex> lock(g_tickMutex);
    m_nextDueMicros = firstDueAfter(g_nowMicros.load(), m_periodMicros);
    m_next = g_tickSources;
    g_tickSources = this;
}

OMManualClock::TickSource::~TickSource()
{
    // Waits for a running callback, as `advance` holds this lock during the calls. A callback must
    // therefore not create or destroy a tick source itself.
    std::lock_guard<std::mutex> lock(g_tickMutex);
    for (TickSource** link = &g_tickSources; *link != nullptr; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
}

OMManualClock::Deadline::Deadline(std::uint64_t dueMicros, OMActivity* activity, OMWaitQueue* wake)
    : m_dueMicros(dueMicros), m_activity(activity), m_wake(wake)
{
    std::lock_guard<std::mutex> lock(g_timeMutex);
    // Checked under the lock `setTime` holds, so a deadline is either seen as passed here or is
    // already listed when time reaches it.
    if (g_nowMicros.load() >= m_dueMicros) {
        m_passed = true;
        return;
    }
    m_registered = true;
    m_next = g_deadlines;
    if (g_deadlines != nullptr) {
        g_deadlines->m_prev = this;
    }
    g_deadlines = this;
}

OMManualClock::Deadline::~Deadline()
{
    // Pairs with the release store in `setTime`: false means the advance has finished with this
    // object, or that it was never listed.
    if (!m_registered.load(std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<std::mutex> lock(g_timeMutex);
    if (!m_registered.load(std::memory_order_relaxed)) {
        return;
    }
    if (m_prev != nullptr) {
        m_prev->m_next = m_next;
    } else {
        g_deadlines = m_next;
    }
    if (m_next != nullptr) {
        m_next->m_prev = m_prev;
    }
}

bool OMManualClock::Deadline::blockUnlessPassed()
{
    if (m_passed.load()) {
        return false;
    }
    // With the lock held, `setTime` cannot run between the second look and `block`. Otherwise its
    // `unblock` could come first, and a released waiter would count as idle.
    std::lock_guard<std::mutex> lock(g_timeMutex);
    if (m_passed.load()) {
        return false;
    }
    if (m_activity != nullptr) {
        m_activity->block();
    }
    return true;
}

std::uint64_t OMManualClock::nowMicros()
{
    return g_nowMicros.load();
}

void OMManualClock::reset()
{
    std::lock_guard<std::mutex> advanceLock(g_advanceMutex);
    setTime(0);
    std::lock_guard<std::mutex> lock(g_tickMutex);
    for (TickSource* source = g_tickSources; source != nullptr; source = source->m_next) {
        source->m_nextDueMicros = firstDueAfter(0, source->m_periodMicros);
    }
}

void OMManualClock::advance(std::uint32_t ms)
{
    std::lock_guard<std::mutex> advanceLock(g_advanceMutex);
    // Work already handed out happens at the current time, before time moves.
    settle();
    const std::uint64_t target = g_nowMicros.load() + static_cast<std::uint64_t>(ms) * 1000;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(g_tickMutex);
            // One past the target stands for nothing due. Advancing from 0 by 25 ms with one 10 ms
            // source ticks at 10000 and 20000; 30000 is not below 25001, so the loop ends and time
            // goes to 25000.
            std::uint64_t due = target + 1;
            for (TickSource* source = g_tickSources; source != nullptr; source = source->m_next) {
                if (source->m_nextDueMicros < due) {
                    due = source->m_nextDueMicros;
                }
            }
            if (due > target) {
                break;
            }
            setTime(due);
            for (TickSource* source = g_tickSources; source != nullptr; source = source->m_next) {
                if (source->m_nextDueMicros == due) {
                    source->m_nextDueMicros += source->m_periodMicros;
                    source->m_callback(source->m_argument);
                }
            }
        }
        // The work one tick causes is done before the next tick.
        settle();
    }
    setTime(target);
    settle();
}

void OMManualClock::setTime(std::uint64_t micros)
{
    std::lock_guard<std::mutex> lock(g_timeMutex);
    if (micros > g_nowMicros.load() || micros == 0) {
        g_nowMicros = micros;
    }
    Deadline* deadline = g_deadlines;
    while (deadline != nullptr) {
        // Read before the deadline is released, because its waiter may destroy it right after the
        // final store.
        Deadline* next = deadline->m_next;
        if (deadline->m_dueMicros <= micros) {
            deadline->m_passed = true;
            if (deadline->m_activity != nullptr) {
                deadline->m_activity->unblock();
            }
            if (deadline->m_prev != nullptr) {
                deadline->m_prev->m_next = next;
            } else {
                g_deadlines = next;
            }
            if (next != nullptr) {
                next->m_prev = deadline->m_prev;
            }
            // Other waiters may sleep on the same queue: the kernel is called in any case.
            deadline->m_wake->notifyWaiters(true);
            // The last touch: from here the waiter may leave and take its deadline and queue with it.
            deadline->m_registered.store(false, std::memory_order_release);
        }
        deadline = next;
    }
}
