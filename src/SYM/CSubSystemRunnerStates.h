// The states of a subsystem runner, the whole machine in one place.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace SYM {

class CSubSystemRunner;

// ROOT
//   Registered (initial)
//   Booting: SubSystemCreated (initial), RelationsResolved, ConfigurationRead, NEXTHelperState
//   Running: Initializing (initial), Calibrating, ModeChangePrepared, EnteringRunMode, RunModeEntered
//   FatalErrorOccured, TerminationPrepared, Terminating
// Each state keeps only a reference to its owner (and Terminating its time-out).

// The manager has registered; nothing has been stepped yet.
class CSubSystemRunner_Registered final : public OMOwnedState<CSubSystemRunner> {
public:
    CSubSystemRunner_Registered(CSubSystemRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The steps before the working life (create, resolve relations, read configuration).
class CSubSystemRunner_Booting final : public OMOwnedState<CSubSystemRunner> {
public:
    CSubSystemRunner_Booting(CSubSystemRunner& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The create step is done; the resolve step comes next (again while it reports "not yet").
class CSubSystemRunner_SubSystemCreated final : public OMOwnedState<CSubSystemRunner> {
public:
    CSubSystemRunner_SubSystemCreated(CSubSystemRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Relations are resolved; the read-configuration step comes next.
class CSubSystemRunner_RelationsResolved final : public OMOwnedState<CSubSystemRunner> {
public:
    CSubSystemRunner_RelationsResolved(CSubSystemRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// A state that waits for `evSYMNextStep`, then takes its step (when it has
// one) and goes on to `next`: the states that differ only in that call.
class CSubSystemRunner_StepState : public OMOwnedState<CSubSystemRunner> {
public:
    // A plain function of the runner (not a member-function pointer: the
    // undefined-behaviour sanitizer's check of a call through one held by a
    // state of a template base reads a wrong object).
    using Step = void (*)(CSubSystemRunner&);

    bool handle(const OMEvent& event) override;

protected:
    CSubSystemRunner_StepState(CSubSystemRunner& owner, OMState& parent, const char* name, Step step, OMState& next);

private:
    Step m_step;
    OMState& m_next;
};

// The configuration is read; the next step starts the working life.
class CSubSystemRunner_ConfigurationRead final : public CSubSystemRunner_StepState {
public:
    CSubSystemRunner_ConfigurationRead(CSubSystemRunner& owner, OMState& parent);
};

// Passes at once from booting to running.
class CSubSystemRunner_NEXTHelperState final : public OMOwnedState<CSubSystemRunner> {
public:
    CSubSystemRunner_NEXTHelperState(CSubSystemRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The working life, from the initialise step on.
class CSubSystemRunner_Running final : public OMOwnedState<CSubSystemRunner> {
public:
    CSubSystemRunner_Running(CSubSystemRunner& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The initialise step was started; the calibrate step comes next.
class CSubSystemRunner_Initializing final : public CSubSystemRunner_StepState {
public:
    CSubSystemRunner_Initializing(CSubSystemRunner& owner, OMState& parent);
};

// The calibrate step was started; the post-calibrate step comes next.
class CSubSystemRunner_Calibrating final : public CSubSystemRunner_StepState {
public:
    CSubSystemRunner_Calibrating(CSubSystemRunner& owner, OMState& parent);
};

// Ready to enter a run mode.
class CSubSystemRunner_ModeChangePrepared final : public OMOwnedState<CSubSystemRunner> {
public:
    CSubSystemRunner_ModeChangePrepared(CSubSystemRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The run mode is being entered; the start step comes next.
class CSubSystemRunner_EnteringRunMode final : public CSubSystemRunner_StepState {
public:
    CSubSystemRunner_EnteringRunMode(CSubSystemRunner& owner, OMState& parent);
};

// The subsystem works in its run mode.
class CSubSystemRunner_RunModeEntered final : public OMOwnedState<CSubSystemRunner> {
public:
    CSubSystemRunner_RunModeEntered(CSubSystemRunner& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The system failed; only termination is left.
class CSubSystemRunner_FatalErrorOccured final : public OMOwnedState<CSubSystemRunner> {
public:
    CSubSystemRunner_FatalErrorOccured(CSubSystemRunner& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The prepare-termination step was started; the terminate step comes next.
class CSubSystemRunner_TerminationPrepared final : public OMOwnedState<CSubSystemRunner> {
public:
    CSubSystemRunner_TerminationPrepared(CSubSystemRunner& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The manager terminated; the runner reports after a short pause and ends.
class CSubSystemRunner_Terminating final : public OMOwnedState<CSubSystemRunner> {
public:
    static constexpr std::uint32_t kTerminatePauseMs = 5;

    CSubSystemRunner_Terminating(CSubSystemRunner& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace SYM
