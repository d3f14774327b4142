/*
 * Turns the pedal's raw readings into ranges and scaled values and reports them to the sensor
 * through a gate. The input and the configuration have to be set before initialise, which builds
 * the poller from them. From then on the path is inputValueChanged, classify, the gate's trigger,
 * report and the sensor's onFootControl. m_lastRange and m_lastValue link the two ends: they
 * filter repeats on the way in and are what report sends on the way out.
 */
#include "MSSOM2/CFootControlSensorObserver.h"

#include "UHD/CAnalogInputPoller.h"
#include "IOPI/IAnalogInput.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace MSSOM2 {

namespace {

constexpr std::int32_t kPositionLower = 0;
constexpr std::int32_t kPositionUpper = 100;

void traceErrorFootControlSensorObserver(const std::string& text)
{
    TCSI::trace(TCSI::Channel::MSSOM2, TCSI::kError, TCSI::kDefault, text.c_str());
}

}  // namespace

CManualSpeedSensor::CFootControlSensorObserver::CFootControlSensorObserver(CManualSpeedSensor& sensor, OMThread* thread)
    : OMReactive(thread), m_sensor(sensor), m_gate(*this, getRootState(), "waitUSS")
{
}

CManualSpeedSensor::CFootControlSensorObserver::~CFootControlSensorObserver()
{
    // Dispatching ends first, so that no event reaches the gate while the poller is being taken
    // down.
    stopDispatching();
    releasePoller();
}

void CManualSpeedSensor::CFootControlSensorObserver::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Range0Inactive", m_ranges.inactive, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Range1Undefined", m_ranges.undefined1, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Range2Backward", m_ranges.backward, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Range3Undefined", m_ranges.undefined3, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Range4ForwardMin", m_ranges.forwardMin, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Range5ForwardPercentage", m_ranges.forwardPercentage, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FilterCount", m_ranges.filterCount, false));
}

bool CManualSpeedSensor::CFootControlSensorObserver::areValid(const SRanges& ranges)
{
    // Equal neighbours are allowed and merely empty a band: with Range1Undefined and
    // Range2Backward both 40, no reading counts as heel.
    const bool ordered = ranges.inactive <= ranges.undefined1 && ranges.undefined1 <= ranges.backward &&
                         ranges.backward <= ranges.undefined3 && ranges.undefined3 <= ranges.forwardMin;
    // Range5ForwardPercentage has to be strictly greater, because classify divides by its distance
    // from Range4ForwardMin.
    return ordered && ranges.forwardPercentage > ranges.forwardMin && ranges.filterCount >= 1 &&
           ranges.filterCount <= UHD::CAnalogInputPoller::kMaxFilterCount;
}

bool CManualSpeedSensor::CFootControlSensorObserver::readConfiguration()
{
    // describe exposes m_ranges itself to the loader, so this copy is needed to put the whole set
    // back when loading fails or the result is refused.
    const SRanges defaults = m_ranges;
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(this)) {
        m_ranges = defaults;
        traceErrorFootControlSensorObserver(std::string("Configuration \"") + kClassName +
                                            "\" could not be read: the default ranges stay");
        return false;
    }
    if (!areValid(m_ranges)) {
        m_ranges = defaults;
        traceErrorFootControlSensorObserver(
            std::string("Configuration \"") + kClassName +
            "\" is refused (ranges out of order, Range5ForwardPercentage not above Range4ForwardMin or "
            "FilterCount outside 1 to 10): the default ranges stay");
        return false;
    }
    return true;
}

void CManualSpeedSensor::CFootControlSensorObserver::initialise(SYMI::CTokenRef token)
{
    if (m_input != nullptr) {
        m_input->open();
        // Rate and filter count are passed here, so readConfiguration and setPollingRate belong
        // before this call.
        m_poller = std::make_unique<UHD::CAnalogInputPoller>(m_pollingRateMs, m_ranges.filterCount, 0, this, m_input,
                                                             getThread());
        m_poller->initialize(token);
    }
    startBehavior();
}

void CManualSpeedSensor::CFootControlSensorObserver::startPolling()
{
    if (m_poller != nullptr && m_poller->isBehaviorStarted() && !m_poller->isDeinitialized()) {
        m_poller->start();
    }
}

void CManualSpeedSensor::CFootControlSensorObserver::stopPolling()
{
    if (m_poller != nullptr && m_poller->isBehaviorStarted() && !m_poller->isDeinitialized()) {
        m_poller->stop();
    }
}

