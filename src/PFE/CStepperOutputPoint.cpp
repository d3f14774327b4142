#include "PFE/CStepperOutputPoint.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IInterruptCB.h"
#include "PFE/CExpressionNamespace.h"
#include "PFE/CItems.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>

namespace PFE {

namespace {

constexpr const char* kCStepperOutputPointSource = "CStepperOutputPoint";
constexpr std::int32_t kPhaseUnits = 16;
// The start-time table's length is a 16-bit count.
constexpr std::size_t kMaxStartTimes = 65535;

std::int32_t wrappedPhase(std::int64_t phase)
{
    const std::int64_t rest = phase % kPhaseUnits;
    return static_cast<std::int32_t>(rest < 0 ? rest + kPhaseUnits : rest);
}

std::uint32_t clampedTime(std::int64_t value)
{
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, UINT32_MAX));
}

}  // namespace

CStepperOutputPoint::CStepperOutputPoint()
    : m_encoder(std::make_unique<CMultiStepAdapterFPGA>(m_commandBuffer, m_tableMemory)),
      m_listener(std::make_unique<CStepperRampStrategyListener>(*this))
{
}

CStepperOutputPoint::~CStepperOutputPoint() = default;

void CStepperOutputPoint::resolve()
{
    m_point.loadFromExpression(*this);
    m_synchStep = static_cast<std::int32_t>(readUnsigned("SynchStep"));
    m_reduction = readFloat("Reduction", 1.0);
    CInputExpression::resolve();
    m_minValue = readFloat("MinValue");
    m_maxValue = readFloat("MaxValue");
    if (!std::isfinite(m_reduction) || m_reduction <= 0.0) {
        getNamespace()->reportLinkError("StepperOutputPoint '" + getExpressionName() + "': Reduction must be above 0");
    }
    if (!std::isfinite(m_minValue) || !std::isfinite(m_maxValue) || m_minValue > m_maxValue) {
        getNamespace()->reportLinkError("StepperOutputPoint '" + getExpressionName() +
                                        "': MinValue must not be above MaxValue");
    }
}

void CStepperOutputPoint::registerIOPoints()
{
    m_point.registerPoint(this);
    CInputExpression::registerIOPoints();
}

// -- ramp-driven moves ---------------------------------------------------------

void CStepperOutputPoint::setMotionStrategy(const MMU::CRcPtr<IOPI::IStepperRampStrategy>& strategy)
{
    BTI::CMutexGuard guard(m_motionLock);
    m_strategy = strategy;
}

bool CStepperOutputPoint::prepareMove(std::int32_t steps, std::int32_t maxTimeUs)
{
    BTI::CMutexGuard guard(m_motionLock);
    if (!m_strategy || !m_encoder) {
        return false;
    }
    // Every step moves the phase by at least one unit, so a move of more
    // steps than the axis has phase units cannot stay on it. Steps come from
    // scripts: such a move is refused before its ramp is generated, which for
    // billions of steps would hold the caller's thread for seconds.
    const double axisUnits = std::ceil((m_maxValue - m_minValue) * kPhaseUnits * m_reduction);
    if (std::abs(static_cast<double>(steps)) > axisUnits) {
        TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                    "StepperOutputPoint '" + m_point.PointId + "': a move of " + std::to_string(steps) +
                        " steps is beyond its axis of " + std::to_string(static_cast<std::int64_t>(axisUnits)) +
                        " quarter steps");
        return false;
    }
    m_listener->prepare(m_strategy, steps, maxTimeUs);
    return true;
}

bool CStepperOutputPoint::executeMotion(IOPI::IInterruptCB* callback)
{
    bool ok = false;
    {
        BTI::CMutexGuard guard(m_motionLock);
        if (!m_strategy) {
            return false;
        }
        const CHeldItemReports held;
        m_listener->startMotion(true);
        ok = m_listener->generate();
    }
    if (ok && callback != nullptr) {
        callback->onInterrupt();
    }
    return ok;
}

bool CStepperOutputPoint::executeMove(std::int32_t endCondition, IOPI::IDigitalInput* input,
                                      IStepperMotionDoneCB* callback)
{
    std::int32_t stepsAfterEdge = 0;
    if (!replayMove(endCondition, input, stepsAfterEdge)) {
        return false;
    }
    if (callback != nullptr) {
        callback->onMotionDone(1, stepsAfterEdge);
    }
    return true;
}

