/*
 * Turns the readings of a cyclic counter into signed movements and sends them out as messages.
 * Messages from the drive, the position window and the timer become events of a state machine,
 * whose states call back the actions defined here. Both the reported and the dropped movements go
 * through readDelta(), which moves the shared last reading on, so a movement is counted once. The
 * relations must be resolved and the configuration and adjuster set before doInitialize(), or the
 * counter and the sensitivities are left out of the start.
 */
#include "LMSFum/CLengthMeasurementSystem.h"

#include "LMSFum/CLMSFumConfiguration.h"
#include "LMSFum/CSensitivityAdjust.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace LMSFum {

namespace {

void traceInfoLengthMeasurementSystem(const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::LMS, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::LMS, TCSI::kInfo, TCSI::kDefault, text);
    }
}

// Gives null for a point that does not exist, so callers must test the result.
IOPI::IDigitalInput* findInputLengthMeasurementSystem(const char* name)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(name)) {
        return nullptr;
    }
    return IOPI::toDigitalInput(points->getIOPoint(name));
}

}  // namespace

CLengthMeasurementSystem::CLengthMeasurementSystem(OMThread* thread)
    : OMReactive(thread),
      m_working(*this, getRootState()),
      m_idle(*this, m_working),
      m_onControl(*this, m_working),
      m_measuring(*this, m_onControl),
      m_waitEnd(*this, m_onControl)
{
    // These defaults decide where a composite state is entered: the start leads to idle, and a
    // transition to on-control lands in measuring.
    getRootState().setDefault(m_working);
    m_working.setDefault(m_idle);
    m_onControl.setDefault(m_measuring);
}

CLengthMeasurementSystem::~CLengthMeasurementSystem()
{
    // Dispatching and the timer stop first, so that no event reaches the states while the object
    // is being taken down. The registration is undone only if doInitialize() got as far as making
    // it.
    stopDispatching();
    stopTimer();
    if (m_voting) {
        unregisterImmediatelyBeforeStart();
    }
}

bool CLengthMeasurementSystem::resolveRelations()
{
    m_counter = findInputLengthMeasurementSystem(kCounterName);
    if (m_counter == nullptr) {
        m_counter = findInputLengthMeasurementSystem(kCounterFallbackName);
    }
    if (m_counter == nullptr) {
        TCSI::trace(TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault,
                    std::string("I/O point ") + kCounterName + " not found");
    }
    return m_counter != nullptr;
}

void CLengthMeasurementSystem::doInitialize(SYMI::CTokenRef token)
{
    // Leaving here comes before any registration, so m_voting stays false and the destructor has
    // nothing to undo.
    if (!startBehavior()) {
        token.fail();
        return;
    }
    if (m_counter != nullptr) {
        m_counter->isAvailable();
        m_counter->open();
        // This reading is the starting point, so that the first movement is not counted from 0.
        m_counter->read(m_last);
        // Both limits are valid counter values, hence the + 1: limits of 0 and 65535 give a range
        // of 65536 and a half range of 32768. The lower bound of 1 catches limits in the wrong
        // order.
        const std::int64_t range = static_cast<std::int64_t>(m_counter->getMaxRange()) - m_counter->getMinRange() + 1;
        m_range = static_cast<std::uint32_t>(std::max<std::int64_t>(range, 1));
        m_halfRange = m_range >> 1U;
    }
    registerImmediatelyBeforeStart();
    m_voting = true;
    configureSensitivity(false);
    setListening(kLengthControlModeId, true);
}

void CLengthMeasurementSystem::configureSensitivity(bool active)
{
    if (m_configuration != nullptr && m_adjust != nullptr) {
        std::int32_t a = m_configuration->getStoredSensitivityA();
        std::int32_t b = m_configuration->getStoredSensitivityB();
        if (!active) {
            const std::int32_t offset = m_configuration->getOffset9mmCorrection();
            // The upper limit must not fall below 0, because std::clamp is undefined when its
            // bounds are reversed.
            const std::int32_t largest = std::max(m_adjust->getMaxSensitivity(), 0);
            // The sum is made in 64 bits so that it cannot overflow before it is limited. With a
            // largest value of 255, a stored 250 and an offset of 10 give 255, and a stored 5 with
            // an offset of -10 gives 0.
            a = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + offset, 0, largest));
            b = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{b} + offset, 0, largest));
        }
        m_adjust->setSensitivityA(a);
        m_adjust->setSensitivityB(b);
    }
    // Sent even when the configuration or the adjuster is missing and no sensitivity was set.
    sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kLmsRequiredId), new PARI::CVariant(active))));
}

