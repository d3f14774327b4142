/*
 * Calibrates the thread tension point by point, correcting the stepper position until the averaged
 * measurement settles at the point's desired value. Handlers turn messages, readings and timer
 * ticks into events for the state machine. In a run the readings fill the filter, `controlStep`
 * turns their average into a new position and `moveStepper` requests it; the stepper's answer then
 * leads to another control step or to the stored result. `m_active` and `m_running` gate the
 * handlers, and a point must be selected before `controlStep` can work.
 */
#include "TTANG1/CRegulation.h"

#include "TTANG1/CCalibrationPoint.h"
#include "TTANG1/CCalibrationPointCollection.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>

namespace TTANG1 {

namespace {

constexpr const char* kCRegulationSource = "CRegulation";

// The text is already built when the level is checked here, so costly texts need their own check
// before formatting, as in `controlStep`.
void traceAt(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::TTANG1, level)) {
        TCSI::trace(TCSI::Channel::TTANG1, level, TCSI::kDefault, text);
    }
}

std::string formatNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

PARI::CParameterRef makeLong(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// A double truncated toward zero into 32 bits; beyond them the nearest end.
std::int32_t truncateSteps(double value)
{
    // Only NaN differs from itself. It becomes 0, because converting NaN or an out-of-range double
    // to an integer is undefined; 12.9 gives 12 and -12.9 gives -12.
    if (!(value == value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return 2147483647;
    }
    if (value <= -2147483648.0) {
        return -2147483647 - 1;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

// The defaults must be set before `start`: the machine begins in `m_inactive`, and entering
// `m_runningState` leads to `m_burnIn` first.
CRegulation::CRegulation(OMThread* thread, bool start)
    : OMReactive(thread),
      m_inactive(*this, getRootState()),
      m_runningState(*this, getRootState()),
      m_burnIn(*this, m_runningState),
      m_waitTTAAnswer(*this, m_runningState),
      m_readCurrentValues(*this, m_runningState),
      m_ended(*this, getRootState()),
      m_final(*this, getRootState())
{
    getRootState().setDefault(m_inactive);
    m_runningState.setDefault(m_burnIn);
    if (start) {
        this->start();
    }
}

CRegulation::~CRegulation()
{
    // A started machine gets its terminate event while the members still exist; afterwards the
    // timer and the dispatching are stopped so that no further message reaches the dying object.
    if (isBehaviorStarted() && !isBehaviorEnded()) {
        take(toTerminate_CRegulation_Event);
    }
    m_running = false;
    stopTimer();
    stopDispatching();
}

// The units differ: `StableCounter` counts control steps, `StableTimeoutCounter` timer ticks and
// `AverageFilterLength` readings.
void CRegulation::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Timer", m_timer));
    context.streamComplexAttribute(SERI::CComplexAttribute("KpLines", m_kpLines));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("StableCounter", m_stableCounter));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("StableTimeoutCounter", m_stableTimeoutCounter));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("AverageFilterLength", m_averageFilterLength));
}

bool CRegulation::start()
{
    broadcastResult(kResultNone);
    return startBehavior();
}

void CRegulation::createMeasurementFilter()
{
    // Made once and then kept, so a length configured later does not resize it. Until it exists,
    // readings are not collected and `controlStep` returns at once.
    if (m_filter == nullptr) {
        // A length below 1 from the configuration would never fill.
        m_filter = std::make_unique<CRingBuffer<double>>(
            static_cast<std::size_t>(m_averageFilterLength > 0 ? m_averageFilterLength : 1));
    }
}

void CRegulation::activate()
{
    // The published average is -1 from here until a control step replaces it with a measured one.
    m_active = true;
    broadcastResult(kResultNone);
    setAverage(-1.0);
}

void CRegulation::stop()
{
    // Leaving the procedure during a run must not store a half-regulated
    // position as the calibration: it ends as interrupted.
    if (isIn(m_runningState)) {
        take(toUserInterrupted_CRegulation_Event);
    }
    m_running = false;
    stopTimer();
}

void CRegulation::leaveSubmode()
{
    take(toSrcThreadTensionSubmodeLeft_CRegulation_Event);
}

void CRegulation::onMeasuredValue(double grams)
{
    if (!m_active || !m_running) {
        return;
    }
    // While the stepper is being moved `m_measuring` is false, so those readings stay out of the
    // average. They still count below as a sign that the sensor is talking.
    if (m_measuring && m_filter != nullptr) {
        m_lastMeasurement = grams;
        m_filter->add(grams);
        if (m_filter->size() >= m_filter->capacity()) {
            take(toMeasureFinished_CRegulation_Event);
        }
    }
    m_valueReceived = true;
}

