// The states of the system manager, the whole machine in one place.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace SYM {

class CSystemMGR;

// ROOT
//   WaitOnFirstSubSystemRegister (initial), WaitOnSubSystemRegister, FatalErrorOccured
//   BootingSubSystems: CreatingSubSystems (initial), ResolvingRelations, ReadingConfiguration,
//       Initializing, Calibrating, Postcalibrating, Started, SettingRunMode, RunModeSet,
//       PrepareModeChange
//   Terminate: PrepareTermination (initial), Terminating, Pause

class evSYMChangeRunMode;

// Each state keeps only a reference to its owner, whose actions it calls.
using CSystemMGR_State = OMOwnedState<CSystemMGR>;

// A state the system rests in (failed, started, run mode set): a termination
// request ends the rest, and so does one held while the system was busy.
class CSystemMGR_RestingState : public CSystemMGR_State {
public:
    bool handle(const OMEvent& event) override;

protected:
    using CSystemMGR_State::CSystemMGR_State;

    // A run-mode change request is taken from the mode master only; another
    // requester's is traced and ignored (false).
    bool isFromModeMaster(const evSYMChangeRunMode& change) const;
};

class CSystemMGR_WaitOnFirstSubSystemRegister final : public CSystemMGR_State {
public:
    CSystemMGR_WaitOnFirstSubSystemRegister(CSystemMGR& owner, OMState& parent)
        : CSystemMGR_State(owner, parent, "WaitOnFirstSubSystemRegister")
    {
    }
    bool handle(const OMEvent& event) override;
};

class CSystemMGR_WaitOnSubSystemRegister final : public CSystemMGR_State {
public:
    CSystemMGR_WaitOnSubSystemRegister(CSystemMGR& owner, OMState& parent)
        : CSystemMGR_State(owner, parent, "WaitOnSubSystemRegister")
    {
    }
    bool handle(const OMEvent& event) override;
};

// A step failed; the system waits for termination.
class CSystemMGR_FatalErrorOccured final : public CSystemMGR_RestingState {
public:
    CSystemMGR_FatalErrorOccured(CSystemMGR& owner, OMState& parent)
        : CSystemMGR_RestingState(owner, parent, "FatalErrorOccured")
    {
    }
};

// The whole working life, from creating the subsystems to run-mode changes.
class CSystemMGR_BootingSubSystems final : public CSystemMGR_State {
public:
    CSystemMGR_BootingSubSystems(CSystemMGR& owner, OMState& parent)
        : CSystemMGR_State(owner, parent, "BootingSubSystems", OMStateKind::Or)
    {
    }
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// What a stepped phase does once every subsystem took its step: an owner
// action before the phase's banner (may be null), the banner, an owner action
// after it (may be null), and the state that follows.
struct SPhaseEnd {
    using Action = void (*)(CSystemMGR& owner);
    Action before;
    const char* banner;
    Action after;
    OMState& next;
};

// A phase in which every subsystem takes one step, one after the other in
// list order: each `evSYMDone` steps the next runner; after the last one the
// phase ends as its `SPhaseEnd` says (the one thing the phases do
// differently). The phases CreatingSubSystems, ReadingConfiguration,
// Initializing, Calibrating and Postcalibrating are such states. The phase's
// time is traced under `elapsedName` when it is left.
class CSystemMGR_SteppedPhase final : public CSystemMGR_State {
public:
    // `takesModeMaster`: a subsystem may register as the mode master in this phase.
    CSystemMGR_SteppedPhase(CSystemMGR& owner, OMState& parent, const char* name, const char* elapsedName,
                            bool takesModeMaster, const SPhaseEnd& end);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    bool endPhase();

    const char* m_elapsedName;
    bool m_takesModeMaster;
    SPhaseEnd m_end;
};

// Subsystems resolve their relations; a used subsystem moves in front of its user.
class CSystemMGR_ResolvingRelations final : public CSystemMGR_State {
public:
    CSystemMGR_ResolvingRelations(CSystemMGR& owner, OMState& parent)
        : CSystemMGR_State(owner, parent, "ResolvingRelations")
    {
    }
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// Booted: waits for the mode master's first run mode.
class CSystemMGR_Started final : public CSystemMGR_RestingState {
public:
    CSystemMGR_Started(CSystemMGR& owner, OMState& parent) : CSystemMGR_RestingState(owner, parent, "Started") {}
    bool handle(const OMEvent& event) override;
};

// Every subsystem enters the run mode, first to last.
class CSystemMGR_SettingRunMode final : public CSystemMGR_State {
public:
    CSystemMGR_SettingRunMode(CSystemMGR& owner, OMState& parent) : CSystemMGR_State(owner, parent, "SettingRunMode") {}
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// A run mode is set; the system rests until the next request.
class CSystemMGR_RunModeSet final : public CSystemMGR_RestingState {
public:
    CSystemMGR_RunModeSet(CSystemMGR& owner, OMState& parent) : CSystemMGR_RestingState(owner, parent, "RunModeSet") {}
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// Every subsystem prepares the mode change, last to first.
class CSystemMGR_PrepareModeChange final : public CSystemMGR_State {
public:
    CSystemMGR_PrepareModeChange(CSystemMGR& owner, OMState& parent)
        : CSystemMGR_State(owner, parent, "PrepareModeChange")
    {
    }
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// The shut-down: prepare, terminate (both last to first), pause.
class CSystemMGR_Terminate final : public CSystemMGR_State {
public:
    CSystemMGR_Terminate(CSystemMGR& owner, OMState& parent)
        : CSystemMGR_State(owner, parent, "Terminate", OMStateKind::Or)
    {
    }
    void enter() override;
};

class CSystemMGR_PrepareTermination final : public CSystemMGR_State {
public:
    CSystemMGR_PrepareTermination(CSystemMGR& owner, OMState& parent)
        : CSystemMGR_State(owner, parent, "PrepareTermination")
    {
    }
    bool handle(const OMEvent& event) override;
};

class CSystemMGR_Terminating final : public CSystemMGR_State {
public:
    CSystemMGR_Terminating(CSystemMGR& owner, OMState& parent) : CSystemMGR_State(owner, parent, "Terminating") {}
    bool handle(const OMEvent& event) override;
};

// A last pause after "Bye"; then the behaviour ends and the start-up thread is woken.
class CSystemMGR_Pause final : public CSystemMGR_State {
public:
    static constexpr std::uint32_t kPauseMs = 500;

    CSystemMGR_Pause(CSystemMGR& owner, OMState& parent) : CSystemMGR_State(owner, parent, "Pause") {}
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace SYM
