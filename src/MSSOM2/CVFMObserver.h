// A button observer: follows a press and a release function of the key input and holds a press back while the safety clock is off.
#pragma once

#include "MSSOM2/CManualSpeedSensor.h"
#include "MSSOM2/CUSSGateStates.h"
#include "VFM/IStateObserver.h"
#include "USSI/CMsgUSSState.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace VFM {
class CKeyCodeHandler;
}

namespace MSSOM2 {

// Owns a key-code handler on its own thread. The sensor starts the handler
// once and registers the observer with it at every start of the active
// sensor, and removes it when the sensor is switched off. A press reaches
// the sensor as `onVirtualFunction`(press function), a release as
// `onVirtualFunction`(release function).
class CManualSpeedSensor::CVFMObserver : public OMReactive,
                                         public USSI::CMsgUSSState::CMsgUSSStateReceiver,
                                         public VFM::IStateObserver {
public:
    CVFMObserver(CManualSpeedSensor& sensor, std::int32_t pressFunction, std::int32_t releaseFunction,
                 OMThread* thread);
    ~CVFMObserver() override;

    const char* getReactiveName() const override { return "CVFMObserver"; }

    // Starts the handler and the observer's behaviour. Called when the
    // sensor's parts are made, outside the sensor's transitions: a press
    // reaches the sensor under the handler's and the observer's locks, so
    // they are never taken first under the sensor's lock.
    void start();
    // Starts the handler and the observer (once, when `start` was not
    // called) and, when the handler runs, registers the observer for its two
    // functions.
    void attach();
    // Removes the observer from its handler.
    void detach();

    void onStateEnter(std::int32_t functionNumber) override;
    void onStateExit(std::int32_t functionNumber) override;
    void onMsgUSSState(const USSI::CMsgUSSState& message) override;

    // The gate's reports.
    void reportPress() { m_sensor.onVirtualFunction(m_pressFunction); }
    void reportRelease() { m_sensor.onVirtualFunction(m_releaseFunction); }

    std::int32_t getPressFunction() const { return m_pressFunction; }
    std::int32_t getReleaseFunction() const { return m_releaseFunction; }
    VFM::CKeyCodeHandler& getHandler() const { return *m_handler; }
    bool isWaitingForUSS() const { return m_gate.isWaiting(); }

private:
    void take(EGateEventId id, const char* name);

    CManualSpeedSensor& m_sensor;
    std::int32_t m_pressFunction;
    std::int32_t m_releaseFunction;
    std::unique_ptr<VFM::CKeyCodeHandler> m_handler;
    CUSSGate<CVFMObserver> m_gate;
};

}  // namespace MSSOM2
