#include "oxf/internal/OMWaitQueue.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <sched.h>
#include <time.h>

#include <climits>

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t), "the wake count is a plain futex word");

void OMWaitQueue::sleepWhile(const std::atomic<std::uint32_t>& word, std::uint32_t seen)
{
    // The kernel compares the word with `seen` before it sleeps; a signal or
    // a changed word ends the call, and the caller looks at its condition again.
    syscall(SYS_futex, reinterpret_cast<const std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
}

void OMWaitQueue::sleepWhileUntil(const std::atomic<std::uint32_t>& word, std::uint32_t seen,
                                  std::uint64_t deadlineNanos)
{
    // FUTEX_WAIT_BITSET takes an absolute time on CLOCK_MONOTONIC.
    timespec deadline{};
    deadline.tv_sec = static_cast<time_t>(deadlineNanos / 1000000000u);
    deadline.tv_nsec = static_cast<long>(deadlineNanos % 1000000000u);
    syscall(SYS_futex, reinterpret_cast<const std::uint32_t*>(&word), FUTEX_WAIT_BITSET_PRIVATE, seen, &deadline,
            nullptr, FUTEX_BITSET_MATCH_ANY);
}

void OMWaitQueue::wakeSleepers(std::atomic<std::uint32_t>& word)
{
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

void OMWaitQueue::waitUntilNoHeldWakes() const
{
    // A holder gives its wake-ups out when its handling ends or before it
    // blocks: a moment.
    while (m_heldWakes.load() != 0) {
        sched_yield();
    }
}