void CRegulation::onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message)
{
    // Command 0 starts the burn-in, and not during a run. The command 2 that this class sends at
    // the end of a run does not match.
    if (m_active && !m_running && message.getCommand() == 0) {
        take(toBurnIn_CRegulation_Event);
    }
}

void CRegulation::onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message)
{
    // This class sends responses 1 and 4 itself, which would read here as a start or an
    // interruption. The cast picks the sender base of this message type, so that the comparison is
    // made with the right address.
    const MSGI::IMsgSender* own = static_cast<const SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender*>(this);
    if (!m_active || message.getSender() == own) {
        return;
    }
    if (message.getResponse() == 4) {
        take(toUserInterrupted_CRegulation_Event);
    } else if (message.getResponse() == 1) {
        take(toStart_CRegulation_Event);
    }
}

void CRegulation::onMsgTTAStepperStateChanged(const TTAI::CMsgTTAStepperStateChanged& /*message*/)
{
    // The end of a run also moves the stepper, to 0; `finishRun` has cleared `m_running` by then,
    // so the answer to that move is ignored.
    if (!m_running) {
        return;
    }
    // `m_stableCount` works as a flag: `selectPoint` sets it to 0 and `controlStep` raises it to
    // the full `m_stableCounter` in one go.
    if (m_stableCount < m_stableCounter) {
        take(toControl_CRegulation_Event);
    } else {
        // Must come before the event for the next point, because `selectPoint` replaces `m_point`
        // and clears `m_previousSteps`.
        storePointResult();
        m_pointDone = true;
        const std::size_t count = m_points != nullptr ? m_points->getCount() : 0;
        // With three points, index 1 gives 2 < 3 and loads the next one; index 2 gives 3 and ends
        // the run.
        if (m_pointIndex + 1 < count) {
            take(toLoadNextCalibrationPoint_CRegulation_Event);
        } else {
            take(toEnd_CRegulation_Event);
        }
    }
    m_measuring = true;
}

void CRegulation::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    if (!m_running) {
        return;
    }
    // One reading since the last tick is enough to restart the count; the timeout needs
    // `kCommunicationTicks` silent ticks in a row. The return keeps one tick from raising both
    // timeouts.
    if (m_valueReceived) {
        m_valueReceived = false;
        m_communicationTicks = 0;
    } else if (++m_communicationTicks >= kCommunicationTicks) {
        take(toCommunicationTimeout_CRegulation_Event);
        return;
    }
    // The limit applies to each point, not to the whole run. With a `StableTimeoutCounter` of 30,
    // the 30th tick of a run without a finished point takes the timeout.
    if (m_pointDone) {
        m_pointDone = false;
        m_controlTicks = 0;
    } else {
        ++m_controlTicks;
    }
    if (m_controlTicks >= m_stableTimeoutCounter) {
        take(toControlTimeout_CRegulation_Event);
    }
}

// The first matching segment wins, which settles an error lying on the shared end of two. With
// offset 0.5 and slope 0.01, an error of 20 gives 0.7. An error outside all segments uses the
// formula of the last one in the list, whichever range that covers. Without segments the gain is 0
// and the output stays where it was.
double CRegulation::findKp(double absError) const
{
    if (!VXK_CHECK(m_kpLines.getCount() > 0, kCRegulationSource, 2)) {
        return 0.0;
    }
    for (std::size_t index = 0; index < m_kpLines.getCount(); ++index) {
        const CKpLine* line = m_kpLines.getLine(index);
        if (line->contains(absError)) {
            return line->getKp(absError);
        }
    }
    const double kp = m_kpLines.getLine(m_kpLines.getCount() - 1)->getKp(absError);
    traceAt(TCSI::kWarning,
            "CRegulation abs(aE): " + formatNumber(absError) + " is not in range! Guessed Kp: " + formatNumber(kp));
    return kp;
}

void CRegulation::beginBurnIn()
{
    // Burn-in uses the last point of the collection. The test for zero keeps `count - 1` from
    // wrapping around when there are no points.
    const std::size_t count = m_points != nullptr ? m_points->getCount() : 0;
    selectPoint(count > 0 ? count - 1 : 0);
    sendMsgTTAStepperMoveToPosition(m_point != nullptr ? m_point->getDefaultSteps() : 0);
    sendMsgSRCTestResponse(1);
}

