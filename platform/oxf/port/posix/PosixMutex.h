// The recursive OS mutex on Linux.
#pragma once

#include "oxf/OMOSFactory.h"

#include <mutex>

// The owning thread may lock again; each `lock` needs its own `unlock` before another thread gets
// in.
class PosixMutex : public OMOSMutex {
public:
    PosixMutex() = default;
    ~PosixMutex() override;

    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};
