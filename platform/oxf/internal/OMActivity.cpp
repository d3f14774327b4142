#include "oxf/internal/OMActivity.h"

#include "oxf/internal/OMWaitQueue.h"
#include "os/System.h"

#include <atomic>
#include <chrono>

namespace {

// The busy count changes on every wait and wake-up of every framework
// thread, so it is a plain atomic; the mutex and the condition are taken
// only while someone waits for idleness.
std::mutex g_idleMutex;
std::condition_variable g_idleChanged;
std::atomic<int> g_busyCount{0};
std::atomic<int> g_idleWaiters{0};

thread_local OMActivity* t_current{nullptr};

void addBusy(int delta)
{
    // Sequentially consistent with the waiter's count: either the waiter
    // sees the count at zero, or this thread sees the waiter and signals it
    // (taking the mutex first, so the signal cannot fall between the
    // waiter's look and its wait).
    const int busy = g_busyCount.fetch_add(delta) + delta;
    if (busy == 0 && g_idleWaiters.load() != 0) {
        {
            const std::lock_guard<std::mutex> lock(g_idleMutex);
        }
        g_idleChanged.notify_all();
    }
}

}  // namespace

namespace {

constexpr std::uint8_t kRunning = 1;
constexpr std::uint8_t kBlocked = 2;
constexpr std::uint8_t kBusy = 4;

}  // namespace

OMActivity::~OMActivity()
{
    if ((m_state.exchange(0) & kBusy) != 0) {
        addBusy(-1);
    }
}

void OMActivity::setRunning(bool running)
{
    change(running ? kRunning : 0, running ? 0 : kRunning);
}

void OMActivity::block()
{
    giveOutHeldWakes();
    change(kBlocked, 0);
}

bool OMActivity::holdWake(OMWaitQueue& waiters)
{
    if (!m_holdingWakes) {
        return false;
    }
    for (std::size_t held = 0; held < m_heldCount; ++held) {
        if (m_heldWakes[held] == &waiters) {
            return true;
        }
    }
    if (m_heldCount == kHeldWakes) {
        return false;
    }
    waiters.noteHeldWake();
    if (m_heldCount == 0) {
        m_heldSinceNanos = os::monotonicNanos();
    }
    m_heldWakes[m_heldCount++] = &waiters;
    return true;
}

void OMActivity::giveOutHeldWakes()
{
    for (std::size_t held = 0; held < m_heldCount; ++held) {
        m_heldWakes[held]->notifyHeldWake();
    }
    m_heldCount = 0;
}

bool OMActivity::holdsWakeLongerThan(std::uint64_t nanos) const
{
    return m_heldCount != 0 && os::monotonicNanos() - m_heldSinceNanos > nanos;
}

void OMActivity::releaseWakes()
{
    giveOutHeldWakes();
    m_holdingWakes = false;
}

void OMActivity::unblock()
{
    change(0, kBlocked);
}

OMActivity* OMActivity::current()
{
    return t_current;
}

void OMActivity::setCurrent(OMActivity* activity)
{
    t_current = activity;
}

bool OMActivity::waitUntilAllIdle(std::uint32_t realLimitMs)
{
    // A framework thread that waits here must not count itself as busy.
    OMActivity* self = t_current;
    if (self != nullptr) {
        self->block();
    }
    bool idle = false;
    g_idleWaiters.fetch_add(1);
    {
        std::unique_lock<std::mutex> lock(g_idleMutex);
        idle = g_idleChanged.wait_for(lock, std::chrono::milliseconds(realLimitMs),
                                      [] { return g_busyCount.load() == 0; });
    }
    g_idleWaiters.fetch_sub(1);
    if (self != nullptr) {
        self->unblock();
    }
    return idle;
}

void OMActivity::change(std::uint8_t set, std::uint8_t clear)
{
    std::uint8_t old = m_state.load();
    std::uint8_t next = 0;
    do {
        next = static_cast<std::uint8_t>((old | set) & ~(clear | kBusy));
        if ((next & kRunning) != 0 && (next & kBlocked) == 0) {
            next = static_cast<std::uint8_t>(next | kBusy);
        }
    } while (!m_state.compare_exchange_weak(old, next));
    if (((old ^ next) & kBusy) != 0) {
        addBusy((next & kBusy) != 0 ? 1 : -1);
    }
}
