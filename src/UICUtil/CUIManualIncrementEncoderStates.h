// The states of a knob mapper inside its started state: working, with idle and valueChanged (a burst of turns waiting 50 ms for its end).
#pragma once

#include "oxf/OMOwnedState.h"

namespace UICUtil {

class CUIManualIncrementEncoder;

class CUIManualIncrementEncoder_working : public OMOwnedState<CUIManualIncrementEncoder> {
public:
    CUIManualIncrementEncoder_working(CUIManualIncrementEncoder& owner, OMState& parent);
};

// No burst: the accumulated ticks are 0; a turn starts a burst.
class CUIManualIncrementEncoder_idle : public OMOwnedState<CUIManualIncrementEncoder> {
public:
    CUIManualIncrementEncoder_idle(CUIManualIncrementEncoder& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Every turn adds its ticks and starts the 50 ms again; the time-out applies them.
class CUIManualIncrementEncoder_valueChanged : public OMOwnedState<CUIManualIncrementEncoder> {
public:
    CUIManualIncrementEncoder_valueChanged(CUIManualIncrementEncoder& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{};
};

}  // namespace UICUtil
