// The states of regulated sewing.
#pragma once

#include "oxf/OMOwnedState.h"

namespace ASL {

class CSewWithZrg;

// ROOT: working (initial), terminationPrepared
// working: sewingStartStitch (initial), zrgSewing, zrgStoppingSewing, ZRGSewingCancelled
// sewingStartStitch: zrgSewingIdle (initial), sewingStartStitches, sewingStartStitch_stopping, two completion markers
// zrgSewing: startingMeasurement (initial), sewingActive, sewingPassive, stopping, five completion markers
// zrgStoppingSewing: sewingSecuringStitches, positioningNeedle, waitingForStopMeasurementExecution,
//                    disablingSecurityCircuit, a completion marker
// A completion marker is a `CJunctionState` that leaves its composite at once.

using CSewWithZrg_State = OMOwnedState<CSewWithZrg>;

// A state without actions but its Info line on entry (none when null).
class CSewWithZrg_plain final : public OMState {
public:
    CSewWithZrg_plain(OMState& parent, const char* name, const char* line, OMStateKind kind = OMStateKind::Leaf);
    void enter() override;

private:
    const char* m_line;
};

// Takes the termination request from every sub-state.
class CSewWithZrg_working final : public CSewWithZrg_State {
public:
    CSewWithZrg_working(CSewWithZrg& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Waits for the start of a run.
class CSewWithZrg_zrgSewingIdle final : public CSewWithZrg_State {
public:
    CSewWithZrg_zrgSewingIdle(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Sews the first single stitches (shot mode).
class CSewWithZrg_sewingStartStitches final : public CSewWithZrg_State {
public:
    CSewWithZrg_sewingStartStitches(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// A stop during the first stitches: the shaft goes to the big window.
class CSewWithZrg_sewingStartStitch_stopping final : public CSewWithZrg_State {
public:
    CSewWithZrg_sewingStartStitch_stopping(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The regulated phase: StartMeasurement is queued on entry.
class CSewWithZrg_zrgSewing final : public CSewWithZrg_State {
public:
    CSewWithZrg_zrgSewing(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CSewWithZrg_startingMeasurement final : public CSewWithZrg_State {
public:
    CSewWithZrg_startingMeasurement(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The fabric moves: one telegram after the other.
class CSewWithZrg_sewingActive final : public CSewWithZrg_State {
public:
    CSewWithZrg_sewingActive(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The fabric stands still: the switch-off timer runs while the state is active.
class CSewWithZrg_sewingPassive final : public CSewWithZrg_State {
public:
    CSewWithZrg_sewingPassive(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// Regulation off, StopMeasurement queued; waits for the needle.
class CSewWithZrg_stopping final : public CSewWithZrg_State {
public:
    CSewWithZrg_stopping(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The stop phase; its entry chooses the first sub-state.
class CSewWithZrg_zrgStoppingSewing final : public CSewWithZrg_State {
public:
    CSewWithZrg_zrgStoppingSewing(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CSewWithZrg_sewingSecuringStitches final : public CSewWithZrg_State {
public:
    CSewWithZrg_sewingSecuringStitches(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CSewWithZrg_positioningNeedle final : public CSewWithZrg_State {
public:
    CSewWithZrg_positioningNeedle(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Moves on at once when StopMeasurement has already ended.
class CSewWithZrg_waitingForStopMeasurementExecution final : public CSewWithZrg_State {
public:
    CSewWithZrg_waitingForStopMeasurementExecution(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The shaft goes to the big window; then the run's end is reported.
class CSewWithZrg_disablingSecurityCircuit final : public CSewWithZrg_State {
public:
    CSewWithZrg_disablingSecurityCircuit(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// A foot command of the regulated phase failed: needle, regulation and measurement are stopped.
class CSewWithZrg_ZRGSewingCancelled final : public CSewWithZrg_State {
public:
    CSewWithZrg_ZRGSewingCancelled(CSewWithZrg& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace ASL
