// The states of the stepper command runner, the whole machine in one place.
#pragma once

#include "oxf/OMState.h"

namespace UHD {

class CStepperCmdRunner;

// ROOT
//   idle (initial)
//   running: prepared (initial), pendingPrepares, executing, abortPending

// No command is being worked on (or one is being prepared).
class CStepperCmdRunner_idle final : public OMState {
public:
    CStepperCmdRunner_idle(CStepperCmdRunner& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CStepperCmdRunner& m_owner;
};

// A current command exists; a failure ends it from any sub-state.
class CStepperCmdRunner_running final : public OMState {
public:
    CStepperCmdRunner_running(CStepperCmdRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CStepperCmdRunner& m_owner;
};

// The current command is prepared and its trigger armed.
class CStepperCmdRunner_prepared final : public OMState {
public:
    CStepperCmdRunner_prepared(CStepperCmdRunner& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CStepperCmdRunner& m_owner;
};

// The current command absorbed newer ones and prepares again.
class CStepperCmdRunner_pendingPrepares final : public OMState {
public:
    CStepperCmdRunner_pendingPrepares(CStepperCmdRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CStepperCmdRunner& m_owner;
};

// The motion runs under supervision; aborts wait for its end.
class CStepperCmdRunner_executing final : public OMState {
public:
    CStepperCmdRunner_executing(CStepperCmdRunner& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CStepperCmdRunner& m_owner;
};

// An abort came while preparing: the command is dropped once it is prepared.
class CStepperCmdRunner_abortPending final : public OMState {
public:
    CStepperCmdRunner_abortPending(CStepperCmdRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CStepperCmdRunner& m_owner;
};

}  // namespace UHD