std::int32_t CLengthMeasurementSystem::readDelta()
{
    if (m_counter == nullptr || m_range == 0) {
        return 0;
    }
    // Preset with the last reading, so a failed read that leaves it untouched counts as no
    // movement.
    std::int32_t value = m_last;
    if (!m_counter->read(value)) {
        TCSI::trace(TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault, std::string(kCounterName) + " not readable");
    }
    // Taken as old minus new and negated at the end, so a rising counter gives a positive result.
    // With a range of 65536, going from 65530 to 4 gives 65526, then -10, and returns 10; going
    // from 10 to 65530 gives -65520, then 16, and returns -16. The direction is right only if the
    // counter moves less than half its range between two readings.
    std::int64_t delta = std::int64_t{m_last} - value;
    if (delta == 0) {
        return 0;
    }
    m_last = value;
    if (delta < 0) {
        delta += m_range;
    }
    if (delta >= static_cast<std::int64_t>(m_halfRange)) {
        delta -= m_range;
    }
    return static_cast<std::int32_t>(-delta);
}

void CLengthMeasurementSystem::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    // Leaving the window is ignored, so one pass through it causes one reading at most.
    if (message.getInWindow()) {
        take(toLMSOnReadPosition_CLengthMeasurementSystem_Event);
    }
}

void CLengthMeasurementSystem::onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message)
{
    if (message.getState() == 0) {
        take(toLmsDriveStopped_CLengthMeasurementSystem_Event);
    }
}

void CLengthMeasurementSystem::onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& /*message*/)
{
    // The event is handled before the start is confirmed, so the states have already reacted when
    // the confirmation goes out.
    take(toLmsDriveStarted_CLengthMeasurementSystem_Event);
    confirmImmediatelyBeforeStart();
}

void CLengthMeasurementSystem::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameter* parameter = message.getParameter().get();
    if (parameter == nullptr || parameter->getId() != kLengthControlModeId) {
        return;
    }
    const bool set = !parameter->isNull();
    // Comparing with the flag keeps registrations paired: a change from one value to another does
    // not register the window again.
    if (set && !m_windowRegistered) {
        registerWindow(kWindowName, 0);
        m_windowRegistered = true;
        traceInfoLengthMeasurementSystem("registerWindow made because SEW_LENGTH_CONTROL_MODE is set.");
    } else if (!set && m_windowRegistered) {
        unregisterWindow(kWindowName);
        m_windowRegistered = false;
        traceInfoLengthMeasurementSystem("registerWindow made because SEW_LENGTH_CONTROL_MODE is NULL.");
    }
}

void CLengthMeasurementSystem::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    take(toTimer_CLengthMeasurementSystem_Event);
}

void CLengthMeasurementSystem::onMsgLMSActivate(const LMSI::CMsgLMSActivate& message)
{
    configureSensitivity(message.getActive());
}

void CLengthMeasurementSystem::sendDelta()
{
    // A reading without movement is sent too, as 0.
    sendMsgLMSValueChanged(readDelta());
}

void CLengthMeasurementSystem::dropStandstillMovement()
{
    // Reading moves the last value on, so movement at standstill does not enter the next reported
    // value; it is only traced.
    const std::int32_t delta = readDelta();
    if (delta != 0) {
        traceInfoLengthMeasurementSystem("ValueChange since last Stop " + std::to_string(delta));
    }
}

void CLengthMeasurementSystem::startStopDelay()
{
    // A negative delay is raised to 0, since the unsigned cast would turn -1 into a wait of about
    // 49 days.
    const std::int32_t delayMs = m_configuration != nullptr ? m_configuration->getStopDelayMs() : 0;
    // A full timer table is an Error line of the timers; the wait then ends
    // with the next start.
    startTimerOnce(static_cast<std::uint32_t>(std::max(delayMs, 0)));
}

void CLengthMeasurementSystem::stopStopDelay()
{
    stopTimer();
}

void CLengthMeasurementSystem::take(OMEventId id)
{
    // The event lives on the stack, so it must be fully handled by the time takeTrigger() returns.
    OMEvent event(id);
    takeTrigger(event);
}

}  // namespace LMSFum
