#include "oxf/port/posix/PosixTickTimer.h"

#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/port/posix/PosixThread.h"

#include <time.h>

#include <algorithm>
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
// It also bounds how late the entries of a thread that claimed them but is
// busy elsewhere can be called.
constexpr std::uint64_t kMaxSkippedTicks = 50;

constexpr std::uint64_t kNanosPerSecond = 1000000000u;

// How long past a tick another thread has claimed a thread sleeps when its
// own entry is due on it too: the thread that wakes first calls the tick,
// and queueing the other's entry wakes the other. Both waking at the same
// moment would collide on the serve mutex, and the one that lost would
// sleep and wake once more for it. More than a wake-up's usual lateness;
// the entry waits this long only when the first thread does not come.
constexpr std::uint64_t kFollowerDelayNanos = 300000u;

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

// Serialises the calls of a series (by its thread or by the threads that
// serve it) with the demand queries and the claims. Held while the callback
// runs: the callback takes the entry tables' locks and queues events, and
// never comes back here.
std::mutex& g_serveMutex = *new std::mutex;
// The series the framework's threads serve (under the serve mutex).
PosixTickTimer* g_served{nullptr};
// Every tick called by a series, read without the mutex: a thread whose
// claim stands and saw neither a tick nor a wake since need not look again.
std::atomic<std::uint64_t> g_calledTicks{0};
// The grid time of the tick the calling thread is running (0: none).
thread_local std::uint64_t t_callingGrid = 0;

// What a thread last found: its claim's deadline, or none due (0). Valid
// while nothing was scheduled (by another thread, or by itself) and no tick
// was called since, so a thread that waits again and again (a stream of
// events) looks at the tables only when something changed.
struct SClaimCache {
    const OMThread* thread{nullptr};
    std::uint64_t generation{0};
    std::uint64_t called{0};
    std::uint64_t scheduled{0};
    std::uint64_t deadline{0};
};
thread_local SClaimCache t_claimCache;
// The calling thread may hold a claim (set when it claims; a claim cleared
// by the series' end leaves it set until the next `dropClaim`).
thread_local bool t_mayHoldClaim = false;
// Entries the calling thread made for itself without waking the tick.
thread_local std::uint64_t t_scheduledHere = 0;

// The entries of one thread.
class OwnEntries final : public IOxfTickTimer::Filter {
public:
    explicit OwnEntries(const OMThread& thread) : Filter(thread) {}
};

}  // namespace

// Counts the entries no claim covers: an entry is covered when its thread
// claimed a tick at or before the one it is due on.
class PosixTickTimer::Uncovered final : public IOxfTickTimer::Filter {
public:
    explicit Uncovered(const PosixTickTimer& timer) : m_timer(timer) {}
    bool counts(const OMThread* thread, std::uint64_t ticks) const override
    {
        if (thread == nullptr) {
            return true;
        }
        const Claim* claim = m_timer.findClaim(*thread);
        return claim == nullptr || claim->tick > m_timer.m_called + ticks;
    }

private:
    const PosixTickTimer& m_timer;
};

bool IOxfTickTimer::Filter::counts(const OMThread* thread, std::uint64_t /*ticks*/) const
{
    return thread == m_onlyThread;
}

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

