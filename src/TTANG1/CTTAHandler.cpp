/*
 * Turns requested tensions and positions into stepper moves inside the configured range.
 * readConfiguration loads the settings and takeConfiguration prepares strategies, time calculators
 * and curve; calibrate must follow, because until then moves only store their target. Tensions
 * pass through the curve to steps and on to moveTo, which may split a downward move in two, while
 * position messages use moveDirectly. The runner reports back through stepperCmdFinished and
 * stepperCmdAborted, which keep the shared position and the pending flags up to date. Two mode
 * flags take precedence over the requested tension, which stays stored meanwhile.
 */
#include "TTANG1/CTTAHandler.h"

#include "TTANG1/CDeviceUnitRange.h"
#include "TTANG1/CTension2StepperFactory.h"
#include "TTANG1/CTraceTension.h"
#include "TTANG1/ITension2StepperPosition.h"
#include "TTANG1/TensionParameters.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UHD/CStepperCmdCalibrate.h"
#include "UHD/CStepperCmdComposite.h"
#include "UHD/CStepperCmdExecutorMove.h"
#include "UHD/CStepperCmdExecutorScript.h"
#include "UHD/CStepperCmdMove.h"
#include "UHD/CStepperCmdRunner.h"
#include "UHD/CStepperCmdScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace TTANG1 {

namespace {

// The curve is asked in tenths: a tension of 3.5 is looked up as 35. Offsets and tension
// differences use the same factor.
constexpr double kCurveUnitsPerTension = 10.0;
constexpr double kTension10 = 10.0;

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::TTANG1, TCSI::kError, TCSI::kDefault, text);
}

void traceWarning(const std::string& text)
{
    TCSI::trace(TCSI::Channel::TTANG1, TCSI::kWarning, TCSI::kDefault, text);
}

// `a` + `b` kept inside 32 bits.
std::int32_t addSteps(std::int32_t a, std::int32_t b)
{
    // The sum is made in 64 bits because a signed 32-bit overflow is undefined. 2147483640 + 20
    // gives 2147483647 and does not wrap to a negative position.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A value of a message from outside as a step count; false when it is none.
bool valueToSteps(double value, std::int32_t& steps)
{
    // Fractions are cut towards zero, so 12.7 gives 12 and -12.7 gives -12. NaN and infinity are
    // refused before the cast, which would be undefined for them. The limit is symmetric, so the
    // smallest 32-bit number is refused too and callers can negate the result without overflow.
    const double truncated = std::trunc(value);
    if (!std::isfinite(truncated) ||
        std::fabs(truncated) > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    steps = static_cast<std::int32_t>(truncated);
    return true;
}

}  // namespace

CTTAHandler::CTTAHandler(OMThread* thread)
    : m_thread(thread),
      m_range(std::make_unique<CDeviceUnitRange>()),
      m_strategies(MMU::makeRc<IOPI::CStepperRampStrategyRoot>()),
      m_set(std::make_unique<PARI::CPublicParamSetPacker>(kSetName)),
      m_executor(std::make_unique<UHD::CStepperCmdExecutorMove>(kStepperName, false)),
      m_scriptExecutor(std::make_unique<UHD::CStepperCmdExecutorScript>()),
      m_runner(std::make_unique<UHD::CStepperCmdRunner>(thread))
{
    // The runner reports finished and aborted commands to this object, and the second half of a
    // downward move depends on that.
    m_runner->setCallback(this);
    m_set->addCallback(this);
    // A change of this parameter arrives in onMsgPARParameterChanged and selects the ramp strategy
    // anew.
    setListening(kParamUseDynamicTension, true);
}

CTTAHandler::~CTTAHandler()
{
    // The runner's commands refer to the executors and to the position.
    m_runner.reset();
    // The trace was built with the curve pointer, so it has to go before the curve is deleted.
    m_trace.reset();
    delete m_curve;
}

void CTTAHandler::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("StepOffsetThreadTensionAdjustment", m_stepOffsetThreadTensionAdjustment));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("DefaultNoTensionPosition", m_defaultNoTensionPosition));
    context.streamComplexAttribute(SERI::CComplexAttribute("DeviceUnitRange", *m_range));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("CalibrationSteps", m_calibrationSteps));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("StepPositionAfterCalibration", m_stepPositionAfterCalibration));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("CalibrateByScript", m_calibrateByScript));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("HysteresisOffset", m_hysteresisOffset));
    // The factory supplies the concrete curve type. The pointer stays null when there is no curve,
    // and this object deletes it, either in readCurve or in the destructor.
    context.streamComplexAttribute(
        SERI::CComplexAttribute("Tension2StepperPosition", m_curve, &CTension2StepperFactory::getInstance()));
    context.streamComplexAttribute(SERI::CComplexAttribute("StepperRampStrategies", *m_strategies));
}