bool CStepperOutputPoint::replayMove(std::int32_t endCondition, IOPI::IDigitalInput* input,
                                     std::int32_t& stepsAfterEdge)
{
    BTI::CMutexGuard guard(m_motionLock);
    if (!m_strategy || !m_listener->getStrategy()) {
        return false;
    }
    if (!hasInputFor(endCondition, input, "end condition")) {
        return false;
    }
    const bool forward = m_listener->isForward();
    const std::int32_t steps = m_listener->getSteps();
    IOPI::CStepperRampSingleStep& recorder = m_listener->getRecorder();
    if (!recorder.prepare(m_listener->getStrategy(), forward ? steps : -steps, m_listener->getTimeUs())) {
        return false;
    }
    // Only collects the divisor and the direction of the ramp.
    m_listener->startMotion(false);
    m_listener->generate();

    const CHeldItemReports held;
    std::int32_t previous = readInput(input);
    std::int32_t lastPhase = m_phase;
    bool triggered = false;
    std::int32_t tableWord = 0;
    std::uint16_t stepTime = 0;
    while (recorder.nextStep(m_phase, tableWord, stepTime)) {
        if (triggered) {
            stepsAfterEdge += m_listener->isForward() ? -1 : 1;
        }
        if (m_phase != lastPhase) {
            lastPhase = m_phase;
            movePosition(m_listener->getStepDelta());
        }
        if (!triggered) {
            const std::int32_t current = readInput(input);
            bool edge = false;
            switch (endCondition) {
            case kEdgeRising:
                edge = previous == 0 && current != 0;
                break;
            case kEdgeFalling:
                edge = previous != 0 && current == 0;
                break;
            case kEdgeEither:
                edge = (previous == 0) != (current == 0);
                break;
            default:
                break;
            }
            previous = current;
            if (edge) {
                recorder.jumpToDeceleration();
                triggered = true;
            }
        }
    }
    return true;
}

void CStepperOutputPoint::moveByPhaseUnits(std::int32_t delta)
{
    m_phase = wrappedPhase(static_cast<std::int64_t>(m_phase) + delta);
    movePosition(delta);
}

void CStepperOutputPoint::movePosition(std::int32_t delta)
{
    double position = getInputValue() + static_cast<double>(delta) / (kPhaseUnits * m_reduction);
    if (position > m_maxValue) {
        position = m_maxValue;
    }
    if (position < m_minValue) {
        position = m_minValue;
    }
    pushPosition(position);
}

void CStepperOutputPoint::pushPosition(double position)
{
    setInputValue(position);
}

// -- stop condition and microstep moves ---------------------------------------

void CStepperOutputPoint::setStopCondition(std::int32_t edgeType, IOPI::IDigitalInput* input)
{
    m_edgeType = edgeType;
    m_stopInput = input;
    m_running = true;
    m_previousInput = 0;
    if (input != nullptr) {
        input->isAvailable();
        input->open();
        m_previousInput = readInput(input);
    }
}

bool CStepperOutputPoint::checkStopCondition()
{
    if (!m_running) {
        return false;
    }
    if (!hasInputFor(m_edgeType, m_stopInput, "stop condition")) {
        // A condition that cannot be watched stops the move rather than
        // letting it run past where it was meant to end.
        m_running = false;
        return false;
    }
    const std::int32_t current = readInput(m_stopInput);
    switch (m_edgeType) {
    case kEdgeRising:
        m_running = !(m_previousInput == 0 && current != 0);
        break;
    case kEdgeFalling:
        m_running = !(m_previousInput != 0 && current == 0);
        break;
    case kEdgeEither:
        m_running = (m_previousInput == 0) == (current == 0);
        break;
    default:
        break;
    }
    m_previousInput = current;
    return m_running;
}

bool CStepperOutputPoint::hasInputFor(std::int32_t edgeType, const IOPI::IDigitalInput* input, const char* what) const
{
    if (edgeType >= kEdgeRising && edgeType <= kEdgeEither && input == nullptr) {
        TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                    "StepperOutputPoint '" + m_point.PointId + "': " + what + " " + std::to_string(edgeType) +
                        " without an input");
        return false;
    }
    return true;
}

std::int32_t CStepperOutputPoint::readInput(IOPI::IDigitalInput* input)
{
    std::int32_t value = 0;
    if (input != nullptr && !input->read(value)) {
        value = 0;
    }
    return value;
}

std::optional<std::uint32_t> CStepperOutputPoint::prepareSteps(std::uint16_t units, std::int32_t mode, bool forward,
                                                               std::uint16_t wiggle)
{
    m_unitsToGo = units;
    m_mode = mode;
    m_moveForward = forward;
    m_wiggle = wiggle;
    return static_cast<std::uint32_t>(units) * 16U;
}

