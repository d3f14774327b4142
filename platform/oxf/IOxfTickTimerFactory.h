// The hook through which the program creates the framework's tick timer.
#pragma once

#include "oxf/OMOSFactory.h"

#include <cstdint>

// When a factory is registered (`OXF::setTickTimerFactory`) before
// `OXF::initialize`, the framework asks it for its tick timer instead of
// making one itself. The factory gets the framework's tick callback and its
// argument (the time-out manager) and must call them every tick; it may do
// more work on the same tick (the program counts its message timers there).
// Its tick may sleep over ticks (`IOxfTickTimer::Demand`) only as far as
// `oxfTicksUntilDue(timerManager, filter)` and its own work allow.
class IOxfTickTimerFactory {
public:
    virtual ~IOxfTickTimerFactory() = default;
    virtual IOxfTickTimer* createTimer(std::uint32_t tickMs, IOxfTickTimer::Callback tick, void* timerManager) = 0;
    // A timer without a time-out manager (not used by the framework).
    virtual IOxfTickTimer* createTimer(std::uint32_t tickMs) = 0;
};

// Ticks until the next time-out of the framework's time-out manager (the
// `timerManager` handed to `createTimer`) that the filter counts (null: any)
// expires, or `IOxfTickTimer::kNothingDue`.
std::uint64_t oxfTicksUntilDue(void* timerManager, const IOxfTickTimer::Filter* filter = nullptr);
