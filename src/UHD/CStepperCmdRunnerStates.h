// The states of the stepper command runner, the whole machine in one place.
#pragma once

#include "oxf/OMOwnedState.h"

namespace UHD {

class CStepperCmdRunner;

// ROOT
//   idle (initial)
//   running: prepared (initial), pendingPrepares, executing, abortPending

// No command is being worked on (or one is being prepared).
class CStepperCmdRunner_idle final : public OMOwnedState<CStepperCmdRunner> {
public:
    CStepperCmdRunner_idle(CStepperCmdRunner& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// A current command exists; a failure ends it from any sub-state.
class CStepperCmdRunner_running final : public OMOwnedState<CStepperCmdRunner> {
public:
    CStepperCmdRunner_running(CStepperCmdRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The current command is prepared and its trigger armed.
class CStepperCmdRunner_prepared final : public OMOwnedState<CStepperCmdRunner> {
public:
    CStepperCmdRunner_prepared(CStepperCmdRunner& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The current command absorbed newer ones and prepares again.
class CStepperCmdRunner_pendingPrepares final : public OMOwnedState<CStepperCmdRunner> {
public:
    CStepperCmdRunner_pendingPrepares(CStepperCmdRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The motion runs under supervision; aborts wait for its end.
class CStepperCmdRunner_executing final : public OMOwnedState<CStepperCmdRunner> {
public:
    CStepperCmdRunner_executing(CStepperCmdRunner& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// An abort came while preparing: the command is dropped once it is prepared.
class CStepperCmdRunner_abortPending final : public OMOwnedState<CStepperCmdRunner> {
public:
    CStepperCmdRunner_abortPending(CStepperCmdRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace UHD
