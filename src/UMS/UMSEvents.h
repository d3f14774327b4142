// The main drive's posted events.
#pragma once

#include "UMS/UMSEventIds.h"
#include "oxf/OMEvent.h"

#include <atomic>
#include <cstdint>

namespace UMS {

// A signal of the shaft's encoder (a sync signal, or the wake-up of the kept
// edge crossings); made once and posted again and again (never deleted by
// the framework).
class evUMSEncoder final : public OMEvent {
public:
    evUMSEncoder(std::int32_t position, bool positive)
        : OMEvent(evUMSEncoderId), m_position(position), m_positive(positive)
    {
        setDeleteAfterConsume(false);
    }
    const char* getClassName() const override { return "evUMSEncoder"; }

    std::int32_t m_position{0};
    bool m_positive{true};
    std::uint64_t m_timeStamp{0};
    // Set while the event waits in the thread's queue.
    mutable std::atomic<bool> m_queued{false};
};

}  // namespace UMS