bool CTTAHandler::readCurve()
{
    if (m_curve == nullptr) {
        traceError(std::string(kClassName) + ": no Tension2StepperPosition curve: no tension moves");
        return false;
    }
    // A curve that fails its check is deleted and the pointer cleared, so the null tests elsewhere
    // cover a refused curve as well as an absent one.
    if (!m_curve->checkConfiguration()) {
        delete m_curve;
        m_curve = nullptr;
        traceError(std::string(kClassName) + ": the curve is refused: no tension moves");
        return false;
    }
    return true;
}

bool CTTAHandler::findStrategies()
{
    if (!m_strategies->resolveTree(kClassName)) {
        return false;
    }
    // Static and Dynamic each fall back to Default. Dynamic may still be missing afterwards and is
    // then not selected, but a static and a Calibrate strategy are required, and Calibrate has no
    // fallback.
    m_staticStrategy = m_strategies->findByName("Static");
    if (!m_staticStrategy) {
        m_staticStrategy = m_strategies->findByName("Default");
    }
    m_dynamicStrategy = m_strategies->findByName("Dynamic");
    if (!m_dynamicStrategy) {
        m_dynamicStrategy = m_strategies->findByName("Default");
    }
    m_calibrationStrategy = m_strategies->findByName("Calibrate");
    m_currentStrategy = m_staticStrategy;
    if (!m_currentStrategy || !m_calibrationStrategy) {
        traceError(std::string(kClassName) +
                   ": the strategies \"Static\" (or \"Default\") and \"Calibrate\" are needed");
        return false;
    }
    return true;
}

bool CTTAHandler::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    const bool loaded = persistence != nullptr && persistence->loadObject(this);
    if (!loaded) {
        traceError(std::string("Configuration \"") + kClassName + "\" could not be read: the stepper does not move");
    }
    // The parameter set is loaded only after the configuration was read. takeConfiguration is
    // called in either case, because it also creates the trace.
    const bool published = loaded && m_set->loadAndPublish();
    if (loaded && !published) {
        traceError(std::string("Parameter set \"") + kSetName + "\" could not be read: the stepper does not move");
    }
    return takeConfiguration(loaded && published);
}

bool CTTAHandler::takeConfiguration(bool read)
{
    bool ok = read;
    // A negative width means Min above Max, for which clamping a position has no meaning.
    if (ok && m_range->getWidth() < 0) {
        traceError(std::string(kClassName) + ": DeviceUnitRange Min is above Max: the stepper does not move");
        ok = false;
    }
    if (ok) {
        ok = findStrategies();
    }
    bool curveOk = false;
    if (ok) {
        curveOk = readCurve();
        m_dynamicCalculator = std::make_unique<IOPI::CStepperRampTraversingTimeCalculator>();
        m_staticCalculator = std::make_unique<IOPI::CStepperRampTraversingTimeCalculator>();
        m_chosenCalculator = std::make_unique<IOPI::CStepperRampTraversingTimeCalculator>();
        // Without a dynamic strategy its calculator exists but stays uncalculated;
        // selectRampStrategy does not choose it in that case.
        if (m_dynamicStrategy) {
            m_dynamicCalculator->calculate(m_dynamicStrategy, m_range->getWidth());
        }
        m_staticCalculator->calculate(m_staticStrategy, m_range->getWidth());
        // The static calculator is set first because selectRampStrategy leaves the choice as it is
        // when the parameter cannot be read.
        m_currentCalculator = m_staticCalculator.get();
        selectRampStrategy();
        // Set even when the curve was refused: moves to a position need no curve. The result is
        // still false then, since tensions cannot be reached.
        m_configured = true;
        // The position is sent as null, because it is not known before a calibration; the range is
        // already valid.
        sendMsgTTAStepperStateChanged(PARI::CNullableValue<std::int32_t>(), m_range->getMin(), m_range->getMax(),
                                      m_tensionState);
    }
    // Built last, since readCurve may have deleted the curve and the trace must get the pointer as
    // it is now.
    m_trace = std::make_unique<CTraceTension>(m_curve, *m_range);
    return ok && curveOk;
}

