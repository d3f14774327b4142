// The one state of the kit's timer tick.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

namespace UUIWin32 {

// Schedules the next tick on entry; each tick counts the kit timers down and
// enters the state again.
class CKitTicker_ticking : public OMState {
public:
    explicit CKitTicker_ticking(OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace UUIWin32
