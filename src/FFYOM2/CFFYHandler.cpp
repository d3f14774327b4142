/*
 * Turns feeds in millimetres and positions in steps into commands for one stepper and reports the
 * position reached. readConfiguration() has to succeed first: the request handlers return early
 * until m_configured is set. A request is converted to steps, kept in m_currentTarget and
 * submitted to the runner; when its command ends, stepperCmdFinished() takes the new position and
 * a state message follows, at once or from a timer. Target, position, step origin and work feed
 * are shared by these paths, so a new balance or a calibration can start from what was last asked
 * for.
 */
#include "FFYOM2/CFFYHandler.h"

#include "FFYOM2/CFFYMaxSpeed.h"
#include "FFYOM2/CFeedDogLever.h"
#include "FFYOM2/CFFYStepperAdjustment.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UHD/CStepperCmdExecutorMove.h"
#include "UHD/CStepperCmdMove.h"
#include "UHD/CStepperCmdNoMove.h"
#include "UHD/CStepperCmdRunner.h"
#include "UHD/CStepperCmdTriggerUMSRestricted.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace FFYOM2 {

namespace {

// Presser feet whose names hold one of these engage the upper feed.
constexpr std::array<const char*, 4> kUpperFeedFeet{"FAMILY4", "FAMILY5", "FAMILY6", "D"};

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::FFYOM2, TCSI::kError, TCSI::kDefault, text);
}

// The effective value of parameter `id` as an integer; false when it has none.
bool readInteger(std::int32_t id, std::int32_t& value)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    // The test for a set value comes first because getValue() is dereferenced right after it. On
    // false `value` stays untouched, so a default preset by the caller survives.
    if (!PARI::isParameterValueSet(parameter) || !parameter.get()->getValue()->isScalar()) {
        return false;
    }
    value = parameter.get()->getValue()->getLong();
    return true;
}

}  // namespace

CFFYHandler::CFFYHandler(OMThread* thread)
    : m_thread(thread),
      m_strategies(MMU::makeRc<IOPI::CStepperRampStrategyRoot>()),
      m_feedDog(std::make_unique<CFeedDogLever>()),
      m_set(std::make_unique<PARI::CPublicParamSetPacker>(kSetName)),
      m_table(std::make_unique<CFFYStepperAdjustment>()),
      m_upperFeedTable(std::make_unique<CFFYStepperAdjustmentUFY>()),
      m_maxSpeed(std::make_unique<CFFYMaxSpeed>()),
      m_calculator(std::make_unique<IOPI::CStepperRampTraversingTimeCalculator>()),
      m_executor(std::make_unique<UHD::CStepperCmdExecutorMove>(kStepperName, false)),
      m_enableTrigger(std::make_unique<UHD::CStepperCmdTriggerUMSRestricted>(kEnableWindow)),
      m_calibrationTrigger(std::make_unique<UHD::CStepperCmdTriggerUMSRestricted>(kCalibrationWindow)),
      m_runner(std::make_unique<UHD::CStepperCmdRunner>(thread))
{
    // The runner is the last member built, after the executor and triggers that its commands point
    // to. It reports the end of commands to this object.
    m_runner->setCallback(this);
    // The feed dog's position 55 follows its lever only.
    m_set->addCallback(m_feedDog.get());
    // onMsgPARParameterChanged() has one case for each of these ids; a further parameter needs
    // both a line here and a case there.
    setListening(kParamFeedDogBalance, true);
    setListening(kParamUpperFeedActive, true);
    setListening(kParamPresserFootName, true);
}

CFFYHandler::~CFFYHandler()
{
    // The runner's commands refer to the executor, the triggers and the position.
    m_runner.reset();
}

