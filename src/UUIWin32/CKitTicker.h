// The kit's timer tick: every 50 ms of the framework's clock the kit queue counts its timers down.
#pragma once

#include "UUIWin32/CKitTickerStates.h"
#include "oxf/OMReactive.h"

#include <cstdint>

class PegMessageQueue;

namespace UUIWin32 {

// Lives on the window thread while the window runs; takes the time from the
// framework's clock, so tests drive it with the manual clock.
class CKitTicker : public OMReactive {
public:
    static constexpr std::uint32_t kTickMs = 50;

    CKitTicker(OMThread* thread, PegMessageQueue& queue);
    ~CKitTicker() override;

    const char* getReactiveName() const override { return "CKitTicker"; }
    // Action of the state: one tick of the kit's timers.
    void tick();

private:
    PegMessageQueue& m_queue;
    CKitTicker_ticking m_ticking;
};

}  // namespace UUIWin32
