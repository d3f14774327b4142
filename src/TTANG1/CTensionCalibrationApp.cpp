/*
 * Turns two kinds of message into one on/off state and passes measured values to the regulation
 * while that state is on. switchOn and switchOff ignore a repeated request, so either message may
 * arrive first or twice.
 */
#include "TTANG1/CTensionCalibrationApp.h"

#include "TTANG1/CCalibrationPointCollection.h"
#include "TTANG1/CRegulation.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

namespace TTANG1 {

CTensionCalibrationApp::CTensionCalibrationApp(CRegulation& regulation, const CCalibrationPointCollection& points)
    : m_regulation(regulation), m_points(points)
{
}

CTensionCalibrationApp::~CTensionCalibrationApp()
{
    setServing(kMeasuredId, false);
}

void CTensionCalibrationApp::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& /*message*/)
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    // Any other sub-mode switches off, even when the apparatus message had switched on.
    if (subMode == kSubMode) {
        switchOn();
    } else {
        switchOff();
    }
}

void CTensionCalibrationApp::onMsgTTASetApparatusMode(const TTAI::CMsgTTASetApparatusMode& message)
{
    // Modes other than 0 and 1 leave the state as it is.
    if (message.getMode() == 1) {
        switchOn();
    } else if (message.getMode() == 0) {
        switchOff();
    }
}

void CTensionCalibrationApp::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameter* parameter = message.getParameter().get();
    if (!m_active || !m_attached || parameter == nullptr || parameter->getId() != kMeasuredId) {
        return;
    }
    const PARI::CVariant* value = parameter->getValue();
    // Values of other types, such as strings, are dropped without a trace.
    if (value != nullptr && (value->isFloat() || value->isLong())) {
        m_regulation.onMeasuredValue(value->isFloat() ? static_cast<double>(value->getFloat()) : value->getLong());
    }
}

void CTensionCalibrationApp::switchOn()
{
    // A second "on" (the sub-mode and the apparatus message) changes nothing.
    if (m_active) {
        return;
    }
    m_active = true;
    m_regulation.activate();
    setServing(kMeasuredId, true);
    // Set only once the regulation is activated and the parameter served; a reading handled
    // earlier is ignored.
    m_attached = true;
    m_regulation.setCalibrationPoints(&m_points);
}

void CTensionCalibrationApp::switchOff()
{
    if (!m_active) {
        return;
    }
    // Cleared first, so that no reading reaches the regulation while it stops. isActive() stays
    // true until stop and leaveSubmode have returned.
    m_attached = false;
    m_regulation.stop();
    m_regulation.leaveSubmode();
    m_active = false;
    m_regulation.deactivate();
    setServing(kMeasuredId, false);
}

}  // namespace TTANG1