void CTTAHandler::selectRampStrategy()
{
    bool useDynamic = false;
    // An unreadable parameter keeps the present strategy. Strategy and calculator are switched
    // together below, so that the traversing times belong to the ramp in use.
    if (!readParameter(kParamUseDynamicTension, useDynamic)) {
        return;
    }
    if (useDynamic && m_dynamicStrategy) {
        m_currentStrategy = m_dynamicStrategy;
        m_currentCalculator = m_dynamicCalculator.get();
    } else if (!useDynamic && m_staticStrategy) {
        m_currentStrategy = m_staticStrategy;
        m_currentCalculator = m_staticCalculator.get();
    }
}

double CTTAHandler::getMinTension() const
{
    double minTension = 0.0;
    // An unset minimum counts as 0, so negative tensions are still raised to 0.
    return readParameter(kParamMinTension, minTension) ? minTension : 0.0;
}

bool CTTAHandler::curvePosition(double curveTension, std::int32_t& steps, const char* what)
{
    if (m_curve != nullptr && m_curve->prepare() && m_curve->getSteps(curveTension, steps)) {
        return true;
    }
    std::ostringstream text;
    // The value is divided again so that the text shows the tension in the caller's unit.
    text << kClassName << ": " << what << ": the curve gives no position for " << curveTension / kCurveUnitsPerTension
         << ", nothing moves";
    traceError(text.str());
    return false;
}

void CTTAHandler::publishState()
{
    sendMsgTTAStepperStateChanged(PARI::CNullableValue<std::int32_t>(m_currentPosition), m_range->getMin(),
                                  m_range->getMax(), m_tensionState);
}

void CTTAHandler::issueMove(std::int32_t target)
{
    m_runner->runCommand(
        new UHD::CStepperCmdMove(nullptr, m_executor.get(), m_currentStrategy, target, &m_currentPosition));
}

// Stores the target even before calibration, when it returns false, so that calibrate can drive
// there later. With `approachFromBelow` a downward move first goes below the target and then comes
// up to it, so the target is reached in the upward direction.
bool CTTAHandler::moveTo(std::int32_t target, bool approachFromBelow)
{
    m_targetPosition = target;
    if (!m_calibrated) {
        return false;
    }
    m_range->clamp(m_targetPosition);
    if (m_targetPosition < m_currentPosition && approachFromBelow) {
        // From 500 to 300 with a HysteresisOffset of 20 the first stop is 280, and
        // stepperCmdFinished then moves up to 300. With a range Min of 290 the first stop is 290.
        std::int32_t firstStop = addSteps(m_targetPosition, -m_hysteresisOffset);
        m_range->clamp(firstStop);
        m_approachPending = true;
        m_moving = true;
        issueMove(firstStop);
    } else if (m_targetPosition == m_currentPosition) {
        // No command runs in this case, so no finished callback would report the state; it is
        // published here.
        publishState();
    } else {
        m_approachPending = false;
        m_moving = true;
        issueMove(m_targetPosition);
    }
    return true;
}

// Goes to the target in one move, without the approach from below. Unlike moveTo it also publishes
// the state when the stepper is not calibrated yet.
void CTTAHandler::moveDirectly(std::int32_t target)
{
    m_targetPosition = target;
    m_range->clamp(m_targetPosition);
    if (m_targetPosition == m_currentPosition || !m_calibrated) {
        publishState();
        return;
    }
    issueMove(m_targetPosition);
}

