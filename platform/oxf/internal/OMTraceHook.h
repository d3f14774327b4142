// Framework-internal: the one pointer to the trace observer that every report point tests.
#pragma once

#include "oxf/IOxfTraceObserver.h"

#include <atomic>

class OMTraceHook {
public:
    // Null when no observer is set: the report is skipped.
    static IOxfTraceObserver* get() { return s_observer.load(std::memory_order_acquire); }
    static void set(IOxfTraceObserver* observer) { s_observer.store(observer, std::memory_order_release); }

private:
    static inline std::atomic<IOxfTraceObserver*> s_observer{nullptr};
};
