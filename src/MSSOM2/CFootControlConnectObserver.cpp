/*
 * Follows whether a foot control is plugged in and passes changes on to the sensor. lookUp has to
 * find the input before initialise can make a poller; without one, initialise, startPolling and
 * stopPolling do nothing. The poller calls inputValueChanged, which updates the state behind
 * isConnected and then reports it.
 */
#include "MSSOM2/CFootControlConnectObserver.h"

#include "UHD/CDigitalInputPoller.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace MSSOM2 {

namespace {

void traceErrorFootControlConnectObserver(const std::string& text)
{
    TCSI::trace(TCSI::Channel::MSSOM2, TCSI::kError, TCSI::kDefault, text.c_str());
}

}  // namespace

CManualSpeedSensor::CFootControlConnectObserver::CFootControlConnectObserver(CManualSpeedSensor& sensor,
                                                                             OMThread* thread)
    : m_sensor(sensor), m_thread(thread)
{
}

CManualSpeedSensor::CFootControlConnectObserver::~CFootControlConnectObserver()
{
    releasePoller();
}

bool CManualSpeedSensor::CFootControlConnectObserver::lookUp(const std::string& pointName)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    // The point's existence is tested first, so getIOPoint is asked only for a name that is known.
    if (points == nullptr || pointName.empty() || !points->existsIOPoint(pointName)) {
        traceErrorFootControlConnectObserver("CFootControlConnectObserver: no input \"" + pointName +
                                             "\" (IOPointFCConnect): the foot control's plug is not watched");
        return false;
    }
    IOPI::IDigitalInput* input = IOPI::toDigitalInput(points->getIOPoint(pointName));
    if (input == nullptr) {
        traceErrorFootControlConnectObserver(
            "CFootControlConnectObserver: \"" + pointName +
            "\" (IOPointFCConnect) is no digital input: the foot control's plug is not watched");
        return false;
    }
    m_input = input;
    m_input->open();
    return true;
}

void CManualSpeedSensor::CFootControlConnectObserver::initialise(SYMI::CTokenRef token)
{
    if (m_input == nullptr) {
        return;
    }
    // setPollingRate belongs before this call, because the rate is passed on when the poller is
    // built.
    m_poller = std::make_unique<UHD::CDigitalInputPoller>(m_pollingRateMs, this, m_input, m_thread);
    m_poller->initialize(token);
    std::int32_t value = 0;
    // Takes over the plug's present state without telling the sensor; a failed read leaves
    // m_connected as it was, false at first.
    if (m_input->read(value) && value != 0) {
        m_connected = true;
    }
}

void CManualSpeedSensor::CFootControlConnectObserver::startPolling()
{
    if (m_poller != nullptr && m_poller->isBehaviorStarted() && !m_poller->isDeinitialized()) {
        m_poller->start();
    }
}

void CManualSpeedSensor::CFootControlConnectObserver::stopPolling()
{
    if (m_poller != nullptr && m_poller->isBehaviorStarted() && !m_poller->isDeinitialized()) {
        m_poller->stop();
    }
}

UHD::CInputPoller* CManualSpeedSensor::CFootControlConnectObserver::getPoller() const
{
    return m_poller.get();
}

void CManualSpeedSensor::CFootControlConnectObserver::releasePoller()
{
    // A second call finds no poller and does nothing, so the destructor may follow an explicit
    // release.
    if (m_poller != nullptr) {
        m_poller->deinitializeNow();
        m_poller.reset();
    }
}

void CManualSpeedSensor::CFootControlConnectObserver::inputValueChanged(std::int32_t value)
{
    // Stored before the report, so that isConnected already gives the new state while the sensor
    // handles it.
    m_connected = value != 0;
    m_sensor.onFootControlConnect(m_connected);
}

}  // namespace MSSOM2
