// The kit's timer tick: every 50 ms of the framework's clock the kit queue counts its timers down.
#pragma once

#include "UUIWin32/CKitTickerStates.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>

class PegMessageQueue;

namespace UUIWin32 {

// Lives on the window thread while the window runs; takes the time from the
// framework's clock, so tests drive it with the manual clock. States: ROOT >
// {ticking, resting}: it rests while the kit has no timer, so an idle window
// costs no wake-ups; the queue's first new timer posts evUUIKitTimersWaiting.
class CKitTicker : public OMReactive {
public:
    static constexpr std::uint32_t kTickMs = 50;

    CKitTicker(OMThread* thread, PegMessageQueue& queue);
    ~CKitTicker() override;
    const char* getReactiveName() const override { return "CKitTicker"; }

    // Action of ticking: one tick of the kit's timers.
    void tick();
    bool hasTimers() const;
    // Before ticking goes to resting: from now a new timer posts the wake-up.
    void prepareToRest();
    // Action of resting's wake-up.
    void wokenUp() {}

private:
    // From the queue when a timer is set while it had none.
    void onTimersWaiting();

    PegMessageQueue& m_queue;
    std::atomic<bool> m_resting{false};
    CKitTicker_resting m_restingState;
    CKitTicker_ticking m_ticking;
};

}  // namespace UUIWin32
