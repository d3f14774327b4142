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

// Final: takes every event.
class CASL_terminationPrepared final : public CASL_State {
public:
    CASL_terminationPrepared(CASL& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& /*event*/) override { return true; }
};

}  // namespace ASL
