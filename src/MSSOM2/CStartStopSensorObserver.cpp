/*
 * Turns slider readings into a value for the sensor and a published percentage. `initialise` looks
 * up the input and sets up a poller on it; readings arrive in `inputValueChanged`, which
 * calibrates them and passes on those that leave the dead band around `m_lastValue`. Without a
 * usable input there is no poller, and an open slider is reported once instead. The polling rate
 * must be set before `initialise`, because the poller takes it at construction.
 */
#include "MSSOM2/CStartStopSensorObserver.h"

#include "UHD/CAnalogInputPoller.h"
#include "IOPI/IAnalogInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace MSSOM2 {

namespace {

constexpr std::int32_t kLowerWithout = 0;
constexpr std::int32_t kUpperWithout = 100;

}  // namespace

CManualSpeedSensor::CStartStopSensorObserver::CStartStopSensorObserver(CManualSpeedSensor& sensor, OMThread* thread)
    : m_sensor(sensor), m_thread(thread)
{
}

CManualSpeedSensor::CStartStopSensorObserver::~CStartStopSensorObserver()
{
    releasePoller();
}

std::int32_t CManualSpeedSensor::CStartStopSensorObserver::getLower() const
{
    return m_input != nullptr ? m_input->getMinRange() : kLowerWithout;
}

std::int32_t CManualSpeedSensor::CStartStopSensorObserver::getUpper() const
{
    return m_input != nullptr ? m_input->getMaxRange() : kUpperWithout;
}

void CManualSpeedSensor::CStartStopSensorObserver::initialise(SYMI::CTokenRef token)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points != nullptr && points->existsIOPoint(kPointName)) {
        m_input = IOPI::toAnalogInput(points->getIOPoint(kPointName));
        if (m_input == nullptr) {
            TCSI::trace(TCSI::Channel::MSSOM2, TCSI::kError, TCSI::kDefault,
                        "CStartStopSensorObserver: \"aiSsuSlider\" is no analog input: the slider counts as open");
        }
    }
    if (m_input != nullptr) {
        m_input->open();
        // The poller gets `this` as its callback, so it must not outlive the observer;
        // `releasePoller` ends it.
        m_poller = std::make_unique<UHD::CAnalogInputPoller>(m_pollingRateMs, kFilterCount, 0, this, m_input, m_thread);
        m_poller->initialize(token);
        return;
    }
    m_sensor.onSliderChanged(kUpperWithout);
    publishPosition(kUpperWithout);
}

void CManualSpeedSensor::CStartStopSensorObserver::startPolling()
{
    // A call that comes too early or after deinitialisation is dropped, not remembered.
    if (m_poller != nullptr && m_poller->isBehaviorStarted() && !m_poller->isDeinitialized()) {
        m_poller->start();
    }
}

void CManualSpeedSensor::CStartStopSensorObserver::stopPolling()
{
    if (m_poller != nullptr && m_poller->isBehaviorStarted() && !m_poller->isDeinitialized()) {
        m_poller->stop();
    }
}

UHD::CInputPoller* CManualSpeedSensor::CStartStopSensorObserver::getPoller() const
{
    return m_poller.get();
}

void CManualSpeedSensor::CStartStopSensorObserver::releasePoller()
{
    if (m_poller != nullptr) {
        // Deinitialise while the object still exists, then free it. The pointer is null
        // afterwards, so a second call, such as the destructor's, does nothing.
        m_poller->deinitializeNow();
        m_poller.reset();
    }
}

// With `lo` 0, `hi` 100 and both corrections 10, the corrected range is 10 to 90: reading 5 gives
// 0, 30 gives 20 * 100 / 80 = 25, and 95 gives 106, which is cut to 100.
std::int64_t CManualSpeedSensor::CStartStopSensorObserver::calibrate(std::int64_t reading, std::int64_t lo,
                                                                     std::int64_t hi, std::int64_t minCorrection,
                                                                     std::int64_t maxCorrection)
{
    const std::int64_t lowerEnd = lo + minCorrection;
    const std::int64_t upperEnd = hi - maxCorrection;
    if (reading < lowerEnd) {
        return lo;
    }
    if (upperEnd < lowerEnd) {
        return 0;
    }
    std::int64_t value = (reading - lowerEnd - lo) * (hi - lo);
    // Equal ends would divide by zero. Without the division the product goes straight to the
    // clamp: for 0 to 100 with both corrections 50, reading 50 gives 0 and 51 gives 100.
    if (upperEnd != lowerEnd) {
        value /= upperEnd - lowerEnd;
    }
    // The inner max keeps the upper bound from falling below 0, which `std::clamp` does not allow.
    return std::clamp<std::int64_t>(value, 0, std::max<std::int64_t>(hi, 0));
}

std::int64_t CManualSpeedSensor::CStartStopSensorObserver::readCorrection(std::int32_t id) const
{
    PARI::CParameterRef parameter = m_paramSet != nullptr ? m_paramSet->getParameter(id) : PARI::CParameterRef();
    // The broadcast value also steps in when the set is there but lacks this id.
    if (parameter == nullptr) {
        parameter = PARI::getParameter(id);
    }
    if (parameter == nullptr || !parameter->hasNumericValue()) {
        return 0;
    }
    return parameter->getValue()->getLong();
}

void CManualSpeedSensor::CStartStopSensorObserver::inputValueChanged(std::int32_t value)
{
    const std::int64_t hi = getUpper();
    // The corrections are read again for every reading, so a changed calibration acts without a
    // new `initialise`.
    const std::int64_t calibrated =
        calibrate(value, getLower(), hi, readCorrection(kMinCorrectionId), readCorrection(kMaxCorrectionId));
    const auto now = static_cast<std::uint32_t>(calibrated);
    const auto last = static_cast<std::uint32_t>(m_lastValue);
    // Unsigned on purpose: while the last value is below 3 every reading passes.
    if (now >= last - static_cast<std::uint32_t>(kDeadBand) && now <= last + static_cast<std::uint32_t>(kDeadBand)) {
        // `m_lastValue` stays as it is, so slow drift adds up against the last reported value:
        // after 50, 47 to 53 end here and 54 is reported.
        return;
    }
    m_lastValue = static_cast<std::int32_t>(calibrated);
    m_sensor.onSliderChanged(m_lastValue);
    // The percentage refers to `hi`, so 300 of 400 gives 75; an upper end of 0 or less gives 0
    // instead of a division.
    publishPosition(static_cast<std::int32_t>(hi > 0 ? calibrated * 100 / hi : 0));
}

void CManualSpeedSensor::CStartStopSensorObserver::publishPosition(std::int32_t percent)
{
    // The limits sent along are those of a percentage, whatever range the input has.
    sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kSliderPositionId), new PARI::CVariant(percent),
                             new PARI::CVariant(kLowerWithout), new PARI::CVariant(kUpperWithout))));
}

}  // namespace MSSOM2