bool CStepperOutputPoint::setDoneCB(IOPI::IInterruptCB* callback)
{
    m_doneCallback = callback;
    return true;
}

void CStepperOutputPoint::runSteps()
{
    const std::int32_t sign = m_moveForward ? 1 : -1;
    {
        const CHeldItemReports held;
        while (m_unitsToGo != 0 && checkStopCondition()) {
            std::int32_t units = 2;
            if (m_phase % 2 != 0 || m_unitsToGo == 1 || m_mode == 2) {
                units = 1;
            }
            m_phase = wrappedPhase(static_cast<std::int64_t>(m_phase) + sign * units);
            m_unitsToGo -= std::min(units, m_unitsToGo);
            syncPositionToPhase();
        }
        for (std::int32_t wiggle = 0; wiggle < m_wiggle && checkStopCondition(); ++wiggle) {
            m_phase = wrappedPhase(static_cast<std::int64_t>(m_phase) + sign);
            syncPositionToPhase();
        }
        for (std::int32_t wiggle = 0; wiggle < m_wiggle && checkStopCondition(); ++wiggle) {
            m_phase = wrappedPhase(static_cast<std::int64_t>(m_phase) - sign);
            syncPositionToPhase();
        }
    }
    if (m_doneCallback != nullptr) {
        m_doneCallback->onInterrupt();
    }
}

std::int32_t CStepperOutputPoint::phaseUnitsOfMode(std::int32_t mode)
{
    switch (mode) {
    case 0:
        return 4;
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

bool CStepperOutputPoint::executeStepList(IOPI::IInterruptCB* callback, const std::vector<std::int32_t>& list,
                                          std::int32_t mode, std::int32_t /*reserved*/, bool forward,
                                          std::int32_t repetitions, bool setPhase, std::int32_t phase,
                                          std::int32_t /*reserved2*/, std::int32_t /*reserved3*/)
{
    runStepList(callback, list.size(), mode, forward, repetitions, setPhase, phase);
    return true;
}

bool CStepperOutputPoint::executeStepListWithDoneCB(const std::vector<std::int32_t>& list, std::int32_t mode,
                                                    std::int32_t /*reserved*/, bool forward, std::int32_t repetitions,
                                                    bool setPhase, std::int32_t phase, std::int32_t /*reserved2*/,
                                                    std::int32_t /*reserved3*/)
{
    runStepList(m_doneCallback, list.size(), mode, forward, repetitions, setPhase, phase);
    return true;
}

void CStepperOutputPoint::runStepList(IOPI::IInterruptCB* callback, std::size_t entries, std::int32_t mode,
                                      bool forward, std::int32_t repetitions, bool setPhase, std::int32_t phase)
{
    {
        const CHeldItemReports held;
        if (setPhase) {
            m_phase = wrappedPhase(phase);
            syncPositionToPhase();
        }
        const std::int32_t units = phaseUnitsOfMode(mode) * (forward ? 1 : -1);
        for (std::int32_t repetition = 0; repetition < repetitions; ++repetition) {
            for (std::size_t entry = 0; entry < entries; ++entry) {
                m_phase = wrappedPhase(static_cast<std::int64_t>(m_phase) + units);
                syncPositionToPhase();
            }
        }
    }
    if (callback != nullptr) {
        callback->onInterrupt();
    }
}

void CStepperOutputPoint::syncPositionToPhase()
{
    const double unitsPerPosition = kPhaseUnits * m_reduction;
    const double scaled = std::floor(unitsPerPosition * getInputValue() + 0.5);
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1e15) {
        return;
    }
    const auto u = static_cast<std::int64_t>(scaled);
    const std::int32_t implied = wrappedPhase(static_cast<std::int64_t>(m_synchStep) + u);
    std::int64_t d = static_cast<std::int64_t>(m_phase) - implied;
    if (d > kPhaseUnits / 2) {
        d -= kPhaseUnits;
    }
    if (d < -kPhaseUnits / 2) {
        d += kPhaseUnits;
    }
    double position = static_cast<double>(u + d) / unitsPerPosition;
    if (position > m_maxValue || position < m_minValue) {
        const std::int64_t other = d > 0 ? u + d - kPhaseUnits : u + d + kPhaseUnits;
        position = static_cast<double>(other) / unitsPerPosition;
        if (position > m_maxValue || position < m_minValue) {
            // The range leaves no room for this phase: the position is kept
            // within the range and the configuration is reported.
            TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                        "StepperOutputPoint '" + m_point.PointId + "': no position of phase " +
                            std::to_string(m_phase) + " within MinValue ... MaxValue");
            position = std::clamp(position, m_minValue, m_maxValue);
        }
    }
    pushPosition(position);
}

