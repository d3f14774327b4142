// A recursive protected-resource lock and its scoped guard.
#pragma once

#include <mutex>

// Every lock that stands for a protected resource is recursive: the owner may
// take it again while holding it.
class OMProtected {
public:
    OMProtected() = default;
    OMProtected(const OMProtected&) = delete;
    OMProtected& operator=(const OMProtected&) = delete;

    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool tryLock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

class OMResourceGuard {
public:
    explicit OMResourceGuard(OMProtected& resource) : m_resource(resource) { m_resource.lock(); }
    ~OMResourceGuard() { m_resource.unlock(); }
    OMResourceGuard(const OMResourceGuard&) = delete;
    OMResourceGuard& operator=(const OMResourceGuard&) = delete;

private:
    OMProtected& m_resource;
};
