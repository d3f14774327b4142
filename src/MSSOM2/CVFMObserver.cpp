/*
 * Passes key presses and releases to the sensor through the gate. The handler calls `onStateEnter`
 * or `onStateExit`, `take` turns the call into a trigger for the observer's own states, and the
 * gate answers through `reportPress` or `reportRelease`.
 */
#include "MSSOM2/CVFMObserver.h"

#include "VFM/CKeyCodeHandler.h"

namespace MSSOM2 {

CManualSpeedSensor::CVFMObserver::CVFMObserver(CManualSpeedSensor& sensor, std::int32_t pressFunction,
                                               std::int32_t releaseFunction, OMThread* thread)
    : OMReactive(thread),
      m_sensor(sensor),
      m_pressFunction(pressFunction),
      m_releaseFunction(releaseFunction),
      m_handler(std::make_unique<VFM::CKeyCodeHandler>(thread)),
      m_gate(*this, getRootState(), "waitUss")
{
}

CManualSpeedSensor::CVFMObserver::~CVFMObserver()
{
    // The gate's states are destroyed before the `OMReactive` base that holds their root, so
    // dispatching ends first.
    stopDispatching();
    m_handler->unregisterStateObserver(this);
}

void CManualSpeedSensor::CVFMObserver::start()
{
    if (!m_handler->isBehaviorStarted()) {
        m_handler->startBehavior();
    }
    if (!isBehaviorStarted()) {
        startBehavior();
    }
}

void CManualSpeedSensor::CVFMObserver::attach()
{
    if (!m_handler->isBehaviorStarted()) {
        m_handler->startBehavior();
    }
    // Checked again because the start may not have succeeded; the observer then stays
    // unregistered.
    if (m_handler->isBehaviorStarted()) {
        m_handler->registerStateObserver(m_pressFunction, m_releaseFunction, this);
    }
    if (!isBehaviorStarted()) {
        startBehavior();
    }
}

void CManualSpeedSensor::CVFMObserver::detach()
{
    // Both behaviours keep running, so a later `attach` just registers again.
    m_handler->unregisterStateObserver(this);
}

void CManualSpeedSensor::CVFMObserver::onStateEnter(std::int32_t /*functionNumber*/)
{
    take(toGatePressId, "toButtonPressed");
}

void CManualSpeedSensor::CVFMObserver::onStateExit(std::int32_t /*functionNumber*/)
{
    take(toGateReleaseId, "toButtonReleased");
}

void CManualSpeedSensor::CVFMObserver::onMsgUSSState(const USSI::CMsgUSSState& message)
{
    if (message.getActive()) {
        take(toGateUSSActiveId, "toUSSActivated");
    }
}

void CManualSpeedSensor::CVFMObserver::take(EGateEventId id, const char* name)
{
    // Gate ids share their numbers with the sensor's ids (`toGatePressId` equals
    // `toMSSButtonPressId`), so this event may go to the observer's own states only.
    CMSSTrigger event(id, name);
    takeTrigger(event);
}

}  // namespace MSSOM2
