// The states of the fade-and-break controller: running (regular or fading) and waiting for the stop position.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

namespace SWC {

class CSwcFadeAndBreakController;

using CSwcFadeAndBreakController_State = OMOwnedState<CSwcFadeAndBreakController>;

// Takes the three stop requests from either child. Its entry is the default
// entry's action: normal speed again whenever the machine runs normally.
class CSwcFadeAndBreakController_running : public CSwcFadeAndBreakController_State {
public:
    CSwcFadeAndBreakController_running(CSwcFadeAndBreakController& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CSwcFadeAndBreakController_regularRunning : public CSwcFadeAndBreakController_State {
public:
    CSwcFadeAndBreakController_regularRunning(CSwcFadeAndBreakController& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Holds the speed cap of the upper-shaft control.
class CSwcFadeAndBreakController_fading : public CSwcFadeAndBreakController_State {
public:
    CSwcFadeAndBreakController_fading(CSwcFadeAndBreakController& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// A stop was requested; the cap stays until the stop position is reached.
class CSwcFadeAndBreakController_waitingForStopped : public CSwcFadeAndBreakController_State {
public:
    CSwcFadeAndBreakController_waitingForStopped(CSwcFadeAndBreakController& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace SWC
