// The states of the input pollers: Working with Idle and Running, and Deinitialized.
#pragma once

#include "oxf/OMState.h"

namespace UHD {

// Takes the deinitialize event from either sub-state.
class CInputPoller_Working : public OMState {
public:
    CInputPoller_Working(OMState& parent, OMState& deinitialized);

    bool handle(const OMEvent& event) override;

private:
    OMState& m_deinitialized;
};

// Waits for evUHDStart.
class CInputPoller_Idle : public OMState {
public:
    CInputPoller_Idle(OMState& parent, OMState& running);

    bool handle(const OMEvent& event) override;

private:
    OMState& m_running;
};

// Polls the input; evUHDStop goes back to Idle.
class CInputPoller_Running : public OMState {
public:
    CInputPoller_Running(OMState& parent, OMState& idle);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMState& m_idle;
};

class CInputPoller_Deinitialized : public OMState {
public:
    explicit CInputPoller_Deinitialized(OMState& parent);
};

// The names the pollers' states go by.
using CDigitalInputPoller_Working = CInputPoller_Working;
using CDigitalInputPoller_Idle = CInputPoller_Idle;
using CDigitalInputPoller_Running = CInputPoller_Running;
using CDigitalInputPoller_Deinitialized = CInputPoller_Deinitialized;
using CAnalogInputPoller_Working = CInputPoller_Working;
using CAnalogInputPoller_Idle = CInputPoller_Idle;
using CAnalogInputPoller_Running = CInputPoller_Running;
using CAnalogInputPoller_Deinitialized = CInputPoller_Deinitialized;

}  // namespace UHD
