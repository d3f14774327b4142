// The states of the kit's timer tick.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

namespace UUIWin32 {

// Schedules the next tick on entry; each tick counts the kit timers down and
// enters the state again, or rests when the kit has no timer left.
class CKitTicker_ticking : public OMState {
public:
    CKitTicker_ticking(OMState& parent, OMState& resting);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMState& m_resting;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// No time-out while the kit has no timer; evUUIKitTimersWaiting goes back to ticking.
class CKitTicker_resting : public OMState {
public:
    CKitTicker_resting(OMState& parent, OMState& ticking);
    bool handle(const OMEvent& event) override;

private:
    OMState& m_ticking;
};

}  // namespace UUIWin32