void IOxfTickTimer::wakeRestingFor(const OMThread* target)
{
    // Not from inside a tick this thread calls: it holds the serve mutex.
    if (target != nullptr && t_callingGrid == 0 && target == OMThread::getCurrentThread()) {
        // Under the serve mutex: while the thread holds its claim the series
        // runs, and the tick's thread sees the new entry whenever it looks.
        std::lock_guard<std::mutex> lock(g_serveMutex);
        if (g_served != nullptr && g_served->m_running && g_served->findClaim(*target) != nullptr) {
            ++t_scheduledHere;
            return;
        }
    }
    wakeResting();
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

std::uint64_t IOxfTickTimer::lateMicros()
{
    if (t_callingGrid == 0) {
        return 0;
    }
    const std::uint64_t now = monotonicNanos();
    return now > t_callingGrid ? (now - t_callingGrid) / 1000 : 0;
}

bool IOxfTickTimer::callingTick()
{
    return t_callingGrid != 0;
}

std::uint64_t IOxfTickTimer::serveAndClaim(const OMThread& thread)
{
    if (OMClock::isManual()) {
        return 0;
    }
    SClaimCache& cache = t_claimCache;
    if (cache.thread == &thread && cache.generation == g_wakeGeneration.load() &&
        cache.called == g_calledTicks.load() && cache.scheduled == t_scheduledHere &&
        (cache.deadline == 0 || cache.deadline > monotonicNanos())) {
        return cache.deadline;
    }
    cache = SClaimCache{};
    std::lock_guard<std::mutex> lock(g_serveMutex);
    PosixTickTimer* const timer = g_served;
    if (timer == nullptr) {
        return 0;
    }
    // Read before the query, as the tick's thread does: a time-out
    // scheduled after it makes the next call look again.
    const std::uint64_t generation = g_wakeGeneration.load();
    const auto remember = [&] {
        cache.thread = &thread;
        cache.generation = generation;
        cache.called = g_calledTicks.load();
        cache.scheduled = t_scheduledHere;
    };
    if (!timer->m_running) {
        // The tick's thread rests with nothing due; whatever was scheduled
        // since has woken it, and the first to come starts the series.
        if (timer->m_demand(timer->m_argument, nullptr) == kNothingDue) {
            remember();
            return 0;
        }
        timer->startSeries(monotonicNanos());
    }
    timer->serve(monotonicNanos());
    const OwnEntries own(thread);
    const std::uint64_t ticks = timer->m_demand(timer->m_argument, &own);
    remember();
    if (ticks == kNothingDue) {
        // Its claim stands while it takes the events it has (often the
        // time-out just served, whose handling schedules the next one); it
        // drops the claim before it waits with nothing due.
        return 0;
    }
    const std::uint64_t tick = timer->m_called + ticks;
    const bool follows = timer->isClaimedByAnother(thread, tick);
    if (!timer->setClaim(thread, tick)) {
        cache = SClaimCache{};
        return 0;
    }
    t_mayHoldClaim = true;
    cache.deadline = timer->m_next + (ticks - 1) * timer->m_periodNanos + (follows ? kFollowerDelayNanos : 0);
    return cache.deadline;
}

void IOxfTickTimer::dropClaim(const OMThread& thread)
{
    if (!t_mayHoldClaim) {
        return;
    }
    t_mayHoldClaim = false;
    if (t_claimCache.thread == &thread) {
        t_claimCache = SClaimCache{};
    }
    {
        std::lock_guard<std::mutex> lock(g_serveMutex);
        if (g_served == nullptr || g_served->findClaim(thread) == nullptr) {
            return;
        }
        g_served->removeClaim(thread);
    }
    // Entries the claim covered are the tick's again.
    wakeResting();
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
    {
        // A thread serving the series finishes its call first; later ones
        // find no series.
        std::lock_guard<std::mutex> lock(g_serveMutex);
        if (g_served == this) {
            g_served = nullptr;
        }
    }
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
    if (timer->m_demand != nullptr) {
        timer->runDemanded();
    } else {
        timer->runFixed();
    }
}

void PosixTickTimer::runFixed()
{
    std::uint64_t next = monotonicNanos() + m_periodNanos;
    while (!m_stopping.load()) {
        std::uint64_t now = monotonicNanos();
        if (now < next) {
            sleepUntil(next);
            now = monotonicNanos();
        }
        if (now >= next + kMaxCatchUpTicks * m_periodNanos) {
            next = now;
        }
        while (next <= now && !m_stopping.load()) {
            m_callback(m_argument);
            next += m_periodNanos;
        }
    }
}

void PosixTickTimer::runDemanded()
{
    {
        std::lock_guard<std::mutex> lock(g_serveMutex);
        if (g_served == nullptr && !m_stopping.load()) {
            g_served = this;
        }
        g_demandPeriod.store(m_periodNanos);
        startSeries(monotonicNanos());
    }
    // A series (re)started calls its first tick a period later, whatever is due.
    bool started = true;
    while (!m_stopping.load()) {
        if (started) {
            started = false;
            std::uint64_t first = 0;
            {
                std::lock_guard<std::mutex> lock(g_serveMutex);
                first = m_next;
            }
            sleepUntil(first);
        }
        std::uint64_t generation = 0;
        std::uint64_t wakeAt = 0;
        std::uint64_t ticks = 0;
        {
            std::lock_guard<std::mutex> lock(g_serveMutex);
            serve(monotonicNanos());
            // Read before the query: a wake after it changes the generation.
            generation = g_wakeGeneration.load();
            const Uncovered uncovered(*this);
            ticks = m_demand(m_argument, m_claimCount == 0 ? nullptr : &uncovered);
            if (ticks == kNothingDue && m_claimCount != 0) {
                // Every entry is claimed, or a thread that holds a claim
                // is between two of its time-outs: the series is kept, so
                // that the count stays true and the claims stand, and
                // looked at again now and then. A thread's claim goes when
                // it waits with nothing of its own due.
                ticks = kMaxSkippedTicks;
            }
            if (ticks == kNothingDue) {
                stopSeries();
            } else {
                wakeAt = m_next + (std::min(ticks, kMaxSkippedTicks) - 1) * m_periodNanos;
            }
        }
        if (ticks == kNothingDue) {
            rest(generation, 0);
            std::lock_guard<std::mutex> lock(g_serveMutex);
            if (!m_running) {
                startSeries(monotonicNanos());
            }
            started = true;
        } else if (ticks == 1) {
            sleepUntil(wakeAt);
        } else {
            // Woken early or not, the ticks passed are called at once on the
            // way round (the catch-up), the due one on time.
            rest(generation, wakeAt);
        }
    }
    std::lock_guard<std::mutex> lock(g_serveMutex);
    stopSeries();
}

void PosixTickTimer::startSeries(std::uint64_t now)
{
    m_running = true;
    m_next = now + m_periodNanos;
    g_lastCalledGrid.store(m_next - m_periodNanos);
}

void PosixTickTimer::stopSeries()
{
    m_running = false;
    m_claimCount = 0;
    g_lastCalledGrid.store(kNoLag);
}

void PosixTickTimer::serve(std::uint64_t now)
{
    if (!m_running) {
        return;
    }
    if (now >= m_next + kMaxCatchUpTicks * m_periodNanos) {
        m_next = now;
        g_lastCalledGrid.store(m_next - m_periodNanos);
    }
    while (m_next <= now && !m_stopping.load()) {
        g_lastCalledGrid.store(m_next);
        t_callingGrid = m_next;
        m_callback(m_argument);
        t_callingGrid = 0;
        ++m_called;
        g_calledTicks.fetch_add(1);
        m_next += m_periodNanos;
    }
}

const PosixTickTimer::Claim* PosixTickTimer::findClaim(const OMThread& thread) const
{
    for (std::size_t index = 0; index < m_claimCount; ++index) {
        if (m_claims[index].thread == &thread) {
            return &m_claims[index];
        }
    }
    return nullptr;
}

bool PosixTickTimer::isClaimedByAnother(const OMThread& thread, std::uint64_t tick) const
{
    for (std::size_t index = 0; index < m_claimCount; ++index) {
        if (m_claims[index].tick == tick && m_claims[index].thread != &thread) {
            return true;
        }
    }
    return false;
}

bool PosixTickTimer::setClaim(const OMThread& thread, std::uint64_t tick)
{
    if (const Claim* claim = findClaim(thread)) {
        m_claims[static_cast<std::size_t>(claim - m_claims.data())].tick = tick;
        return true;
    }
    if (m_claimCount == kMaxClaims) {
        return false;
    }
    m_claims[m_claimCount++] = Claim{&thread, tick};
    return true;
}

void PosixTickTimer::removeClaim(const OMThread& thread)
{
    for (std::size_t index = 0; index < m_claimCount; ++index) {
        if (m_claims[index].thread == &thread) {
            m_claims[index] = m_claims[--m_claimCount];
            return;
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