bool CTTAHandler::moveToTension(double tension, double offset)
{
    std::int32_t position = 0;
    if (!curvePosition(tension * kCurveUnitsPerTension, position, "tension")) {
        return false;
    }
    std::int32_t offsetSteps = 0;
    // When the curve gives no offset, the last valid m_offsetSteps stays in use. Position 400 with
    // an offset of -15 steps gives the target 385.
    if (m_curve->getOffsetSteps(offset * kCurveUnitsPerTension, offsetSteps)) {
        m_offsetSteps = offsetSteps;
    }
    moveTo(addSteps(position, m_offsetSteps), m_hysteresisOffset != 0);
    return true;
}

// Moves to the position the present mode asks for: no tension first, then tension 10, then the
// stored request raised to the minimum. All three need a usable curve here, even the fixed
// no-tension position.
bool CTTAHandler::applyTension()
{
    if (!m_configured) {
        return false;
    }
    const double tension = std::max(m_requestedTension, getMinTension());
    if (m_curve == nullptr || !m_curve->prepare()) {
        return false;
    }
    if (m_noTensionMode) {
        moveTo(m_defaultNoTensionPosition, false);
    } else if (m_tension10Mode) {
        std::int32_t position = 0;
        if (!curvePosition(kTension10, position, "tension 10")) {
            return false;
        }
        moveTo(position, false);
    } else if (!moveToTension(tension, m_dynamicOffset)) {
        return false;
    }
    return true;
}

bool CTTAHandler::setTension(double tension, double offset)
{
    // Read before applyTension, which may itself start a move and set the flag.
    const bool wasMoving = m_moving;
    m_requestedTension = tension;
    m_dynamicOffset = offset;
    // True only when the request was applied and no move was under way at the call. The request is
    // stored in either case, also while a mode overrides it.
    return applyTension() && !wasMoving;
}

std::int32_t CTTAHandler::getTraversingTimeForTension(double tensionDifference)
{
    std::int32_t steps = 0;
    if (m_curve == nullptr || m_currentCalculator == nullptr ||
        !m_curve->getNormOffsetSteps(tensionDifference * kCurveUnitsPerTension, steps)) {
        return 0;
    }
    // std::clamp is undefined when its lower limit is above the upper one; the inner std::max
    // rules that out.
    steps = std::clamp(steps, m_range->getMin(), std::max(m_range->getMin(), m_range->getMax()));
    return m_currentCalculator->getTraversingTime(steps);
}

void CTTAHandler::calibrate()
{
    if (!m_configured) {
        traceError(std::string(kClassName) + ": not configured: the stepper is not calibrated");
        return;
    }
    // Earlier commands are dropped first, because the position they count on is redefined by the
    // next line.
    m_runner->abortAll();
    // Set before the commands are built: the script variant uses this value as the target of its
    // first move.
    m_currentPosition = m_stepPositionAfterCalibration;
    m_range->clamp(m_targetPosition);
    UHDI::IStepperCmd* first = nullptr;
    UHDI::IStepperCmd* second = nullptr;
    if (!m_calibrateByScript) {
        first = new UHD::CStepperCmdCalibrate(nullptr, m_executor.get(), m_calibrationStrategy,
                                              m_stepPositionAfterCalibration, m_calibrationSteps, &m_currentPosition);
        // After the reference run the stepper goes to the stored target, which may come from a
        // request made before the calibration.
        second = new UHD::CStepperCmdMove(nullptr, m_executor.get(), m_currentStrategy, m_targetPosition,
                                          &m_currentPosition);
    } else {
        first = new UHD::CStepperCmdMove(nullptr, m_executor.get(), m_calibrationStrategy, m_currentPosition,
                                         &m_currentPosition);
        second = new UHD::CStepperCmdScript(nullptr, m_scriptExecutor.get(), kCalibrationScript, &m_currentPosition);
    }
    m_runner->runCommand(new UHD::CStepperCmdComposite(nullptr, first, second, m_thread));
    // From here on moveTo and moveDirectly issue commands. The flag is set when the calibration is
    // handed to the runner, not when it is finished.
    m_calibrated = true;
}

