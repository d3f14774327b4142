// The states of the touch calibration: idle, the three points of the calibration (repeated by history) and the wait for the touch control's verdict.
#pragma once

#include "oxf/OMOwnedState.h"

#include <cstdint>

namespace UIM43 {

class CUIActionCalibrateTouch;

using CUIActionCalibrateTouch_State = OMOwnedState<CUIActionCalibrateTouch>;

// The whole life: terminate ends the machine, which deletes the action.
class CUIActionCalibrateTouch_initialized : public CUIActionCalibrateTouch_State {
public:
    CUIActionCalibrateTouch_initialized(CUIActionCalibrateTouch& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Perform: with a calibration service, opens the window and starts at point 1.
class CUIActionCalibrateTouch_idle : public CUIActionCalibrateTouch_State {
public:
    CUIActionCalibrateTouch_idle(CUIActionCalibrateTouch& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// A failed point leaves and re-enters by its history: the same point again.
class CUIActionCalibrateTouch_calibrate : public CUIActionCalibrateTouch_State {
public:
    CUIActionCalibrateTouch_calibrate(CUIActionCalibrateTouch& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Point `n` (1 to 3): shows the cross there and asks for the touch; a
// touch taken moves on to `next`, after the third to the verdict.
class CUIActionCalibrateTouch_point : public CUIActionCalibrateTouch_State {
public:
    CUIActionCalibrateTouch_point(CUIActionCalibrateTouch& owner, OMState& parent, const char* name, std::int32_t n);
    void setNext(OMState& next) { m_next = &next; }
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    std::int32_t m_n;
    OMState* m_next{nullptr};
};

// The touch control's verdict closes the calibration.
class CUIActionCalibrateTouch_waitForConfirmation : public CUIActionCalibrateTouch_State {
public:
    CUIActionCalibrateTouch_waitForConfirmation(CUIActionCalibrateTouch& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace UIM43
