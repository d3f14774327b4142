// The program's tick-timer factory: the framework's tick also counts the message timers.
#pragma once

#include "oxf/IOxfTickTimerFactory.h"

#include <cstdint>

namespace MSGI {

// One instance, registered with the framework during static construction
// (before the framework is initialised), so that the framework asks it for
// its tick timer. Every tick runs the framework's time-outs first and then
// the message timers (`CTimerCBMgr::tick`).
class CMyTimerFactory : public IOxfTickTimerFactory {
public:
    static CMyTimerFactory& getInstance();

    // Stores `tickMs` as the message timers' tick length and makes the
    // periodic OS tick on the framework's OS factory.
    IOxfTickTimer* createTimer(std::uint32_t tickMs, IOxfTickTimer::Callback tick, void* timerManager) override;
    // Asserts and answers null: every tick drives the framework's time-outs.
    IOxfTickTimer* createTimer(std::uint32_t tickMs) override;

private:
    CMyTimerFactory();

    static void onTick(void* factory);
    // The tick sleeps until the next time-out or message timer the filter
    // counts is due.
    static std::uint64_t onDemand(void* factory, const IOxfTickTimer::Filter* filter);

    IOxfTickTimer::Callback m_tick{nullptr};
    void* m_timerManager{nullptr};
};

}  // namespace MSGI
