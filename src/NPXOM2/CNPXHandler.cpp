/*
 * Drives the needle-swing stepper from messages. takeConfiguration() prepares strategies, window
 * rules and the executor, then publishes a first state, through which millimetre requests are
 * converted. Requests in either unit meet in move(), which clamps the target, drops repeats and
 * queues a command with the runner. The runner answers through stepperCmdFinished(), which records
 * the position and leaves publishing to a timer. Calibration and current switching empty the queue
 * first and share the position, last target and current flag with move(). Parameter changes choose
 * the window or the default strategy for later moves.
 */
#include "NPXOM2/CNPXHandler.h"

#include "NPXOM2/CStepperCmdTriggerThickness.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CGlobalFactory.h"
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
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace NPXOM2 {

namespace {

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::NPXOM2, TCSI::kError, TCSI::kDefault, text);
}

}  // namespace

CNPXHandler::CNPXHandler(OMThread* thread)
    : m_thread(thread),
      m_strategies(MMU::makeRc<IOPI::CStepperRampStrategyRoot>()),
      m_calibrationTrigger(std::make_unique<UHD::CStepperCmdTriggerUMSRestricted>(kCalibrationWindow)),
      m_runner(std::make_unique<UHD::CStepperCmdRunner>(thread))
{
    m_runner->setCallback(this);
    setListening(kParamPresserFootPosition, true);
    setListening(kParamStepperStrategy, true);
}

CNPXHandler::~CNPXHandler()
{
    // The runner's commands refer to the executor, the triggers and the position.
    m_runner.reset();
}

// Loading fills only these members; takeConfiguration() has to resolve the strategies and check
// the rules before they are used.
void CNPXHandler::describe(SERI::ISerContext& context)
{
    m_range.describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("UseStepperDiagnostic", m_useStepperDiagnostic));
    context.streamCollection(
        SERI::CComplexCollection("StepperCmdTriggerThickness", m_rules, &SERI::CGlobalFactory::instance()));
    context.streamComplexAttribute(SERI::CComplexAttribute("StepperRampStrategies", *m_strategies));
}

// The larger of the step range and the calibration travel: a range of -100 to 100 with -250
// calibration steps gives 250. The 64-bit arithmetic avoids overflow, and the result is capped at
// INT32_MAX.
std::int32_t CNPXHandler::getFullStroke() const
{
    const std::int64_t width = std::llabs(std::int64_t{m_range.deviceMax} - m_range.deviceMin);
    const std::int64_t calibration = std::llabs(std::int64_t{m_range.calibrationSteps});
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::max(width, calibration), INT32_MAX));
}

std::string CNPXHandler::getDefaultStrategyName() const
{
    return m_defaultStrategy ? m_defaultStrategy->getStrategyName() : std::string();
}

// Fails only when the tree cannot be resolved. A name that is not found leaves its pointer null:
// takeConfiguration() refuses that for three of them, while "ReduceSwing" may be missing.
bool CNPXHandler::findStrategies()
{
    if (!m_strategies->resolveTree(kClassName)) {
        return false;
    }
    m_defaultStrategy = m_strategies->findByName("Default");
    m_calibrateStrategy = m_strategies->findByName("Calibrate");
    m_currentOffStrategy = m_strategies->findByName("CurrentOff");
    m_reduceSwingStrategy = m_strategies->findByName("ReduceSwing");
    return true;
}

// Thickness 0 must be covered because takeConfiguration() starts with it, and that first choice
// creates the moves' trigger.
bool CNPXHandler::checkRules()
{
    if (std::none_of(m_rules.begin(), m_rules.end(), [](const auto& rule) { return rule->covers(0.0F); })) {
        traceError(std::string(kClassName) +
                   ": no StepperCmdTriggerThickness rule covers the thickness 0.0: the needle does not move");
        return false;
    }
    // applyFabricThickness() takes the first match and relies on this ascending order. Pointers to
    // the rules stay valid, since sorting moves only the owning pointers.
    std::stable_sort(m_rules.begin(), m_rules.end(), [](const auto& left, const auto& right) {
        return left->getThicknessMin() < right->getThicknessMin();
    });
    return true;
}