UHD::CInputPoller* CManualSpeedSensor::CFootControlSensorObserver::getPoller() const
{
    return m_poller.get();
}

void CManualSpeedSensor::CFootControlSensorObserver::releasePoller()
{
    if (m_poller != nullptr) {
        m_poller->deinitializeNow();
        m_poller.reset();
    }
}

// Forward is tested first, then the bands from the bottom up; a reading in none of them keeps the
// defaults, undefined with value 0 and no position. With the default ranges, lo 0 and hi 255, a
// reading of 140 gives (140 - 105) * 255 / 70 = 127 and position 127 * 100 / 255 = 49.
CManualSpeedSensor::CFootControlSensorObserver::SReading CManualSpeedSensor::CFootControlSensorObserver::classify(
    const SRanges& ranges, std::int64_t reading, std::int64_t lo, std::int64_t hi)
{
    SReading result;
    if (reading >= ranges.undefined3) {
        // Readings from Range3Undefined up to Range4ForwardMin already count as forward but start
        // from the minimum: by default 90 is raised to 105.
        const std::int64_t from = std::max<std::int64_t>(reading, ranges.forwardMin);
        const std::int64_t span = static_cast<std::int64_t>(ranges.forwardPercentage) - ranges.forwardMin;
        std::int64_t value = span > 0 ? (from - ranges.forwardMin - lo) * (hi - lo) / span : 0;
        // Travel beyond Range5ForwardPercentage ends at hi: with the default ranges, lo 0 and hi
        // 255, a reading of 200 would give 346 and is cut to 255.
        value = std::clamp<std::int64_t>(value, 0, std::max<std::int64_t>(hi, 0));
        result.range = kRangeForward;
        result.value = static_cast<std::int32_t>(value);
        result.position = static_cast<std::int32_t>(hi > 0 ? value * 100 / hi : 0);
    } else if (reading < ranges.inactive) {
        result.range = kRangeInactive;
        result.position = 0;
    } else if (reading < ranges.undefined1) {
        // The raw reading is kept as the value, so movement within this band still passes the
        // repeat check in inputValueChanged and raises a new press.
        result.value = static_cast<std::int32_t>(reading);
    } else if (reading < ranges.backward) {
        result.range = kRangeBackward;
        result.position = -1;
    }
    return result;
}

void CManualSpeedSensor::CFootControlSensorObserver::inputValueChanged(std::int32_t value)
{
    const std::int64_t lo = m_input != nullptr ? m_input->getMinRange() : 0;
    const std::int64_t hi = m_input != nullptr ? m_input->getMaxRange() : 0;
    const SReading reading = classify(m_ranges, value, lo, hi);
    // Published ahead of the repeat check, so a reading that changes nothing for the sensor is
    // still sent as a position.
    if (reading.position.has_value()) {
        publishPosition(*reading.position);
    }
    if (reading.range == m_lastRange && reading.value == m_lastValue) {
        return;
    }
    // Stored before the trigger, because the gate's action calls report, which reads these members
    // and takes no arguments.
    m_lastRange = reading.range;
    m_lastValue = reading.value;
    if (reading.range == kRangeInactive) {
        take(toGateReleaseId, "toReleaseFC");
    } else if (reading.range != kRangeRestart) {
        take(toGatePressId, "toPressFC");
    }
}

void CManualSpeedSensor::CFootControlSensorObserver::onMsgUSSState(const USSI::CMsgUSSState& message)
{
    if (message.getActive()) {
        take(toGateUSSActiveId, "toUSSActive");
    }
}

void CManualSpeedSensor::CFootControlSensorObserver::report()
{
    // A press held back by the gate is therefore reported with the newest reading, not the one
    // that raised it.
    m_sensor.onFootControl(m_lastValue, m_lastRange);
}

void CManualSpeedSensor::CFootControlSensorObserver::take(EGateEventId id, const char* name)
{
    CMSSTrigger event(id, name);
    takeTrigger(event);
}

void CManualSpeedSensor::CFootControlSensorObserver::publishPosition(std::int32_t position)
{
    sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kFootControlPositionId), new PARI::CVariant(position),
                             new PARI::CVariant(kPositionLower), new PARI::CVariant(kPositionUpper))));
}

}  // namespace MSSOM2