// readConfiguration() loads the members through this method, so the attribute names must match
// those in the stored configuration.
void CFFYHandler::describe(SERI::ISerContext& context)
{
    m_range.describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("UseStepRemainder", m_useStepRemainder));
    // These three values belong to the speed limiter, which does not load anything itself; it
    // ignores them until takeConfiguration() marks it configured.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("MaxSpeed", m_maxSpeed->m_maxSpeed));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<double>("MaxSpeedStitchLength", m_maxSpeed->m_maxSpeedStitchLength));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("MaxSpeedSlope", m_maxSpeed->m_maxSpeedSlope));
    context.streamComplexAttribute(SERI::CComplexAttribute("StepperRampStrategies", *m_strategies));
}

std::int32_t CFFYHandler::getStepRange() const
{
    // The subtraction is done in 64 bits: limits of -2000000000 and 2000000000 lie 4000000000
    // apart, which is then cut to 2147483647. The absolute value makes the order of the limits
    // irrelevant.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::llabs(std::int64_t{m_range.deviceMax} - m_range.deviceMin), INT32_MAX));
}

std::string CFFYHandler::getWorkingStrategyName() const
{
    return m_workingStrategy ? m_workingStrategy->getStrategyName() : std::string();
}

bool CFFYHandler::findStrategies()
{
    // The tree is resolved before any lookup by name; if that is refused, the strategy members
    // keep what they held.
    if (!m_strategies->resolveTree(kClassName)) {
        return false;
    }
    m_defaultStrategy = m_strategies->findByName("Default");
    m_calibrateStrategy = m_strategies->findByName("Calibrate");
    m_currentOffStrategy = m_strategies->findByName("CurrentOff");
    m_forwardStrategy = m_strategies->findByName("Forward");
    m_backStrategy = m_strategies->findByName("Back");
    // Only the two directions fall back to "Default". The other strategies may stay null here, and
    // takeConfiguration() refuses the configuration if one it needs is missing.
    if (!m_backStrategy) {
        m_backStrategy = m_defaultStrategy;
    }
    if (!m_forwardStrategy) {
        m_forwardStrategy = m_defaultStrategy;
    }
    m_workingStrategy = m_defaultStrategy;
    return true;
}

bool CFFYHandler::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    // The object comes first because it fills the range and the strategies that
    // takeConfiguration() works with. A failure at this or the next step leaves m_configured
    // unchanged.
    if (persistence == nullptr || !persistence->loadObject(this)) {
        traceError(std::string("Configuration \"") + kClassName + "\" could not be read: the feed does not move");
        return false;
    }
    if (!m_set->loadAndPublish()) {
        traceError(std::string("Parameter set \"") + kSetName + "\" could not be read: the feed does not move");
        return false;
    }
    m_table->load();
    m_upperFeedTable->load();
    return takeConfiguration();
}

bool CFFYHandler::takeConfiguration()
{
    if (!findStrategies()) {
        traceError(std::string(kClassName) + ": the StepperRampStrategies are refused: the feed does not move");
        return false;
    }
    if (!m_defaultStrategy || !m_calibrateStrategy || !m_currentOffStrategy) {
        traceError(std::string(kClassName) +
                   ": the strategies \"Default\", \"Calibrate\" and \"CurrentOff\" are needed: the feed does not move");
        return false;
    }
    // Needs the loaded range as well as the strategy, so it cannot run before the object is read.
    fillTimeCalculator(m_defaultStrategy);
    std::int32_t balance = 0;
    // Parameter changes that arrived before this point were ignored, so the balance is fetched
    // here. If it has no value, 0 remains and the step origin is 0.
    readInteger(kParamFeedDogBalance, balance);
    m_stepOrigin = stepOriginOf(balance);
    m_remainder = 0.0;
    m_maxSpeed->m_configured = true;
    m_configured = true;
    // Both values are null because no command has finished yet and the real position is unknown;
    // the ranges and the origin are already valid.
    publish(PARI::CNullableValue<std::int32_t>(), PARI::CNullableValue<double>());
    return true;
}

void CFFYHandler::fillTimeCalculator(const IOPI::IStepperRampStrategy::Ptr& strategy)
{
    // No feed move is longer than the step range; the calibration run, which
    // is longer, is planned by its own command.
    if (strategy) {
        // At least 1 step is planned, even when both device limits are equal and the range is 0.
        m_calculator->calculate(strategy, std::max(getStepRange(), 1));
    }
}