bool CNPXHandler::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(this)) {
        traceError(std::string("Configuration \"") + kClassName + "\" could not be read: the needle does not move");
        return false;
    }
    return takeConfiguration();
}

bool CNPXHandler::takeConfiguration()
{
    if (!findStrategies()) {
        traceError(std::string(kClassName) + ": the StepperRampStrategies are refused: the needle does not move");
        return false;
    }
    m_executor = std::make_unique<UHD::CStepperCmdExecutorMove>(kStepperName, m_useStepperDiagnostic);
    m_calculator = std::make_unique<IOPI::CStepperRampTraversingTimeCalculator>();
    if (!m_defaultStrategy || !m_calibrateStrategy || !m_currentOffStrategy) {
        traceError(
            std::string(kClassName) +
            ": the strategies \"Default\", \"Calibrate\" and \"CurrentOff\" are needed: the needle does not move");
        return false;
    }
    // Fills the travel times up to the full stroke, the largest distance
    // onMsgNPXSetMaxTraversingRangeMm() asks for.
    m_calculator->calculate(m_reduceSwingStrategy ? m_reduceSwingStrategy : m_defaultStrategy, getFullStroke());
    if (!checkRules()) {
        return false;
    }
    applyFabricThickness(0.0F);
    // Set only after every check has passed, since move(), calibrate() and the message handlers
    // take this flag as proof that the executor, strategies and rules exist.
    m_configured = true;
    // The position is still unknown, but this state carries the mapping; until it is sent,
    // mmToSteps() returns null and millimetre requests are dropped.
    publish(PARI::CNullableValue<std::int32_t>());
    return true;
}

void CNPXHandler::applyFabricThickness(float thickness)
{
    if (m_currentRule != nullptr && m_currentRule->covers(thickness)) {
        return;
    }
    // Compares upper ends only, which the sorting makes sufficient. With bands 0 to 2 and 3 to 5,
    // a thickness of 1 takes the first rule, 2.5 the second, and 6 finds none.
    CStepperCmdTriggerThickness* chosen = nullptr;
    for (const auto& rule : m_rules) {
        if (rule->getThicknessMax() >= thickness) {
            chosen = rule.get();
            break;
        }
    }
    // One trigger is created once and shared by all rules. A change of rule therefore keeps the
    // object, and waiting commands that point to it stay valid.
    if (m_movesTrigger == nullptr && chosen != nullptr) {
        m_movesTrigger = std::make_unique<UHD::CStepperCmdTriggerUMSRestricted>(chosen->getWindow());
        for (const auto& rule : m_rules) {
            rule->setTrigger(m_movesTrigger.get());
        }
    }
    if (chosen == nullptr) {
        // The thickness comes from outside (parameter 313): the window stays.
        std::ostringstream text;
        text << kClassName << ": no StepperCmdTriggerThickness rule covers the fabric thickness " << thickness
             << ": the window stays " << (m_currentRule != nullptr ? m_currentRule->getWindow() : std::string("unset"));
        traceError(text.str());
        return;
    }
    // The same rule can be chosen again for a thickness just below its band; it is then not
    // applied twice.
    if (chosen != m_currentRule) {
        m_currentRule = chosen;
        m_currentRule->apply();
    }
}

IOPI::IStepperRampStrategy::Ptr CNPXHandler::selectRampStrategy(std::int32_t from, std::int32_t to) const
{
    const std::int64_t low = std::min(m_range.deviceMin, m_range.deviceMax);
    const std::int64_t high = std::max(m_range.deviceMin, m_range.deviceMax);
    // Both the start and the direction count. With a range of -100 to 100 and a zone of 20, a move
    // from -85 to -95 is reduced, one from -85 to 0 is not, and a start at exactly -80 is outside
    // the zone.
    const bool nearLowEnd = to < from && from < low + kReduceSwingZone;
    const bool nearHighEnd = to > from && from > high - kReduceSwingZone;
    if (m_reduceSwingStrategy && (nearLowEnd || nearHighEnd)) {
        return m_reduceSwingStrategy;
    }
    return m_defaultStrategy;
}

