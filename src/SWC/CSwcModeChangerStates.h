// The states of the sewing controller's mode changer.
#pragma once

#include "oxf/OMOwnedState.h"

namespace SWC {

// Declares the states of a hierarchical state machine that runs on behalf of CSwcModeChanger. Each
// state gets its owner and its parent state by reference at construction, so the nesting is chosen
// by whoever builds the states. Events arrive in handle; states with work to do at their
// boundaries override enter too, and some pair it with exit to undo what enter set up.
class CSwcModeChanger;
using CSwcModeChanger_State = OMOwnedState<CSwcModeChanger>;

class CSwcModeChanger_readyForModeChange : public CSwcModeChanger_State {
public:
    CSwcModeChanger_readyForModeChange(CSwcModeChanger& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CSwcModeChanger_readyToTerminate : public CSwcModeChanger_State {
public:
    CSwcModeChanger_readyToTerminate(CSwcModeChanger& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcModeChanger_sewingMode : public CSwcModeChanger_State {
public:
    CSwcModeChanger_sewingMode(CSwcModeChanger& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CSwcModeChanger_sewingWorking : public CSwcModeChanger_State {
public:
    CSwcModeChanger_sewingWorking(CSwcModeChanger& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CSwcModeChanger_SewingSilent : public CSwcModeChanger_State {
public:
    CSwcModeChanger_SewingSilent(CSwcModeChanger& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// The one state here with data of its own: the time-out handle has to survive from enter to a
// later handle or exit call.
class CSwcModeChanger_waitForSilentFinished : public CSwcModeChanger_State {
public:
    CSwcModeChanger_waitForSilentFinished(CSwcModeChanger& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    // Value-initialised, so the state begins without an armed time-out.
    OMTimeoutHandle m_timeout{};
};

class CSwcModeChanger_SewingIdle : public CSwcModeChanger_State {
public:
    CSwcModeChanger_SewingIdle(CSwcModeChanger& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace SWC