void CRegulation::beginRun()
{
    if (m_active) {
        VXK_CHECK(m_points != nullptr, kCRegulationSource, 3);
        traceAt(TCSI::kInfo, "CRegulation myScale: " + formatNumber(kScale));
        // Set before the stepper is moved below, since `onMsgTTAStepperStateChanged` would
        // otherwise drop the answer and the control would not begin.
        m_running = true;
        if (m_stableBuffer == nullptr) {
            m_stableBuffer = std::make_unique<CRingBuffer<std::int32_t>>(
                static_cast<std::size_t>(m_stableCounter > 0 ? m_stableCounter : 0));
        }
        m_stableBuffer->clear();
        // A full timer table leaves the run without supervision: say so.
        if (!startTimerPeriodic(kTickMs)) {
            TCSI::trace(TCSI::Channel::TTANG1, TCSI::kError, TCSI::kDefault,
                        "CRegulation: no timer for the supervision of the calibration");
        }
        m_communicationTicks = 0;
        m_controlTicks = 0;
        m_valueReceived = false;
        m_pointDone = false;
    }
    selectPoint(0);
    startAtDefault();
}

void CRegulation::loadNextPoint()
{
    // `selectPoint` goes first: it clears the integrator that `startAtDefault` then loads.
    selectPoint(m_pointIndex + 1);
    startAtDefault();
}

void CRegulation::controlStep()
{
    if (m_point == nullptr || m_filter == nullptr) {
        return;
    }
    const std::vector<double> values = m_filter->drain();
    m_average = values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    // A positive error means too little tension and, with a positive gain, raises the output.
    const double error = m_point->getPoint() - m_average;
    m_kp = findKp(std::fabs(error));
    // The integrator holds the last output, so each step adds gain times error to it: with gain
    // 0.5, error 4 and integrator 10 the output is 12, and the next step continues from 12. At
    // zero error the position is held.
    m_output = m_kp * error + m_integrator;
    m_integrator = m_output;
    std::int32_t newSteps = truncateSteps(m_output * kScale);
    bool limited = false;
    const std::int32_t stepsMax = m_point->getStepsMax();
    // At a limit the integrator is set back to the value of that limit. Otherwise it would keep
    // growing, and an error of opposite sign would first have to work off the excess.
    if (newSteps > stepsMax) {
        newSteps = stepsMax;
        m_integrator = stepsMax / kScale;
        limited = true;
    }
    const std::int32_t stepsMin = m_point->getStepsMin();
    if (newSteps < stepsMin) {
        newSteps = stepsMin;
        m_integrator = stepsMin / kScale;
        limited = true;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::TTANG1, TCSI::kInfo)) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "CRegulation myKp : %3.3f myOut: %3.3f myAverageValue: %3.3f e: %3.3f mySteps: %d", m_kp,
                      m_output, m_average, error, static_cast<int>(m_steps));
        TCSI::trace(TCSI::Channel::TTANG1, TCSI::kInfo, TCSI::kDefault, text);
    }
    // The buffer holds consecutive accepted steps; one rejected or limited step empties it. With a
    // `StableCounter` of 3, two accepted steps, a rejected one and three accepted ones reach the
    // goal at the sixth.
    if (m_stableBuffer != nullptr) {
        if (!limited && std::fabs(error / kScale) <= m_point->getStepsAbsTollerance()) {
            m_stableBuffer->add(m_steps);
        } else {
            m_stableBuffer->clear();
        }
        if (m_stableCounter <= 0 || m_stableBuffer->size() >= static_cast<std::size_t>(m_stableCounter)) {
            std::string text = "TTACalibration steps stable buffer values: ";
            bool first = true;
            for (const std::int32_t steps : m_stableBuffer->values()) {
                text += (first ? "" : ", ") + std::to_string(steps);
                first = false;
            }
            traceAt(TCSI::kInfo, text);
            m_stableCount = m_stableCounter;
        }
    }
    // The average belongs to the old `m_steps`, so that position is kept for `storePointResult`.
    // If 500 was measured and 505 computed, 500 is the result.
    m_previousSteps = m_steps;
    m_steps = newSteps;
    appendHistory(m_deviations, error, kDeviationHistoryId);
    // This entry is the new position, whereas the deviation and average of the same step were
    // measured at the previous one.
    appendHistory(m_stepHistory, m_steps, kStepsHistoryId);
    appendHistory(m_desired, m_point->getPoint(), kDesiredHistoryId);
    appendHistory(m_averages, m_average, kAverageHistoryId);
    setAverage(m_average);
}

void CRegulation::moveStepper()
{
    // Cleared before the request, so that no reading taken during the movement enters the filter.
    m_measuring = false;
    sendMsgTTAStepperMoveToPosition(m_steps);
}

