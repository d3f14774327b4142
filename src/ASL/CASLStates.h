// The states of the stitch regulator's main state machine.
#pragma once

#include "oxf/OMOwnedState.h"

namespace ASL {

class CASL;

// ROOT: waitStart (initial), working, terminationPrepared
// working: checkAvailability (initial), initializing, sewingWithZrg, testingZRGSensor
// checkAvailability: applicationIsNotStarted (initial), applicationIsStarted
// applicationIsStarted: applicationIsStarted_idle (initial), checkingAvailability, zrgSewingRequested and nine
//                       junction states
// initializing: gettingInfo
// sewingWithZrg: running (initial), stopping
// testingZRGSensor: testingZRGSensor_running (initial), testingZRGSensor_stopping
// UpdatMode (in working): state_188 (initial), state_187, init, idle, downloadingUpdateZRGSoftware;
// startMode, startMode2 (in working); checkAction (in checkAvailability)
//
// A state whose default entry has actions of its own (working,
// checkAvailability) runs them only when it is the target itself: the
// transition marks it.

using CASL_State = OMOwnedState<CASL>;

// A state whose only action is its entry line (none when `line` is null).
class CASL_plain final : public OMState {
public:
    CASL_plain(OMState& parent, const char* name, const char* line, OMStateKind kind = OMStateKind::Leaf);
    void enter() override;

private:
    const char* m_line;
};

class CASL_waitStart final : public CASL_State {
public:
    CASL_waitStart(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CASL_working final : public CASL_State {
public:
    CASL_working(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CASL_checkAvailability final : public CASL_State {
public:
    CASL_checkAvailability(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CASL_applicationIsNotStarted final : public CASL_State {
public:
    CASL_applicationIsNotStarted(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Polls the foot every 200 ms while active.
class CASL_applicationIsStarted_idle final : public CASL_State {
public:
    CASL_applicationIsStarted_idle(CASL& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CASL_checkingAvailability final : public CASL_State {
public:
    CASL_checkingAvailability(CASL& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CASL_zrgSewingRequested final : public CASL_State {
public:
    CASL_zrgSewingRequested(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CASL_initializing final : public CASL_State {
public:
    CASL_initializing(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CASL_sewingWithZrg final : public CASL_State {
public:
    CASL_sewingWithZrg(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CASL_running final : public CASL_State {
public:
    CASL_running(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CASL_testingZRGSensor final : public CASL_State {
public:
    CASL_testingZRGSensor(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CASL_testingZRGSensor_running final : public CASL_State {
public:
    CASL_testingZRGSensor_running(CASL& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The firmware update mode: the sub mode 120 requested, the foot
// initialised again, the download run, then the previous mode.
class CASL_UpdatMode final : public CASL_State {
public:
    CASL_UpdatMode(CASL& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// Decides on entry whether to run the initialisation, to request the update
// sub mode, or to wait for the start or a poll answer.
class CASL_state_188 final : public CASL_State {
public:
    CASL_state_188(CASL& owner, OMState& parent);
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// Waits for the update sub mode.
class CASL_state_187 final : public CASL_State {
public:
    CASL_state_187(CASL& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CASL_UpdatMode_init final : public CASL_State {
public:
    CASL_UpdatMode_init(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Ends the update: its entry posts `evASLDownloadFailed`.
class CASL_UpdatMode_idle final : public CASL_State {
public:
    CASL_UpdatMode_idle(CASL& owner, OMState& parent);
    void enter() override;
};

class CASL_downloadingUpdateZRGSoftware final : public CASL_State {
public:
    CASL_downloadingUpdateZRGSoftware(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// After the remove-foot box: its Result 1 resumes polling.
class CASL_checkAction final : public CASL_State {
public:
    CASL_checkAction(CASL& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Waits for the return to the previous mode after an update (startMode) or a failed one (startMode2).
class CASL_startMode final : public CASL_State {
public:
    CASL_startMode(CASL& owner, OMState& parent, const char* name, bool updated);
    bool handle(const OMEvent& event) override;

private:
    bool m_updated;
};

// Final: takes every event.
class CASL_terminationPrepared final : public CASL_State {
public:
    CASL_terminationPrepared(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& /*event*/) override { return true; }
};

}  // namespace ASL
