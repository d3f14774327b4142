// The states of the needle-stop toggle.
#pragma once

#include "MSSOM2/CManualSpeedSensor.h"
#include "oxf/OMOwnedState.h"

namespace MSSOM2 {

// idle: a press goes to pressed. pressed: starts the hold on entry and stops
// it on exit; a release goes back to idle, the hold's expiry sends the
// toggle and goes back to idle.
class CToggleState final : public OMOwnedState<CManualSpeedSensor::CChangeNeedleStopPosition> {
public:
    CToggleState(CManualSpeedSensor::CChangeNeedleStopPosition& owner, OMState& parent, const char* name, bool pressed);
    void setOther(CToggleState& other) { m_other = &other; }

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    bool m_pressed;
    CToggleState* m_other{nullptr};
};

}  // namespace MSSOM2
