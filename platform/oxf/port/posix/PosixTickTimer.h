// The periodic tick on Linux: a thread sleeping to absolute monotonic deadlines, or the manual clock's tick.
#pragma once

#include "oxf/OMOSFactory.h"
#include "oxf/internal/OMManualClock.h"

#include <atomic>
#include <cstdint>
#include <memory>

class PosixThread;

// Made on the real clock, a thread calls the callback at every multiple of
// the period after the start; when it was held up it catches up on the
// missed ticks, so ticks never drift. With a demand query it sleeps over
// the ticks nobody waits for (see `IOxfTickTimer`). Made on the manual clock, the callback runs from
// `OMClock::advance` and never rests.
class PosixTickTimer : public IOxfTickTimer {
public:
    PosixTickTimer(std::uint32_t periodMs, Callback callback, void* argument, Demand demand = nullptr);
    ~PosixTickTimer() override;

private:
    static void run(void* self);
    // Sleeps until `wakeResting` is called after `generation` was read, the
    // monotonic deadline (0: none) or the timer stops.
    void rest(std::uint64_t generation, std::uint64_t deadlineNanos);

    std::uint64_t m_periodNanos;
    Callback m_callback;
    void* m_argument;
    Demand m_demand;
    std::atomic<bool> m_stopping{false};
    std::unique_ptr<PosixThread> m_thread;
    std::unique_ptr<OMManualClock::TickSource> m_manualSource;
};