void CTTAHandler::doCalibrate(SYMI::CTokenRef token)
{
    if (!m_configured) {
        traceError(std::string(kClassName) + ": not configured: the calibration step ends without calibrating");
        return;
    }
    m_pendingToken = token;
    calibrate();
}

void CTTAHandler::stepperCmdFinished(UHDI::IStepperCmd* cmd)
{
    m_pendingToken.reset();
    // The command's target counts as the position reached. It has to be taken over before the
    // state is published and before moveTo compares it with the next target.
    m_currentPosition = cmd->getTargetPosition();
    m_moving = false;
    publishState();
    // In both modes the position is fixed by the mode, so neither a second half nor the curve
    // check follows.
    if (m_noTensionMode || m_tension10Mode) {
        return;
    }
    if (m_approachPending) {
        // The second half of a downward move: up to the target.
        m_approachPending = false;
        moveTo(m_targetPosition, false);
        return;
    }
    double tension = 0.0;
    // The offset added by moveToTension is taken off again before the curve is asked: position 385
    // with an offset of -15 is checked as 400. The tension itself is not used further.
    if (m_curve != nullptr && m_curve->prepare() &&
        !m_curve->getTension(addSteps(m_currentPosition, -m_offsetSteps), tension)) {
        traceError(std::string(kClassName) + ": the curve gives no tension for position " +
                   std::to_string(m_currentPosition));
    }
}

void CTTAHandler::stepperCmdAborted(UHDI::IStepperCmd* /*cmd*/)
{
    m_moving = false;
    // Without this the next finished command would start the second half of a move that no longer
    // exists.
    m_approachPending = false;
    if (m_pendingToken) {
        m_pendingToken.fail();
        m_pendingToken.reset();
    }
}

void CTTAHandler::onMsgTTAStepperMoveToPosition(const TTAI::CMsgTTAStepperMoveToPosition& message)
{
    // A new position order replaces the second half of an earlier downward move.
    m_approachPending = false;
    moveDirectly(message.getPositionSteps());
}

void CTTAHandler::onMsgTTAStepperMoveToTension(const TTAI::CMsgTTAStepperMoveToTension& message)
{
    m_approachPending = false;
    std::int32_t position = 0;
    if (!curvePosition(message.getThreadTension() * kCurveUnitsPerTension, position, "CMsgTTAStepperMoveToTension")) {
        return;
    }
    moveDirectly(position);
}

void CTTAHandler::onMsgTTAStepperMoveToRegulatorPosition(const TTAI::CMsgTTAStepperMoveToRegulatorPosition& /*message*/)
{
    std::int32_t position = m_regulatorPosition;
    // The configured minimum takes precedence over the position from the TTARegulatorPosition
    // value. The fallback is assigned again so that it does not depend on what a failed read left
    // behind.
    if (!readParameter(kParamRangeMin, position)) {
        traceWarning("Parameter SRC_TTA_DEVICE_UNIT_RANGE_MIN is not set!");
        position = m_regulatorPosition;
    }
    moveDirectly(position);
}

void CTTAHandler::onMsgTTASetTension(const TTAI::CMsgTTASetTension& message)
{
    const std::int32_t mode = message.getThreadTension();
    // Checked before anything is changed, so a refused mode leaves the state, the flags and a
    // running approach as they were.
    if (mode != TTAI::CMsgTTAStepperStateChanged::kFollowTension &&
        mode != TTAI::CMsgTTAStepperStateChanged::kNoTension && mode != TTAI::CMsgTTAStepperStateChanged::kTension10) {
        traceError(std::string(kClassName) + ": CMsgTTASetTension " + std::to_string(mode) +
                   " refused: only -1, 0 and 10 are tension modes");
        return;
    }
    m_approachPending = false;
    m_tensionState = mode;
    // The flags exclude each other and are set before the move, because applyTension and
    // stepperCmdFinished decide by them. Following again uses the tension stored last, including
    // one that arrived during another mode.
    if (mode == TTAI::CMsgTTAStepperStateChanged::kFollowTension) {
        m_noTensionMode = false;
        m_tension10Mode = false;
        applyTension();
    } else if (mode == TTAI::CMsgTTAStepperStateChanged::kNoTension) {
        m_tension10Mode = false;
        m_noTensionMode = true;
        moveTo(m_defaultNoTensionPosition, false);
    } else {
        m_noTensionMode = false;
        m_tension10Mode = true;
        std::int32_t position = 0;
        if (curvePosition(kTension10, position, "CMsgTTASetTension 10")) {
            moveTo(position, false);
        }
    }
}

