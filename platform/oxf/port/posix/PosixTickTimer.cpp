#include "oxf/port/posix/PosixTickTimer.h"

#include "oxf/OMClock.h"
#include "oxf/port/posix/PosixThread.h"

#include <time.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <mutex>

namespace {

// After a longer hold-up (a debugger, a stopped process) the tick starts
// afresh instead of firing a burst of more than this many ticks.
constexpr std::uint64_t kMaxCatchUpTicks = 100;
// The longest sleep over ticks nobody waits for, well within the catch-up.
constexpr std::uint64_t kMaxSkippedTicks = 50;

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

// Shared by every tick timer: a wake counts up the generation; a resting
// tick sleeps until the generation differs from the one it read before it
// last asked its demand query. The generation is counted before the resting
// count is read, and a resting tick counts itself before it compares the
// generation, so a wake is never lost between the two.
std::atomic<std::uint64_t> g_wakeGeneration{0};
// The time on the grid of the last tick called by the tick with a demand
// query, and its period: what is scheduled while it sleeps over ticks counts
// from the clock, not from the count it has not yet caught up
// (`ticksBehind`). `kNoLag` while it rests with nothing due: it then starts
// a new series without catching up.
constexpr std::uint64_t kNoLag = ~std::uint64_t{0};
std::atomic<std::uint64_t> g_lastCalledGrid{kNoLag};
std::atomic<std::uint64_t> g_demandPeriod{0};
std::atomic<int> g_restingCount{0};
// Never destroyed: a tick thread still resting when a program that did not
// end the framework exits must not find them gone (destroying a condition
// with a waiter blocks for ever).
std::mutex& g_restMutex = *new std::mutex;
std::condition_variable& g_restCondition = *new std::condition_variable;

}  // namespace

void IOxfTickTimer::wakeResting()
{
    g_wakeGeneration.fetch_add(1);
    if (g_restingCount.load() > 0) {
        {
            std::lock_guard<std::mutex> lock(g_restMutex);
        }
        g_restCondition.notify_all();
    }
}

std::uint64_t IOxfTickTimer::ticksBehind()
{
    const std::uint64_t last = g_lastCalledGrid.load();
    const std::uint64_t period = g_demandPeriod.load();
    if (last == kNoLag || period == 0) {
        return 0;
    }
    const std::uint64_t now = monotonicNanos();
    return now > last ? (now - last) / period : 0;
}

PosixTickTimer::PosixTickTimer(std::uint32_t periodMs, Callback callback, void* argument, Demand demand)
    : m_periodNanos(static_cast<std::uint64_t>(periodMs == 0 ? 1 : periodMs) * 1000000u),
      m_callback(callback),
      m_argument(argument),
      m_demand(demand)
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
    {
        std::lock_guard<std::mutex> lock(g_restMutex);
    }
    g_restCondition.notify_all();
    m_thread.reset();  // joins; the thread sees the stop within one period or at once when resting
    m_manualSource.reset();
    if (m_demand != nullptr) {
        g_lastCalledGrid.store(kNoLag);
        g_demandPeriod.store(0);
    }
}

void PosixTickTimer::run(void* self)
{
    auto* timer = static_cast<PosixTickTimer*>(self);
    const bool demanded = timer->m_demand != nullptr;
    std::uint64_t next = monotonicNanos() + timer->m_periodNanos;
    if (demanded) {
        g_demandPeriod.store(timer->m_periodNanos);
        g_lastCalledGrid.store(next - timer->m_periodNanos);
    }
    while (!timer->m_stopping.load()) {
        std::uint64_t now = monotonicNanos();
        // After a rest that ran to its deadline the tick is already due: a
        // second sleep call would cost a system call for nothing.
        if (now < next) {
            sleepUntil(next);
            now = monotonicNanos();
        }
        if (now >= next + kMaxCatchUpTicks * timer->m_periodNanos) {
            next = now;
            if (demanded) {
                g_lastCalledGrid.store(next - timer->m_periodNanos);
            }
        }
        while (next <= now && !timer->m_stopping.load()) {
            if (demanded) {
                g_lastCalledGrid.store(next);
            }
            timer->m_callback(timer->m_argument);
            next += timer->m_periodNanos;
        }
        if (!demanded) {
            continue;
        }
        // Read before the query: a wake after it changes the generation.
        const std::uint64_t generation = g_wakeGeneration.load();
        const std::uint64_t ticks = timer->m_demand(timer->m_argument);
        if (ticks == kNothingDue) {
            g_lastCalledGrid.store(kNoLag);
            timer->rest(generation, 0);
            next = monotonicNanos() + timer->m_periodNanos;
            g_lastCalledGrid.store(next - timer->m_periodNanos);
        } else if (ticks > 1) {
            // Woken early or not, the ticks passed are called at once on the
            // way round (the catch-up), the due one on time.
            const std::uint64_t skipped = (ticks < kMaxSkippedTicks ? ticks : kMaxSkippedTicks) - 1;
            timer->rest(generation, next + skipped * timer->m_periodNanos);
        }
    }
}

void PosixTickTimer::rest(std::uint64_t generation, std::uint64_t deadlineNanos)
{
    g_restingCount.fetch_add(1);
    {
        std::unique_lock<std::mutex> lock(g_restMutex);
        const auto woken = [&] { return m_stopping.load() || g_wakeGeneration.load() != generation; };
        if (deadlineNanos == 0) {
            g_restCondition.wait(lock, woken);
        } else {
            const std::chrono::steady_clock::time_point deadline{std::chrono::nanoseconds(deadlineNanos)};
            g_restCondition.wait_until(lock, deadline, woken);
        }
    }
    g_restingCount.fetch_sub(1);
}
