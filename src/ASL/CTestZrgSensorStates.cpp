#include "ASL/CTestZrgSensorStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CTestZrgSensor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

namespace {

void infoTestZrgSensorStates(const char* text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

std::int32_t ledOf(const OMEvent& event)
{
    return static_cast<const evASLLedIsOn&>(event).getValue();
}

}  // namespace

CTestZrgSensor_traced::CTestZrgSensor_traced(OMState& parent, const char* name, OMStateKind kind)
    : OMState(parent, name, kind)
{
}

void CTestZrgSensor_traced::enter()
{
    infoTestZrgSensorStates(getName());
}

CTestZrgSensor_working::CTestZrgSensor_working(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "working", OMStateKind::Or)
{
}

bool CTestZrgSensor_working::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLDoPrepareTerminateId) {
        return transitionTo(m_owner.m_terminationPrepared);
    }
    return false;
}

CTestZrgSensor_testZrgSensorIdle::CTestZrgSensor_testZrgSensorIdle(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "testZrgSensorIdle", OMStateKind::Or)
{
}

void CTestZrgSensor_testZrgSensorIdle::enter()
{
    infoTestZrgSensorStates("testZrgSensorIdle");
}

bool CTestZrgSensor_testZrgSensorIdle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLDoStartId:
        return transitionTo(m_owner.m_switchingLedOn, [this] { m_owner.takeSettings(); });
    case ASLI::evASLDoStopTestZrgSensorId:
        m_owner.sendCommandDone();
        return true;
    case ASLI::evASLCommandFailedId:
    case ASLI::evASLCommandTimeoutId:
        // A failure that reaches the idle test is reported once more.
        return transitionTo(m_owner.m_sendingCommandFailed);
    default:
        return false;
    }
}

CTestZrgSensor_sendingCommandFailed::CTestZrgSensor_sendingCommandFailed(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "sendingCommandFailed")
{
}

void CTestZrgSensor_sendingCommandFailed::enter()
{
    infoTestZrgSensorStates("CTestZrgSensorFailed");
    m_owner.sendCommandFailed();
}

CTestZrgSensor_switchingLedOn::CTestZrgSensor_switchingLedOn(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "switchingLedOn", OMStateKind::Or)
{
}

void CTestZrgSensor_switchingLedOn::enter()
{
    infoTestZrgSensorStates("switchingLedOn");
    m_owner.m_attempts = 0;
    m_owner.switchLedOn();
}

CTestZrgSensor_settingLed::CTestZrgSensor_settingLed(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "settingLed", OMStateKind::Or)
{
}

void CTestZrgSensor_settingLed::enter()
{
    infoTestZrgSensorStates("settingLed");
}

bool CTestZrgSensor_settingLed::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandDoneId:
        return transitionTo(m_owner.m_checkingLedOn, [this] { m_owner.checkLed(); });
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_ledFailed1);
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_ledFailed2);
    default:
        return false;
    }
}

CTestZrgSensor_settingLed_running::CTestZrgSensor_settingLed_running(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "settingLed_running")
{
}

bool CTestZrgSensor_settingLed_running::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLDoStopTestZrgSensorId) {
        return transitionTo(m_owner.m_settingLedStopping);
    }
    return false;
}

CTestZrgSensor_settingLed_stopping::CTestZrgSensor_settingLed_stopping(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "settingLed_stopping")
{
}

bool CTestZrgSensor_settingLed_stopping::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLCommandDoneId) {
        return transitionTo(m_owner.m_stopped1, [this] { m_owner.startSwitchingOff(); });
    }
    return false;
}

CTestZrgSensor_checkingLedOn::CTestZrgSensor_checkingLedOn(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "checkingLedOn", OMStateKind::Or)
{
}

void CTestZrgSensor_checkingLedOn::enter()
{
    infoTestZrgSensorStates("checkingLedOn");
}

bool CTestZrgSensor_checkingLedOn::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLLedIsOnId:
        if (ledOf(event) == 1) {
            return transitionTo(m_owner.m_ledOn);
        }
        return transitionTo(m_owner.m_settingLed, [this] { m_owner.switchLedOn(); });
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_ledFailed3);
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_ledFailed4);
    default:
        return false;
    }
}

CTestZrgSensor_checkingLedOn_running::CTestZrgSensor_checkingLedOn_running(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "running")
{
}

bool CTestZrgSensor_checkingLedOn_running::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLDoStopTestZrgSensorId) {
        return transitionTo(m_owner.m_checkingLedOnStopping);
    }
    return false;
}