void CNPXHandler::move(std::int32_t target, std::int32_t behavior)
{
    if (!m_configured) {
        return;
    }
    // Clamping comes before the comparison, so two requests beyond the same end count as one: with
    // an upper end of 100, 150 followed by 120 queues a single move to 100.
    target = std::clamp(target, std::min(m_range.deviceMin, m_range.deviceMax),
                        std::max(m_range.deviceMin, m_range.deviceMax));
    if (target == m_lastTarget) {
        return;
    }
    // Remembered even while the current is off, because the calibration after switching on is
    // given this target.
    m_lastTarget = target;
    // Being at the target is enough only when the runner is idle; a busy runner may still carry
    // the needle elsewhere, so the move must be queued.
    if (m_currentOff || (target == m_currentPosition && !m_runner->isBusy())) {
        return;
    }
    if (behavior != 0) {
        m_runner->abortAll();
    }
    // A null trigger makes the command start without waiting for a window. The command gets the
    // address of m_currentPosition, not a copy.
    m_runner->runCommand(new UHD::CStepperCmdMove(behavior == 0 ? m_movesTrigger.get() : nullptr, m_executor.get(),
                                                  selectRampStrategy(m_currentPosition, target), target,
                                                  &m_currentPosition, m_calculator.get()));
}

void CNPXHandler::onMsgNPXMoveToPositionMm(const NPXI::CMsgNPXMoveToPositionMm& message)
{
    // Null before the first published state or for an unusable number; the request is then
    // dropped.
    const PARI::CNullableValue<std::int32_t> target = NPXI::CMsgNPXStateChanged::mmToSteps(message.getMm());
    if (!target.isNull()) {
        move(target.m_value, message.getBehavior());
    }
}

void CNPXHandler::onMsgNPXMoveToPositionSteps(const NPXI::CMsgNPXMoveToPositionSteps& message)
{
    move(message.getPositionSteps(), message.getBehavior());
}

void CNPXHandler::calibrate(std::int32_t behavior)
{
    // With the current off the request is dropped, not kept; switching on calibrates anyway.
    if (!m_configured || m_currentOff) {
        return;
    }
    // Waiting moves were planned from the old position, so they go before the position is
    // replaced.
    m_runner->abortAll();
    m_currentPosition = m_range.stepPositionAfterCalibration;
    m_runner->runCommand(UHD::makeCalibrationRun(behavior == 0 ? m_calibrationTrigger.get() : nullptr, m_executor.get(),
                                                 m_range, m_calibrateStrategy, m_defaultStrategy, m_lastTarget,
                                                 &m_currentPosition, m_thread));
}

void CNPXHandler::doCalibrate(SYMI::CTokenRef token)
{
    // Without a configuration the missing part was reported when it was read.
    calibrate(0);
    // The run is only queued at this point, so the release does not mean that it has finished. It
    // also happens when calibrate() returned early, so no caller is left waiting.
    token.reset();
}

void CNPXHandler::onMsgNPXCalibrate(const NPXI::CMsgNPXCalibrate& message)
{
    calibrate(message.getBehavior());
}

void CNPXHandler::switchCurrentOff()
{
    if (!m_configured) {
        return;
    }
    m_runner->abortAll();
    // Queued after the abort, which would otherwise drop it, and with no trigger, so it does not
    // wait for a window.
    if (m_currentOffStrategy) {
        m_runner->runCommand(
            new UHD::CStepperCmdNoMove(nullptr, m_executor.get(), m_currentOffStrategy, &m_currentPosition));
    }
    // From here on move() only records targets and calibrate() returns at once.
    m_currentOff = true;
}

