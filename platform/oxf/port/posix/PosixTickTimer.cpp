#include "oxf/port/posix/PosixTickTimer.h"

#include "oxf/OMClock.h"
#include "oxf/port/posix/PosixThread.h"

#include <time.h>

#include <cerrno>

namespace {

// After a longer hold-up (a debugger, a stopped process) the tick starts
// afresh instead of firing a burst of more than this many ticks.
constexpr std::uint64_t kMaxCatchUpTicks = 100;

constexpr std::uint64_t kNanosPerSecond = 1000000000u;

std::uint64_t monotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * kNanosPerSecond + static_cast<std::uint64_t>(now.tv_nsec);
}

void sleepUntil(std::uint64_t nanos)
{
    timespec deadline{};
    deadline.tv_sec = static_cast<time_t>(nanos / kNanosPerSecond);
    deadline.tv_nsec = static_cast<long>(nanos % kNanosPerSecond);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

}  // namespace

PosixTickTimer::PosixTickTimer(std::uint32_t periodMs, Callback callback, void* argument)
    : m_periodNanos(static_cast<std::uint64_t>(periodMs == 0 ? 1 : periodMs) * 1000000u),
      m_callback(callback),
      m_argument(argument)
{
    if (OMClock::isManual()) {
        m_manualSource = std::make_unique<OMManualClock::TickSource>(periodMs, callback, argument);
    } else {
        m_thread = std::make_unique<PosixThread>(&PosixTickTimer::run, this, "OXFTick", 0);
        m_thread->start();
    }
}

PosixTickTimer::~PosixTickTimer()
{
    m_stopping = true;
    m_thread.reset();  // joins; the thread sees the stop within one period
    m_manualSource.reset();
}

void PosixTickTimer::run(void* self)
{
    auto* timer = static_cast<PosixTickTimer*>(self);
    std::uint64_t next = monotonicNanos() + timer->m_periodNanos;
    while (!timer->m_stopping.load()) {
        sleepUntil(next);
        const std::uint64_t now = monotonicNanos();
        if (now >= next + kMaxCatchUpTicks * timer->m_periodNanos) {
            next = now;
        }
        while (next <= now && !timer->m_stopping.load()) {
            timer->m_callback(timer->m_argument);
            next += timer->m_periodNanos;
        }
    }
}
