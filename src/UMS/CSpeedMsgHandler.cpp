/*
 * Receives measured speeds as the callback of the CSpeedMeasuring object it owns, passes each one
 * to an observable and sends a parameter change only when the speed has moved past a hysteresis.
 */
#include "UMS/CSpeedMsgHandler.h"

#include "UMS/CSpeedMeasuring.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"

namespace UMS {

namespace {

constexpr std::int32_t kLowestSpeed = 0;
constexpr std::int32_t kHighestSpeed = 9999;

}  // namespace

CSpeedMsgHandler::CSpeedMsgHandler() : m_speedObservable("Speed (rpm)", TCSI::Channel::UMS, 0)
{
}

// Defined here, where CSpeedMeasuring is a complete type, as the unique_ptr must be able to delete
// it.
CSpeedMsgHandler::~CSpeedMsgHandler() = default;

void CSpeedMsgHandler::startMeasuring(CWindowEncoderManager& windows)
{
    m_measuring = std::make_unique<CSpeedMeasuring>(windows, kMeasuringIntervalMs, *this);
    publish(m_lastPublished);
}

void CSpeedMsgHandler::onSpeedMeasured(std::int32_t rpm)
{
    m_speedObservable.setValue(rpm);
    // Compared with the last published speed, so slow drift adds up: after 100, a 102 is held back
    // and a 103 is published.
    if (rpm > m_lastPublished + kHysteresis || rpm < m_lastPublished - kHysteresis) {
        publish(rpm);
        m_lastPublished = rpm;
    }
}

void CSpeedMsgHandler::publish(std::int32_t rpm)
{
    sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(
        kSpeedId, new PARI::CVariant(rpm), new PARI::CVariant(kLowestSpeed), new PARI::CVariant(kHighestSpeed))));
}

}  // namespace UMS