void CNPXHandler::onMsgNPXSetCurrent(const NPXI::CMsgNPXSetCurrent& message)
{
    if (message.getCurrentSetting() != 0) {
        // A setting of 0 while the current is already on does nothing, so repeating it causes no
        // extra calibration.
        switchCurrentOff();
    } else if (m_currentOff) {
        // Must be cleared first, as calibrate() returns while the flag is set.
        m_currentOff = false;
        calibrate(0);
    }
}

void CNPXHandler::onMsgNPXSetMaxTraversingRangeMm(const NPXI::CMsgNPXSetMaxTraversingRangeMm& message)
{
    if (!m_configured || m_movesTrigger == nullptr) {
        return;
    }
    const PARI::CNullableValue<std::int32_t> stroke = NPXI::CMsgNPXStateChanged::mmToSteps(message.getMaxStroke());
    if (stroke.isNull()) {
        return;
    }
    // The sign is dropped, one step is added as a margin for rounding, and the sum is held to the
    // full stroke: -40 becomes 41, or 30 when the full stroke is 30.
    const std::int64_t steps = std::min<std::int64_t>(std::llabs(std::int64_t{stroke.m_value}) + 1, getFullStroke());
    // The moves' trigger is given the time this stroke takes as its shortest window.
    m_movesTrigger->setMinWindowTime(m_calculator->getTraversingTime(static_cast<std::int32_t>(steps)));
}

// An unknown name is reported and leaves the strategy in use; the name already in use changes
// nothing, which saves the recalculation.
void CNPXHandler::setStrategyByName(const std::string& name)
{
    IOPI::IStepperRampStrategy::Ptr strategy = m_strategies->findByName(name);
    if (!strategy) {
        traceError("NPX Strategy: " + name + " not found!");
        return;
    }
    if (m_defaultStrategy && m_defaultStrategy->getStrategyName() == strategy->getStrategyName()) {
        return;
    }
    m_defaultStrategy = strategy;
    m_calculator->calculate(m_defaultStrategy, getFullStroke());
}

void CNPXHandler::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    // Before configuration there are no rules or strategies to change, and the value below is read
    // without a null check, so an unset parameter must stop here.
    if (!m_configured || parameter.isNull() || !PARI::isParameterValueSet(parameter)) {
        return;
    }
    const PARI::CVariant* value = parameter.get()->getValue();
    if (parameter.get()->getId() == kParamPresserFootPosition && value->isNumeric()) {
        const float thickness = value->getFloat();
        // NaN would match no rule and negative infinity would match the first, so neither may
        // reach the search.
        if (std::isfinite(thickness)) {
            applyFabricThickness(thickness);
        }
    } else if (parameter.get()->getId() == kParamStepperStrategy && value->isString()) {
        setStrategyByName(value->getString());
    }
}

// The range and origins go out with each position, so the latest state alone is enough for the
// conversions.
void CNPXHandler::publish(const PARI::CNullableValue<std::int32_t>& position)
{
    sendMsgNPXStateChanged(position, m_range.deviceMin, m_range.deviceMax, m_range.logicalMin, m_range.logicalMax,
                           m_range.deviceOrigin, m_range.logicalOrigin);
}

void CNPXHandler::stepperCmdFinished(UHDI::IStepperCmd* cmd)
{
    // Stored before the timer check because onTimer() reads the member when it fires: if one
    // command ends at 50 and another 3 ms later at 80, a single state with 80 follows.
    m_currentPosition = cmd->getTargetPosition();
    if (isTimerRunning()) {
        return;
    }
    if (!startTimerOnce(kSettleMs)) {
        // No timer slot left: published without the settling time rather than never.
        publish(PARI::CNullableValue<std::int32_t>(m_currentPosition));
    }
}

void CNPXHandler::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    publish(PARI::CNullableValue<std::int32_t>(m_currentPosition));
}

// Nothing is published for an aborted command, and this callback leaves the position as it was.
void CNPXHandler::stepperCmdAborted(UHDI::IStepperCmd* /*cmd*/)
{
}

}  // namespace NPXOM2
