/*
 * Keeps the shot-mode and securing-stitch settings in step between parameter messages, regulated
 * sewing and the sensor data, and turns production-test commands into events for the main state
 * machine. Entering a mode switches on what that mode needs and records it in flags. Leaving
 * undoes just what the flags record, so with no mode active it only drops the token.
 */
#include "ASL/CASLParameterHandler.h"

#include "ASL/ASLEvents.h"
#include "ASL/IRegulatorParameterUsers.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "oxf/OMReactive.h"

namespace ASL {

CASLParameterHandler::CASLParameterHandler()
{
    CMsgSRCTestCommandReceiver::detach();
}

CASLParameterHandler::~CASLParameterHandler()
{
    if (m_serving) {
        setServing(kShotModeEnabledId, false);
        setServing(kInsertSecuringStitchesId, false);
    }
}

// Sets m_active but not m_serving, so leaving the test mode detaches the receiver without touching
// the parameter serving.
void CASLParameterHandler::enterTestMode(SYMI::CTokenRef token)
{
    CMsgSRCTestCommandReceiver::attach();
    m_active = true;
    token.reset();
}

void CASLParameterHandler::enterRegulatorMode(SYMI::CTokenRef token)
{
    setServing(kInsertSecuringStitchesId, true);
    setServing(kShotModeEnabledId, true);
    m_serving = true;
    m_active = true;
    token.reset();
}

void CASLParameterHandler::leaveMode(SYMI::CTokenRef token)
{
    if (m_active) {
        // Set by publishShotMode and cleared here, so the withdrawal goes out once and a second
        // leaveMode sends nothing.
        if (m_shotModePublished) {
            // 102 without a value: the screens show no shot mode outside the regulator.
            sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(kShotModeEnabledId)));
            m_shotModePublished = false;
        }
        if (m_serving) {
            setServing(kInsertSecuringStitchesId, false);
            setServing(kShotModeEnabledId, false);
            m_serving = false;
        }
        CMsgSRCTestCommandReceiver::detach();
        m_active = false;
    }
    token.reset();
}

void CASLParameterHandler::publishShotMode()
{
    m_shotModePublished = true;
    // Without regulated sewing the value published is false.
    const bool enabled = m_sewing != nullptr && m_sewing->isShotModeEnabled();
    publishShotModeValue(enabled);
    if (m_sensorData != nullptr) {
        m_sensorData->setShotModeEnabled(enabled);
    }
}

void CASLParameterHandler::publishShotModeValue(bool enabled)
{
    const PARI::CVariantRef value(new PARI::CVariant(enabled));
    sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(kShotModeEnabledId, value.get())));
}

void CASLParameterHandler::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    // getValue() is dereferenced below, so a parameter without a value has to be turned away
    // first.
    if (!PARI::isParameterValueSet(parameter)) {
        return;
    }
    const bool value = parameter->getValue()->getBool();
    switch (parameter->getId()) {
    case kShotModeEnabledId:
        if (m_sewing != nullptr) {
            m_sewing->setShotModeEnabled(value);
        }
        if (m_sensorData != nullptr) {
            m_sensorData->setShotModeEnabled(value);
        }
        // The new value is echoed: 102 with true is handed to sewing and the sensor data, then
        // published as 102 true. 292 goes to sewing alone and has no echo.
        publishShotModeValue(value);
        break;
    case kInsertSecuringStitchesId:
        if (m_sewing != nullptr) {
            m_sewing->setInsertSecuringStitches(value);
        }
        break;
    default:
        break;
    }
}

void CASLParameterHandler::onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& /*message*/)
{
    // A host can send test commands at will: they pass the door, which
    // refuses them before they take the last events or queue places.
    static TCSI::COutsideDoor door(TCSI::Channel::ASL, "Sensor test request");
    if (m_mainStateMachine != nullptr) {
        door.tryPost(*m_mainStateMachine, door.tryCreate<evASLStartZRGTest>());
    }
}

}  // namespace ASL
