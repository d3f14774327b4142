// The connect observer: polls the digital input that is set while a foot control is plugged in.
#pragma once

#include "MSSOM2/CManualSpeedSensor.h"
#include "UHDI/IInputPollerCB.h"
#include "SYMI/CTokenRef.h"

#include <cstdint>
#include <memory>
#include <string>

class OMThread;

namespace IOPI {
class IDigitalInput;
}

namespace UHD {
class CDigitalInputPoller;
class CInputPoller;
}  // namespace UHD

namespace MSSOM2 {

// Without its point (none configured, missing, or no digital input) it polls
// nothing and reports nothing; the sensor reported the point.
class CManualSpeedSensor::CFootControlConnectObserver : public UHDI::IInputPollerCB {
public:
    CFootControlConnectObserver(CManualSpeedSensor& sensor, OMThread* thread);
    ~CFootControlConnectObserver() override;
    CFootControlConnectObserver(const CFootControlConnectObserver&) = delete;
    CFootControlConnectObserver& operator=(const CFootControlConnectObserver&) = delete;

    // Takes the point as digital input and opens it; false, with an Error
    // line, when there is none of that name or it is no digital input.
    bool lookUp(const std::string& pointName);
    void setPollingRate(std::uint32_t ms) { m_pollingRateMs = ms; }
    // Makes the poller and reads the input once.
    void initialise(SYMI::CTokenRef token);
    void startPolling();
    void stopPolling();
    void releasePoller();
    // Null before `initialise` or without an input.
    UHD::CInputPoller* getPoller() const;

    void inputValueChanged(std::int32_t value) override;

    bool isConnected() const { return m_connected; }
    bool hasInput() const { return m_input != nullptr; }

private:
    CManualSpeedSensor& m_sensor;
    OMThread* m_thread;
    bool m_connected{false};
    std::uint32_t m_pollingRateMs{200};
    IOPI::IDigitalInput* m_input{nullptr};
    std::unique_ptr<UHD::CDigitalInputPoller> m_poller;
};

}  // namespace MSSOM2
