// The program's general recursive lock for data shared between threads, and its scoped guard.
#pragma once

class OMOSMutex;

namespace BTI {

// Recursive: the holder may lock again; the mutex is free when the outermost
// lock is released. The OS mutex comes from the framework's OS factory.
class CMutex {
public:
    CMutex();
    ~CMutex();
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    // Both do nothing when no OS mutex could be created.
    void lock();
    void unlock();

private:
    OMOSMutex* m_mutex{nullptr};
};

// Holds the mutex for its lifetime. When the OS services carry a lock hook
// (`OSSI::getLockHook`) and it answers true for this guard, the hook has
// taken the lock and is asked again on release; otherwise the guard locks and
// unlocks the mutex itself.
class CMutexGuard {
public:
    explicit CMutexGuard(CMutex& mutex);
    ~CMutexGuard();
    CMutexGuard(const CMutexGuard&) = delete;
    CMutexGuard& operator=(const CMutexGuard&) = delete;

    CMutex& getMutex() const { return m_mutex; }

private:
    CMutex& m_mutex;
    // Whether the guard took the mutex itself (so it alone unlocks it, even
    // if a hook was installed in between).
    bool m_lockedHere{false};
};

}  // namespace BTI