// -- timing records -------------------------------------------------------------

void CStepperOutputPoint::addTimingRecord(const CTiming& timing)
{
    CTimingRecord record;
    const auto convert = [](const std::vector<std::uint32_t>& times, std::vector<std::uint16_t>& ticks,
                            std::int64_t& sumUs) {
        const std::size_t count = std::min(times.size(), kMaxTimingSteps);
        VXK_CHECK(times.size() <= kMaxTimingSteps, kCStepperOutputPointSource, 1);
        for (std::size_t index = 0; index < count; ++index) {
            ticks.push_back(static_cast<std::uint16_t>(std::trunc(times[index] / kTickNs)));
            sumUs += times[index] / 1000U;
        }
    };
    convert(timing.acceleration, record.accelerationTicks, record.accelerationSumUs);
    convert(timing.deceleration, record.decelerationTicks, record.decelerationSumUs);
    record.periodTicks = static_cast<std::uint16_t>(std::trunc(timing.periodNs / kTickNs));
    record.periodUs = static_cast<std::int32_t>(timing.periodNs / 1000U);
    record.stepCount =
        static_cast<std::uint16_t>(record.accelerationTicks.size() + record.decelerationTicks.size() + 1);

    const CTimingRecord* previous = nullptr;
    bool previousPending = false;
    if (!m_pending.empty()) {
        previous = &m_pending.back();
        previousPending = true;
    } else if (m_current) {
        previous = &*m_current;
    }
    const std::int64_t p = previous != nullptr ? previous->stepCount : 0;
    while (m_startTimes.size() < record.stepCount) {
        const auto length = static_cast<std::int64_t>(m_startTimes.size());
        std::int64_t next = 0;
        if (previous != nullptr && previousPending) {
            next = (length - (p - 1)) * previous->periodUs + previous->decelerationSumUs + previous->accelerationSumUs;
        } else if (previous != nullptr) {
            next = length * previous->periodUs;
        }
        if (!m_startTimes.empty()) {
            next = std::max<std::int64_t>(next, m_startTimes.back());
        }
        m_startTimes.push_back(clampedTime(next));
    }

    if (m_startTimes.empty()) {
        m_startTimes.push_back(0);
    }
    const std::uint32_t last = m_startTimes.back();
    for (std::size_t j = record.stepCount; m_startTimes.size() < kMaxStartTimes; ++j) {
        const std::int64_t s = (static_cast<std::int64_t>(j) - (record.stepCount - 1)) * record.periodUs +
                               record.decelerationSumUs + record.accelerationSumUs;
        if (j < m_startTimes.size()) {
            if (m_startTimes[j] > last) {
                m_startTimes[j] = clampedTime(s);
            }
            continue;
        }
        if (s > last) {
            break;
        }
        m_startTimes.push_back(last);
    }

    if (!record.accelerationTicks.empty()) {
        m_pending.push_back(std::move(record));
    } else {
        m_periodUs = static_cast<std::int32_t>(std::trunc(record.periodTicks * kTickNs / 1000.0));
        m_halfPeriodUs = m_periodUs / 2;
        m_periodTicks = record.periodTicks;
        m_halfPeriodTicks = static_cast<std::uint16_t>(record.periodTicks / 2);
        m_current = std::move(record);
    }
}

std::uint32_t CStepperOutputPoint::getStepStartTime(std::size_t index)
{
    if (!VXK_CHECK(!m_startTimes.empty(), kCStepperOutputPointSource, 2)) {
        return 0;
    }
    if (index < m_startTimes.size()) {
        return m_startTimes[index];
    }
    const CTimingRecord* record = !m_pending.empty() ? &m_pending.back() : (m_current ? &*m_current : nullptr);
    if (!VXK_CHECK(record != nullptr, kCStepperOutputPointSource, 3)) {
        return m_startTimes.back();
    }
    const auto beyond = static_cast<std::int64_t>(index + 1 - m_startTimes.size());
    return clampedTime(m_startTimes.back() + beyond * record->periodUs);
}

std::optional<std::uint32_t> CStepperOutputPoint::getStepTime(std::uint16_t halfStepIndex, std::int32_t kind,
                                                              std::int32_t /*reserved*/, std::uint16_t offset)
{
    if (!VXK_CHECK(kind == 1, kCStepperOutputPointSource, 4)) {
        return std::nullopt;
    }
    return clampedTime(static_cast<std::int64_t>(getStepStartTime(halfStepIndex / 2U)) +
                       (static_cast<std::int64_t>(offset) + 2) * m_halfPeriodUs);
}

}  // namespace PFE
