/*
 * Keeps one flag under one mutex: a signal wakes every waiter, the first to see the flag set
 * clears it, and the rest go on waiting.
 */
#include "oxf/port/posix/PosixEventFlag.h"

void PosixEventFlag::signal()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signalled = true;
    m_waiters.wakeAll();
}

void PosixEventFlag::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signalled = false;
}

bool PosixEventFlag::wait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_waiters.wait(lock, timeoutMs, [this] { return m_signalled; })) {
        return false;
    }
    // Auto-reset: one successful wait takes the signal.
    m_signalled = false;
    return true;
}