void CRegulation::endSuccessfully()
{
    // The point results were already sent by `storePointResult`, so the save request can cover
    // them all.
    sendMsgPARSaveParameterSettings();
    finishRun();
    sendMsgSRCTestCommand(2);
    sendMsgSRCTestResponse(3);
    sendMsgTTAStepperMoveToPosition(0);
    broadcastResult(kResultPassed);
    sendMsgAODStartPlayingWaveFile(kEndSound, 1);
}

void CRegulation::endFailed(const char* text, std::int32_t code)
{
    // Ends the run before the stepper is sent to 0, as on success, but requests no saving. Results
    // of points finished earlier have already been sent as parameter changes and are not taken
    // back.
    finishRun();
    sendMsgSRCTestCommand(2);
    sendMsgSRCTestResponse(4);
    sendMsgTTAStepperMoveToPosition(0);
    TCSI::trace(TCSI::Channel::TTANG1, TCSI::kError, TCSI::kDefault, text);
    broadcastResult(code);
    sendMsgAODStartPlayingWaveFile(kEndSound, 1);
}

void CRegulation::noteIgnored(const char* text, std::int32_t level)
{
    traceAt(level, text);
}

bool CRegulation::take(OMEventId id)
{
    // The event lives on the stack, so it is handled before this returns, and callers continue
    // with the state already changed.
    OMEvent event(id);
    return takeTrigger(event);
}

void CRegulation::selectPoint(std::size_t index)
{
    const CCalibrationPoint* point = m_points != nullptr ? m_points->getPoint(index) : nullptr;
    VXK_CHECK(point != nullptr, kCRegulationSource, 4);
    m_pointIndex = index;
    // An index beyond the end leaves `m_point` null; the methods that use it test for that.
    m_point = point;
    m_integrator = 0.0;
    m_previousSteps = 0;
    m_stableCount = 0;
    if (m_stableBuffer != nullptr) {
        m_stableBuffer->clear();
    }
    if (m_point != nullptr) {
        traceAt(TCSI::kInfo, "CRegulation desired value [gr]: " + formatNumber(m_point->getPoint()));
    }
}

void CRegulation::startAtDefault()
{
    const std::int32_t steps = m_point != nullptr ? m_point->getDefaultSteps() : 0;
    // Preloads the integrator so that the first control step corrects from the default position
    // instead of from 0.
    m_integrator = steps / kScale;
    m_steps = steps;
    sendMsgTTAStepperMoveToPosition(m_steps);
}

void CRegulation::storePointResult()
{
    if (m_point == nullptr) {
        return;
    }
    // The position at which the in-tolerance averages were measured is the
    // result; the broadcast carries the same value as the request.
    const std::int32_t stepsId = m_point->getParamStepsId();
    // A negative id means that the point has no parameter for this value; steps and grams are
    // decided separately.
    if (stepsId >= 0) {
        sendMsgPARChangeParameter(stepsId, m_previousSteps);
        sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(
            static_cast<std::uint16_t>(stepsId), new PARI::CVariant(m_previousSteps),
            new PARI::CVariant(m_point->getStepsMin()), new PARI::CVariant(m_point->getStepsMax()))));
    }
    const std::int32_t gramId = m_point->getParamGramId();
    if (gramId >= 0) {
        const auto average = static_cast<float>(m_average);
        sendMsgPARChangeParameter(gramId, average);
        sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(gramId), new PARI::CVariant(average),
                                                     new PARI::CVariant(0.0F), new PARI::CVariant(1000.0F))));
    }
}

void CRegulation::appendHistory(std::vector<double>& history, double value, std::int32_t id)
{
    history.push_back(value);
    // Trimming leaves one less than the limit: with a limit of 100, the 101st value leaves the
    // newest 99, itself included. The whole vector is broadcast after each value.
    if (history.size() > kHistoryLimit) {
        history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(kHistoryLimit - 1));
    }
    sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(id), new PARI::CVariant(PARI::CVariant::DoubleVector(history)))));
}

void CRegulation::broadcastResult(std::int32_t code)
{
    // The result is broadcast without a change request, unlike the average in `setAverage`.
    sendMsgPARParameterChanged(makeLong(kResultId, code));
}

void CRegulation::setAverage(double average)
{
    const auto value = static_cast<float>(average);
    sendMsgPARChangeParameter(kAverageId, value);
    sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(kAverageId), new PARI::CVariant(value))));
}

void CRegulation::finishRun()
{
    // With both flags cleared, readings, ticks and stepper answers have no more effect, even if
    // one arrives after the timer is stopped.
    m_running = false;
    m_measuring = false;
    stopTimer();
}

}  // namespace TTANG1
