// The states of the foot's sensor test.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace ASL {

class CTestZrgSensor;

// ROOT: working (initial), terminationPrepared
// working: testZrgSensorIdle (initial), switchingLedOn, testRunning, switchingLedOff
// testZrgSensorIdle: idle (initial), sendingCommandFailed
// switchingLedOn: settingLed (initial) { settingLed_running (initial), settingLed_stopping },
//                 checkingLedOn { running (initial), stopping }, LED_ONHelperState, two STOPPED and four
//                 LED_FAILED completion states
// testRunning: gettingXYData (initial), waiting, waitForCmdExecution, two STOP and six FAILED completion states
// switchingLedOff: resettingLed (initial), checkingLedOff, LED_OFFHelperState, four LED_OFF_FAILED completion
//                  states
// Every state but idle and the completion states writes its name as an Info line on entry.

using CTestZrgSensor_State = OMOwnedState<CTestZrgSensor>;

// A state whose entry only writes its name.
class CTestZrgSensor_traced final : public OMState {
public:
    CTestZrgSensor_traced(OMState& parent, const char* name, OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
};

// Takes a termination request in every state.
class CTestZrgSensor_working final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_working(CTestZrgSensor& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CTestZrgSensor_testZrgSensorIdle final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_testZrgSensorIdle(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CTestZrgSensor_sendingCommandFailed final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_sendingCommandFailed(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
};

// Entered only by default: a new count of attempts and the first SetLed on.
class CTestZrgSensor_switchingLedOn final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_switchingLedOn(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
};

class CTestZrgSensor_settingLed final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_settingLed(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CTestZrgSensor_settingLed_running final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_settingLed_running(CTestZrgSensor& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// A stop waits for the SetLed on to end, then switches off without checking.
class CTestZrgSensor_settingLed_stopping final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_settingLed_stopping(CTestZrgSensor& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CTestZrgSensor_checkingLedOn final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_checkingLedOn(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CTestZrgSensor_checkingLedOn_running final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_checkingLedOn_running(CTestZrgSensor& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// A stop waits for the GetLed reply, whatever it says, then switches off.
class CTestZrgSensor_checkingLedOn_stopping final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_checkingLedOn_stopping(CTestZrgSensor& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Entered only by default: clears the results, sends one test response and the first XY request.
class CTestZrgSensor_testRunning final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_testRunning(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CTestZrgSensor_gettingXYData final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_gettingXYData(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The pause of the poll interval between two XY requests.
class CTestZrgSensor_waiting final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_waiting(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// A stop during an XY request: its reply is dropped, then the LED switched off.
class CTestZrgSensor_waitForCmdExecution final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_waitForCmdExecution(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CTestZrgSensor_resettingLed final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_resettingLed(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CTestZrgSensor_checkingLedOff final : public CTestZrgSensor_State {
public:
    CTestZrgSensor_checkingLedOff(CTestZrgSensor& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace ASL