CTestZrgSensor_checkingLedOn_stopping::CTestZrgSensor_checkingLedOn_stopping(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "stopping")
{
}

bool CTestZrgSensor_checkingLedOn_stopping::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLLedIsOnId) {
        return transitionTo(m_owner.m_stopped2, [this] { m_owner.startSwitchingOff(); });
    }
    return false;
}

CTestZrgSensor_testRunning::CTestZrgSensor_testRunning(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "testRunning", OMStateKind::Or)
{
}

void CTestZrgSensor_testRunning::enter()
{
    infoTestZrgSensorStates("testRunning");
    m_owner.startMeasuring();
}

bool CTestZrgSensor_testRunning::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLCommandTimeoutId) {
        return transitionTo(m_owner.m_runFailed6);
    }
    return false;
}

CTestZrgSensor_gettingXYData::CTestZrgSensor_gettingXYData(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "gettingXYData")
{
}

void CTestZrgSensor_gettingXYData::enter()
{
    infoTestZrgSensorStates("gettingXYData");
}

bool CTestZrgSensor_gettingXYData::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLxyDataIsId: {
        const auto& data = static_cast<const evASLxyDataIs&>(event);
        const std::int32_t x = data.getX();
        const std::int32_t y = data.getY();
        return transitionTo(m_owner.m_waiting, [this, x, y] {
            m_owner.calculateResult(x, y);
            m_owner.publishResults();
        });
    }
    case ASLI::evASLDoStopTestZrgSensorId:
        return transitionTo(m_owner.m_waitForCmdExecution);
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_runFailed1);
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_runFailed2);
    default:
        return false;
    }
}

CTestZrgSensor_waiting::CTestZrgSensor_waiting(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "waiting")
{
}

void CTestZrgSensor_waiting::enter()
{
    infoTestZrgSensorStates("waiting");
    m_timeout = scheduleTimeout(m_owner.getPollInterval());
    if (m_timeout == OMNoTimeout) {
        // Without its time-out the test would wait for ever: it fails instead.
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, "CTestZrgSensor: no time-out left to poll");
        m_owner.commandFailed();
    }
}

void CTestZrgSensor_waiting::exit()
{
    cancelTimeout(m_timeout);
}

bool CTestZrgSensor_waiting::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        return transitionTo(m_owner.m_gettingXYData, [this] { m_owner.getXYData(); });
    }
    switch (event.getId()) {
    case ASLI::evASLDoStopTestZrgSensorId:
        return transitionTo(m_owner.m_runStopped1, [this] { m_owner.startSwitchingOff(); });
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_runFailed3);
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_runFailed4);
    default:
        return false;
    }
}

CTestZrgSensor_waitForCmdExecution::CTestZrgSensor_waitForCmdExecution(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "waitForCmdExecution")
{
}

void CTestZrgSensor_waitForCmdExecution::enter()
{
    infoTestZrgSensorStates("waitForCmdExecution");
}

bool CTestZrgSensor_waitForCmdExecution::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLxyDataIsId:
        return transitionTo(m_owner.m_runStopped2, [this] { m_owner.startSwitchingOff(); });
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_runFailed5);
    default:
        return false;
    }
}

CTestZrgSensor_resettingLed::CTestZrgSensor_resettingLed(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "resettingLed")
{
}

void CTestZrgSensor_resettingLed::enter()
{
    infoTestZrgSensorStates("resettingLed");
}

bool CTestZrgSensor_resettingLed::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandDoneId:
        return transitionTo(m_owner.m_checkingLedOff, [this] { m_owner.checkLed(); });
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_ledOffFailed1);
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_ledOffFailed2);
    default:
        return false;
    }
}

CTestZrgSensor_checkingLedOff::CTestZrgSensor_checkingLedOff(CTestZrgSensor& owner, OMState& parent)
    : CTestZrgSensor_State(owner, parent, "checkingLedOff")
{
}

void CTestZrgSensor_checkingLedOff::enter()
{
    infoTestZrgSensorStates("checkingLedOff");
}

bool CTestZrgSensor_checkingLedOff::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLLedIsOnId:
        if (ledOf(event) == 0) {
            return transitionTo(m_owner.m_ledOff, [this] { m_owner.sendCommandDone(); });
        }
        return transitionTo(m_owner.m_resettingLed, [this] { m_owner.switchLedOff(); });
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_ledOffFailed3);
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_ledOffFailed4);
    default:
        return false;
    }
}

}  // namespace ASL
