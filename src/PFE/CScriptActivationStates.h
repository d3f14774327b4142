// The states of a script activation: idle, and observingIOPoint while it polls its input.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

namespace PFE {

// Waits for evPFEStartObserving, which prepares the activation.
class CScriptActivation_idle : public OMState {
public:
    CScriptActivation_idle(OMState& parent, OMState& observingIOPoint);

    bool handle(const OMEvent& event) override;

private:
    OMState& m_observingIOPoint;
};

// Polls the input at each time-out and enters itself again; evPFEStopObserving
// goes back to idle.
class CScriptActivation_observingIOPoint : public OMState {
public:
    CScriptActivation_observingIOPoint(OMState& parent, OMState& idle);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMState& m_idle;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace PFE