void CTTAHandler::onMsgTTASetNoTension(const TTAI::CMsgTTASetNoTension& /*message*/)
{
    m_tension10Mode = false;
    m_approachPending = false;
    m_noTensionMode = true;
    m_tensionState = TTAI::CMsgTTAStepperStateChanged::kTension10;
    // The fixed position is approached directly, without the hysteresis stop.
    moveTo(m_defaultNoTensionPosition, false);
}

void CTTAHandler::onMsgTTAResetNoTension(const TTAI::CMsgTTAResetNoTension& /*message*/)
{
    // Leaves the tension 10 mode as well, so applyTension goes back to the stored request.
    m_tension10Mode = false;
    m_noTensionMode = false;
    m_approachPending = false;
    m_tensionState = TTAI::CMsgTTAStepperStateChanged::kFollowTension;
    applyTension();
}

void CTTAHandler::onMsgTTAStepperCalibrate(const TTAI::CMsgTTAStepperCalibrate& /*message*/)
{
    calibrate();
}

void CTTAHandler::onMsgTTAStepperStrategy(const TTAI::CMsgTTAStepperStrategy& message)
{
    if (!m_configured) {
        return;
    }
    IOPI::IStepperRampStrategy::Ptr strategy = m_strategies->findByName(message.getStrategy());
    if (strategy) {
        m_currentStrategy = strategy;
        // A chosen strategy has a calculator of its own, so the static and dynamic results stay
        // valid for a later switch back.
        m_chosenCalculator->calculate(strategy, m_range->getWidth());
        m_currentCalculator = m_chosenCalculator.get();
    } else {
        // An unknown name returns to the strategy the parameter selects. A later parameter change
        // likewise replaces a strategy chosen by name.
        selectRampStrategy();
    }
}

void CTTAHandler::onMsgValue(const MSGI::CMsgValue& message)
{
    const std::string& name = message.getValueName();
    if (name != "TTACalibrationOverrun" && name != "TTARegulatorPosition") {
        return;
    }
    std::int32_t steps = 0;
    if (!valueToSteps(message.getValue(), steps)) {
        traceError(std::string(kClassName) + ": " + name + " is no step count");
        return;
    }
    if (name == "TTACalibrationOverrun") {
        // The value counts downwards from the calibrated position: with
        // StepPositionAfterCalibration 100, an overrun of 12.7 is cut to 12 and gives 88. Only the
        // known position changes here; no move is issued.
        m_currentPosition = addSteps(m_stepPositionAfterCalibration, -steps);
    } else {
        m_regulatorPosition = addSteps(m_stepPositionAfterCalibration, -steps);
    }
}

void CTTAHandler::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    // The message is not inspected; the parameter is read afresh.
    selectRampStrategy();
}

PARI::CParameterRef CTTAHandler::filterRequest(const PARI::CParameterRef& requested)
{
    // Only a set, numeric thread tension is examined; other requests pass through unchanged.
    if (requested.isNull() || requested.get()->getId() != kParamThreadTension ||
        !PARI::isParameterValueSet(requested) || !requested.get()->hasNumericValue()) {
        return requested;
    }
    const double minTension = getMinTension();
    if (requested.get()->getValue()->getDouble() >= minTension) {
        return requested;
    }
    // The raise is made on a clone, so the caller's parameter keeps its value. With a minimum of
    // 40 a request for 25 comes back as 40, while 40 itself is returned as it came.
    PARI::CParameterRef raised(requested.get()->clone());
    raised.get()->setFloat(static_cast<float>(minTension));
    return raised;
}

}  // namespace TTANG1
