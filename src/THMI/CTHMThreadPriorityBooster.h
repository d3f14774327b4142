// The record of a framework thread's configured OS priority, kept by the life cycle for each thread it drives.
#pragma once

#include <cstdint>

class OMThread;

namespace THMI {

// Made for the system manager's thread and for each runner's thread; nothing
// uses the record beyond its creation.
class CTHMThreadPriorityBooster {
public:
    // Asserts on null, and when the thread manager knows no thread under the
    // thread's OS id.
    explicit CTHMThreadPriorityBooster(OMThread* thread);

    std::int32_t getOsPriority() const { return m_osPriority; }
    OMThread* getThread() const { return m_thread; }

private:
    std::int32_t m_osPriority{0};
    OMThread* m_thread{nullptr};
};

}  // namespace THMI