bool CFFYHandler::mmToSteps(double mm, std::int32_t& steps) const
{
    // With device limits -100 and 100, logical limits -5 and 5 and a logical origin of 0, one
    // millimetre is 20 steps: 1.23 mm gives 24.6, which is rounded to 25. A balance of 3 puts the
    // step origin at 12, so the result is 37.
    const double scaled = (mm - m_range.logicalOrigin) * (static_cast<double>(m_range.deviceMax) - m_range.deviceMin) /
                          (static_cast<double>(m_range.logicalMax) - m_range.logicalMin);
    // NaN has to be caught before the limits are applied, since it would survive into the integer
    // conversion. An infinite value passes this test and is clamped.
    if (std::isnan(scaled)) {
        return false;
    }
    // Adding half with the sign of the value before cutting the fraction rounds symmetrically:
    // 24.6 becomes 25 and -24.6 becomes -25.
    double relative = std::trunc(scaled + (scaled >= 0.0 ? 0.5 : -0.5));
    relative = std::min(relative, static_cast<double>(m_range.deviceMax));
    relative = std::max(relative, static_cast<double>(m_range.deviceMin));
    const double shifted = relative + m_stepOrigin;
    // The origin can lie near the end of the 32-bit range, so the sum is formed as a double and
    // limited before the cast.
    steps = static_cast<std::int32_t>(std::clamp(shifted, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                 static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    return true;
}

bool CFFYHandler::stepsToMm(std::int32_t steps, double& mm)
{
    // The tables are indexed without the step origin, so it is taken off again, in 64 bits to keep
    // the difference from wrapping.
    const std::int64_t relative = std::int64_t{steps} - m_stepOrigin;
    if (relative < std::numeric_limits<std::int32_t>::min() || relative > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    // The table follows the upper feed's state at the time of the call, so the same step can give
    // different millimetres before and after a change.
    CFFYStepperAdjustment& table = m_upperFeedActive ? *m_upperFeedTable : *m_table;
    std::int32_t found = 0;
    double positionMm = 0.0;
    if (!table.lookup(static_cast<std::int32_t>(relative), found, positionMm)) {
        return false;
    }
    mm = positionMm + m_range.logicalOrigin;
    return true;
}

void CFFYHandler::feedToCurrentTarget()
{
    // Standing at the target is no reason to skip while the runner is busy: a command still under
    // way may lead elsewhere, so a move back to the target must follow it. With the current off
    // the target is merely remembered.
    if (m_currentOff || (m_currentTarget == m_currentPosition && !m_runner->isBusy())) {
        return;
    }
    // The direction is judged from the last known position, which does not yet include moves still
    // waiting in the runner. Equal values, possible while the runner is busy, take the back
    // strategy.
    const IOPI::IStepperRampStrategy::Ptr& strategy =
        m_currentPosition < m_currentTarget ? m_forwardStrategy : m_backStrategy;
    m_runner->runCommand(new UHD::CStepperCmdMove(m_enableTrigger.get(), m_executor.get(), strategy, m_currentTarget,
                                                  &m_currentPosition, m_calculator.get()));
}

void CFFYHandler::onMsgFFYSetWorkFeedMm(const FFYI::CMsgFFYSetWorkFeedMm& message)
{
    if (!m_configured) {
        return;
    }
    if (!std::isfinite(message.getFeedMm())) {
        traceError(std::string(kClassName) + ": a work feed that is no number is refused");
        return;
    }
    // The remainder is added before rounding, so that small errors do not build up over many
    // stitches.
    const double requested = message.getFeedMm() + (m_useStepRemainder ? m_remainder : 0.0);
    std::int32_t target = 0;
    if (!mmToSteps(requested, target)) {
        return;
    }
    // The feed is stored including the remainder; applyBalance() converts this value again and
    // therefore adds none.
    m_workFeed = requested;
    if (m_useStepRemainder) {
        // What rounding to whole steps could not realise; a clamped feed
        // carries nothing.
        const double realised = (static_cast<double>(target) - m_stepOrigin) *
                                    (static_cast<double>(m_range.logicalMax) - m_range.logicalMin) /
                                    (static_cast<double>(m_range.deviceMax) - m_range.deviceMin) +
                                m_range.logicalOrigin;
        const bool clamped = target - m_stepOrigin == m_range.deviceMin || target - m_stepOrigin == m_range.deviceMax;
        // At 20 steps a millimetre, 1.23 mm is realised as 25 steps or 1.25 mm and leaves -0.02.
        // The next 1.23 mm is then asked for as 1.21, gives 24 steps or 1.20 mm, and leaves 0.01.
        m_remainder = clamped || !std::isfinite(realised) ? 0.0 : requested - realised;
    }
    // The remainder is updated before this return, so it keeps adding up even while the rounded
    // target stays the same.
    if (target == m_currentTarget) {
        return;
    }
    m_currentTarget = target;
    feedToCurrentTarget();
}

void CFFYHandler::onMsgFFYMoveToPositionSteps(const FFYI::CMsgFFYMoveToPositionSteps& message)
{
    if (!m_configured) {
        return;
    }
    // Kept inside the work-feed range: a position from outside may lie anywhere.
    const std::int64_t low = std::int64_t{std::min(m_range.deviceMin, m_range.deviceMax)} + m_stepOrigin;
    const std::int64_t high = std::int64_t{std::max(m_range.deviceMin, m_range.deviceMax)} + m_stepOrigin;
    // Both bounds include the step origin because the requested position does too. With device
    // limits -100 and 100 and an origin of 12, the allowed positions are -88 to 112, and a request
    // for 150 ends at 112.
    const auto target = static_cast<std::int32_t>(std::clamp<std::int64_t>(message.getPositionSteps(), low, high));
    if (target == m_currentTarget) {
        return;
    }
    m_currentTarget = target;
    if (m_currentOff || (target == m_currentPosition && !m_runner->isBusy())) {
        return;
    }
    // A move that does not wait for the window replaces whatever is running or queued. This comes
    // after the early returns, so a repeated target aborts nothing.
    if (message.getBehavior() != 0) {
        m_runner->abortAll();
    }
    // Keeps the work feed in step with the position, for publishing and for a later balance
    // change. If the table has no answer, the previous feed stays. The remainder belonged to a
    // feed in millimetres and is dropped.
    stepsToMm(target, m_workFeed);
    m_remainder = 0.0;
    m_runner->runCommand(new UHD::CStepperCmdMove(message.getBehavior() == 0 ? m_enableTrigger.get() : nullptr,
                                                  m_executor.get(), m_workingStrategy, target, &m_currentPosition,
                                                  m_calculator.get()));
}

void CFFYHandler::calibrate(std::int32_t behavior)
{
    if (!m_configured || m_currentOff) {
        return;
    }
    // Earlier commands are aborted before the position is overwritten, as they work with the same
    // m_currentPosition.
    m_runner->abortAll();
    // Set before the run is made, so that moves requested from now on choose their direction from
    // the position the calibration will leave.
    m_currentPosition = m_range.stepPositionAfterCalibration;
    // The run is also given the current target and the working strategy, so a target remembered
    // while the current was off is not lost.
    m_runner->runCommand(UHD::makeCalibrationRun(behavior == 0 ? m_calibrationTrigger.get() : nullptr, m_executor.get(),
                                                 m_range, m_calibrateStrategy, m_workingStrategy, m_currentTarget,
                                                 &m_currentPosition, m_thread));
}

void CFFYHandler::doCalibrate(SYMI::CTokenRef token)
{
    // Without a configuration the missing part was reported when it was read.
    calibrate(0);
    // Released even when calibrate() returned without starting anything, and without waiting for
    // the run to end.
    token.reset();
}

void CFFYHandler::onMsgFFYCalibrate(const FFYI::CMsgFFYCalibrate& message)
{
    calibrate(message.getBehavior());
}

void CFFYHandler::onMsgFFYSetCurrent(const FFYI::CMsgFFYSetCurrent& message)
{
    if (!m_configured) {
        return;
    }
    if (message.getCurrentSetting() != 0) {
        m_runner->abortAll();
        // No trigger is passed, so switching off does not wait for a shaft window. A repeated
        // request submits the command again.
        m_runner->runCommand(
            new UHD::CStepperCmdNoMove(nullptr, m_executor.get(), m_currentOffStrategy, &m_currentPosition));
        m_currentOff = true;
    } else if (m_currentOff) {
        // Cleared before calibrate(), which returns at once while the flag is set. Switching on
        // when the current is already on does nothing.
        m_currentOff = false;
        calibrate(0);
    }
}

std::int32_t CFFYHandler::findLargestStepSpan(double lowerBound, double upperBound, double maxStroke)
{
    std::int32_t position = 0;
    std::int32_t last = 0;
    // Both bounds become steps including the origin. It cancels out of the spans, which are
    // differences of two such positions.
    if (!mmToSteps(lowerBound, position) || !mmToSteps(upperBound, last)) {
        return 0;
    }
    double mm = lowerBound;
    std::int64_t span = 0;
    // Every round moves one step up; a table with gaps would find the same
    // millimetres again, so the walk ends at the upper bound's step.
    while (true) {
        std::int32_t reach = 0;
        if (!mmToSteps(mm + maxStroke, reach)) {
            break;
        }
        // The stroke is measured from the present position at every step because the way back to
        // millimetres uses a table and need not be linear. With 20 even steps a millimetre, a
        // stroke of 0.5 mm gives 10 steps everywhere.
        span = std::max(span, std::int64_t{reach} - position);
        // Tested before the increment, which would overflow at this value.
        if (position == std::numeric_limits<std::int32_t>::max()) {
            break;
        }
        ++position;
        // The walk ends once a stroke from the millimetres just examined reaches the upper bound.
        // stepsToMm() stands last because it moves `mm` on for the next round.
        if (upperBound <= mm + maxStroke || position > last || !stepsToMm(position, mm)) {
            break;
        }
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(span, getStepRange()));
}

void CFFYHandler::onMsgFFYSetMaxTraversingRangeMm(const FFYI::CMsgFFYSetMaxTraversingRangeMm& message)
{
    if (!m_configured) {
        return;
    }
    const double lower = message.getMaxTraversingRangeMmLowerBound();
    const double upper = message.getMaxTraversingRangeMmUpperBound();
    const double stroke = message.getMaxStroke();
    // Checked before the walk, whose comparisons would not end it properly on NaN.
    if (!std::isfinite(lower) || !std::isfinite(upper) || !std::isfinite(stroke)) {
        traceError(std::string(kClassName) + ": a stitch-length range that is no number is refused");
        return;
    }
    // No stroke or an empty range needs no travel, so an earlier demand on the window is
    // withdrawn.
    if (stroke <= 0.0 || lower == upper) {
        m_enableTrigger->setMinWindowTime(0);
        return;
    }
    const std::int32_t span = findLargestStepSpan(lower, upper, stroke);
    // The window must stay open long enough for the largest span. The time comes from the strategy
    // that last filled the calculator.
    m_enableTrigger->setMinWindowTime(m_calculator->getTraversingTime(span));
}

void CFFYHandler::setWorkingStrategy(const IOPI::IStepperRampStrategy::Ptr& strategy)
{
    // A null strategy, as from an unknown name, means the default. Work feeds are not affected:
    // they use the forward and back strategies, while step moves and calibration use this one.
    m_workingStrategy = strategy ? strategy : m_defaultStrategy;
    // The calculator must match the new strategy, but the window time already set changes only
    // with the next traversing range.
    fillTimeCalculator(m_workingStrategy);
}

void CFFYHandler::onMsgFFYStepperStrategy(const FFYI::CMsgFFYStepperStrategy& message)
{
    if (m_configured) {
        setWorkingStrategy(m_strategies->findByName(message.getStrategy()));
    }
}

void CFFYHandler::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message)
{
    if (!m_configured) {
        return;
    }
    // Any other sub-mode goes back to the default, which also replaces a strategy chosen earlier
    // by message.
    setWorkingStrategy(message.getSubMode() == kSubModeCalibrationButtonhole
                           ? m_strategies->findByName("LMSCalibration")
                           : m_defaultStrategy);
}

// A balance of 3 gives 12 steps. One of 600000000 would give 2400000000, formed in 64 bits and cut
// to 2147483647.
std::int32_t CFFYHandler::stepOriginOf(std::int32_t balance)
{
    // A stored or broadcast balance is not limited here: a far one puts the
    // origin beyond the axis (its moves fail), never wraps it.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{kBalanceStepsPerUnit} * balance,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void CFFYHandler::applyBalance(std::int32_t balance)
{
    m_stepOrigin = stepOriginOf(balance);
    std::int32_t target = 0;
    // The same feed is converted again with the new origin: 25 steps from the origin is position
    // 37 at a balance of 3 and 45 at a balance of 5. The new origin stays in force even when no
    // move follows.
    if (!mmToSteps(m_workFeed, target) || target == m_currentTarget) {
        return;
    }
    m_currentTarget = target;
    feedToCurrentTarget();
}

void CFFYHandler::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!m_configured || parameter.isNull() || !PARI::isParameterValueSet(parameter)) {
        return;
    }
    const PARI::CVariant* value = parameter.get()->getValue();
    switch (parameter.get()->getId()) {
    case kParamFeedDogBalance:
        if (value->isScalar()) {
            applyBalance(value->getLong());
        }
        break;
    case kParamUpperFeedActive:
        if (value->isScalar()) {
            // From here on the presser foot's name no longer decides; the flag is not cleared
            // again in this class.
            m_upperFeedSetByParameter = true;
            m_upperFeedActive = value->getBool();
        }
        break;
    case kParamPresserFootName:
        // The name counts only until parameter 325 has been received. Parts are matched anywhere
        // in the name and by case, so one capital D is enough.
        if (value->isString() && !m_upperFeedSetByParameter) {
            const std::string& name = value->getString();
            m_upperFeedActive = std::any_of(kUpperFeedFeet.begin(), kUpperFeedFeet.end(),
                                            [&](const char* part) { return name.find(part) != std::string::npos; });
        }
        break;
    default:
        break;
    }
}

void CFFYHandler::publish(const PARI::CNullableValue<std::int32_t>& steps, const PARI::CNullableValue<double>& mm)
{
    // The ranges and both origins travel with every state, so a receiver can relate steps to
    // millimetres without the configuration.
    sendMsgFFYWorkFeedStateChanged(steps, mm, m_range.deviceMin, m_range.deviceMax, m_range.logicalMin,
                                   m_range.logicalMax, m_stepOrigin, m_range.logicalOrigin);
}

void CFFYHandler::stepperCmdFinished(UHDI::IStepperCmd* cmd)
{
    // Taken over before any return below, so a publication already waiting sends this newer
    // position.
    m_currentPosition = cmd->getTargetPosition();
    if (isTimerRunning()) {
        return;
    }
    // Without a timer slot it is published at once rather than never.
    if (m_enableTrigger->isInside() && startTimerOnce(kSettleMs)) {
        return;
    }
    publish(PARI::CNullableValue<std::int32_t>(m_currentPosition), PARI::CNullableValue<double>(m_workFeed));
}

void CFFYHandler::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // The members are read when the timer fires, so the position and feed are those of this
    // moment, not of the command that started it.
    publish(PARI::CNullableValue<std::int32_t>(m_currentPosition), PARI::CNullableValue<double>(m_workFeed));
}

// An abort publishes nothing and leaves the position to the caller: calibrate(), for one, sets it
// itself right afterwards.
void CFFYHandler::stepperCmdAborted(UHDI::IStepperCmd* /*cmd*/)
{
}

}  // namespace FFYOM2
