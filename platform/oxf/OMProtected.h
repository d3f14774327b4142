// A recursive protected-resource lock and its scoped guard.
#pragma once

#include <mutex>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

// Every lock that stands for a protected resource is recursive: the owner may
// take it again while holding it.
class OMProtected {
public:
    OMProtected() = default;
    ~OMProtected();
    OMProtected(const OMProtected&) = delete;
    OMProtected& operator=(const OMProtected&) = delete;

    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool tryLock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

inline OMProtected::~OMProtected()
{
#if defined(__SANITIZE_THREAD__)
    // The mutex ends without telling the thread checker, which would give a
    // later mutex at the same address this one's lock order.
    __tsan_mutex_destroy(&m_mutex, 0);
#endif
}

class OMResourceGuard {
public:
    explicit OMResourceGuard(OMProtected& resource) : m_resource(resource) { m_resource.lock(); }
    ~OMResourceGuard() { m_resource.unlock(); }
    OMResourceGuard(const OMResourceGuard&) = delete;
    OMResourceGuard& operator=(const OMResourceGuard&) = delete;

private:
    OMProtected& m_resource;
};
