/*
 * Turns stitch commands into moves of the needle, the fabric feed, the upper feed and the needle
 * bar clutch, and chooses how the thread tension follows them. The work is split into two phases:
 * the relative phase fetches the next command through the active getter and moves the needle, the
 * absolute phase converts that command and moves the fabric. Both read the move flag that
 * processMoveCommand() and processSewingCommand() set. The current command is shared and changed
 * in place, so the order of balancing, merging and distributing matters. Parameter changes pick
 * the tension strategies, and doApplyStitchParameters() runs the tension through them. An axis may
 * be missing, which leaves out its move and not the rest of the step.
 */
#include "SWC/CSwcCoordDistributor.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSwcAxisFabricFeedX.h"
#include "SWC/CSwcAxisFabricFeedY.h"
#include "SWC/CSwcAxisNeedleBarClutch.h"
#include "SWC/CSwcAxisNeedlePositionX.h"
#include "SWC/CSwcAxisNeedlePositionY.h"
#include "SWC/CSwcAxisPresserFootPressure.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisThreadTension.h"
#include "SWC/CSwcAxisUpperFeedY.h"
#include "SWC/CSwcCommandFields.h"
#include "SWC/CSwcCommandGetter.h"
#include "SWC/CSwcCommandGetterMixedSystem.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcCoordDistributorEvents.h"
#include "SWC/CSwcLogicalAxis.h"
#include "SWC/CSwcTTShifterStrategyDependingOnDirectionAndScalings.h"
#include "SWC/CSwcTTShifterStrategyDependingOnDirectionOnly.h"
#include "SWC/CSwcTTShifterStrategyDependingOnOffsetX.h"
#include "SWC/CSwcTTShifterStrategyRegularPracticalStitchPattern.h"
#include "SWC/CSwcThreadTensionInputs.h"
#include "SWC/CSwcThreadTensionStrategies.h"
#include "SWC/ISwcMotionHost.h"
#include "SWC/ISwcTTShifterStrategyDirectionalSewing.h"
#include "SWC/ISwcThreadTensionShifter.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace SWC {

namespace {

using Inputs = CSwcThreadTensionInputs;
using CommandPtr = USPI::RcUspDualLayeredCommandPtr;

// applyBalance() returns at once for this pattern type, so both feeds stay as the command brought
// them and are not even limited to the axis range.
constexpr std::int32_t kPatternTypeWithoutBalance = 44;
// Starting value of the radius in hasStitchInStitchSituation(), which SEW_STITCH_IN_STITCH_RADIUS
// may replace.
constexpr double kDefaultStitchInStitchRadius = 0.1;
// Used for the final verdict of checkNeedleBarRange(). The correction before it works with another
// tolerance, half a needle swing step.
constexpr double kAllowedRangeTolerance = 0.1;
// The two feed limits count in both directions and apply when the axis is missing; an existing
// axis supplies its own minimum and maximum instead.
constexpr float kDefaultFeedXLimit = 1.08F;
constexpr float kDefaultFeedYLimit = 5.0F;
// Name of the shifter that is selected from construction on. startBehavior() replaces the
// selection with the configured one, which may be none.
constexpr const char* kThreadConsumptionShifter = "TTShifterEmpiricalStrategyThreadConsumptionControlled";

// Looked up anew at each call and not cached, so an axis server that appears later is found.
// Without one the result is null, and the helpers below pass that on as a missing axis.
CSwcAxisServer* axes()
{
    return CSwcAxisServer::findInstance();
}

// The server names its axes by kind of coordinate, the code here by machine part: absolute X and Y
// are the needle, relative X and Y the fabric feed. Callers have to test the result for null.
CSwcLogicalAxis* needleAxis()
{
    return axes() != nullptr ? axes()->getAbsoluteX() : nullptr;
}

CSwcLogicalAxis* needleYAxis()
{
    return axes() != nullptr ? axes()->getAbsoluteY() : nullptr;
}

CSwcLogicalAxis* feedXAxis()
{
    return axes() != nullptr ? axes()->getRelativeX() : nullptr;
}

CSwcLogicalAxis* feedYAxis()
{
    return axes() != nullptr ? axes()->getRelativeY() : nullptr;
}

CSwcLogicalAxis* upperFeedAxis()
{
    return axes() != nullptr ? axes()->getUpperFeedY() : nullptr;
}

CSwcLogicalAxis* clutchAxis()
{
    return axes() != nullptr ? axes()->getNeedleBarClutchRole() : nullptr;
}

CSwcLogicalAxis* tensionAxis()
{
    return axes() != nullptr ? axes()->getThreadTension() : nullptr;
}

CSwcLogicalAxis* pressureAxis()
{
    return axes() != nullptr ? axes()->getPresserFootPressure() : nullptr;
}

// A parameter without a value and one holding 0 both count as off; any other number, -1 included,
// counts as on. Where "not set" must differ from "off", the caller tests isParameterValueSet()
// first, as doApplyStitchParameters() does.
bool isOn(const PARI::CParameterRef& parameter)
{
    double value = 0.0;
    return Inputs::getValue(parameter, value) && value != 0.0;
}

// A flat list of doubles [a0, b0, a1, b1, ...]; empty for any other value.
std::vector<double> pairListOf(const PARI::CParameterRef& parameter)
{
    // This test has to come before getValue(), whose result is used below without a null test of
    // its own.
    if (!PARI::isParameterValueSet(parameter)) {
        return {};
    }
    const PARI::CVariant* value = parameter->getValue();
    std::vector<double> list;
    if (value->isDoubleVector()) {
        list = value->getDoubleVector();
    } else if (value->isLongVector()) {
        for (std::int32_t item : value->getLongVector()) {
            list.push_back(static_cast<double>(item));
        }
    }
    // A last number without a partner is dropped: [-4.5, 4.5, 6.0] becomes the single pair [-4.5,
    // 4.5]. Callers rely on the even length when they read index + 1 or size() - 2, and they have
    // to rule out only the empty list.
    if (list.size() % 2 != 0) {
        list.pop_back();
    }
    return list;
}

// To the nearest multiple of `grid`, halves away from zero.
double toGrid(double value, double grid)
{
    // With a grid of 0.01 the value 1.237 becomes 123.7 steps, rounds to 124 and gives 1.24. The
    // grid must not be 0.
    return std::round(value / grid) * grid;
}

// The id is narrowed to 16 bits, so it has to fit into that range.
PARI::CParameterRef makeFloatParameter(std::int32_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

void limitTo(double& value, float lower, float upper)
{
    // std::clamp has undefined behaviour when the lower bound exceeds the upper one. Raising the
    // upper bound to at least the lower one prevents that: limits of 2 and 1 yield 2 for any
    // value.
    value = std::clamp(value, static_cast<double>(lower), static_cast<double>(std::max(lower, upper)));
}

void traceInfoSwcCoordDistributor(const std::string& text)
{
    // The text is already built when this test runs. traceCoords(), which formats several lines,
    // therefore asks for the level itself before it starts.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault, text);
    }
}

// `value` with `width` places in all and `precision` decimals ("%*.*f").
std::string fixed(double value, int width, int precision)
{
    // snprintf cuts a longer text at the buffer's end and still terminates it. The width is a
    // minimum: 12.5 with width 2 and precision 3 gives "12.500".
    char text[48];
    std::snprintf(text, sizeof text, "%*.*f", width, precision, value);
    return text;
}

}  // namespace

// These sums are static, so all distributors share them. They carry the distance sewn since the
// last reset from one stitch to the next, and start again at 0 as soon as
// hasStitchInStitchSituation() finds the distance at or beyond the radius.
double CSwcCoordDistributor::ourStitchInStitchSumX = 0.0;
double CSwcCoordDistributor::ourStitchInStitchSumY = 0.0;

CSwcCoordDistributor::CSwcCoordDistributor(ISwcMotionHost* host, OMThread* thread)
    : TCSI::CObservableReactive(thread, "CSwcCoordDistributor"),
      myHost(host),
      myWorking(*this, getRootState()),
      mySewing(*this, myWorking),
      myActive(*this, mySewing),
      mySilent(*this, mySewing)
{
    // Entering the root state leads through these defaults down to myActive. mySilent is its
    // sibling under mySewing and is no default, so it takes a transition to get there.
    getRootState().setDefault(myWorking);
    myWorking.setDefault(mySewing);
    mySewing.setDefault(myActive);
    VXK_CHECK(host != nullptr, "CSwcCoordDistributor", 1);
    mySeparatedGetter = std::make_unique<CSwcCommandGetter>(host, this);
    myMixedSystemGetter = std::make_unique<CSwcCommandGetterMixedSystem>(host, this);
    // The mixed getter serves until doPrepareWorker() has read the configuration. Both getters
    // exist for the whole life of the distributor; switching only moves this pointer, which owns
    // nothing.
    myActiveGetter = myMixedSystemGetter.get();
    const CSwcConfiguration* configuration = host != nullptr ? host->getConfiguration() : nullptr;
    // The strategies need a configuration object, so one with starting values stands in when the
    // host has none. It is kept as a member because the strategies were given a plain pointer to
    // it. The other methods do not use it: they ask the host again and handle null on their own.
    if (configuration == nullptr) {
        myDefaultConfiguration = std::make_unique<CSwcConfiguration>();
        configuration = myDefaultConfiguration.get();
    }
    myStrategies = std::make_unique<CSwcThreadTensionStrategies>(configuration);
    myTransparentHandler = std::make_unique<CSwcThreadTensionTransparentStrategy>(*host);
    myHiddenHandler = std::make_unique<CSwcThreadTensionHiddenStrategy>(*host);
    // The hidden handler stays selected until SEW_SHOW_THREAD_TENSION_STRATEGY has a value and
    // doApplyStitchParameters() reads it.
    mySelectedHandler = myHiddenHandler.get();
    mySelectedShifter = myStrategies->findShifter(kThreadConsumptionShifter);
    mySelectedOffset = &myStrategies->getOffsetX();
}

CSwcCoordDistributor::~CSwcCoordDistributor()
{
    // Both calls stand in the destructor's body because the states, getters and strategies still
    // exist there; members are destroyed after the body has ended.
    withdrawObservable();
    stopDispatching();
}

bool CSwcCoordDistributor::isMachineRunning()
{
    return myHost->isMachineRunning();
}

// ---- the interface of the getters and the clock ---------------------------

void CSwcCoordDistributor::processMoveCommand(const CommandPtr& command)
{
    // The flag is set even when the command is empty. Later the relative phase reads it to leave
    // out the penetration record, and the absolute phase reads it to declutch the needle bar and
    // then clears it.
    myMoveFlag = true;
    if (command) {
        applyBalance(*command);
    }
}

void CSwcCoordDistributor::processSewingCommand(const CommandPtr& command)
{
    myMoveFlag = false;
    if (command) {
        applyBalance(*command);
    }
}

std::int32_t CSwcCoordDistributor::processCommand(const CommandPtr& command)
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myHost->getCurrentElementIndices(pattern, segment, action);
    // The indices are tested from the outside in, and the first negative one is returned
    // unchanged: pattern 3 with segment -1 returns -1 and nothing moves. An empty command returns
    // 0, the same as a command that was distributed.
    if (pattern < 0) {
        return pattern;
    }
    if (segment < 0) {
        return segment;
    }
    if (action < 0) {
        return action;
    }
    if (!command) {
        return 0;
    }
    // Balancing comes first because the distribution reads the feeds from the command. It changes
    // the command itself, so a second pass would shift the feeds again: with a shift of 0.1 a feed
    // of 1.0 becomes 1.1 and then 1.2.
    applyBalance(*command);
    distributeAbsoluteCoords(command);
    distributeRelativeCoords(command);
    updateNeedleBarClutch(command->getCommandType() == CSwcCommandFields::kMove);
    return 0;
}

void CSwcCoordDistributor::applyTieUpStitches()
{
    // Two parameters take part. SEW_TIE_UP_STITCHES decides whether anything happens and is what
    // gets announced at the end; the number of stitches to release comes from VXK_TIE_UP_STITCHES.
    const PARI::CParameterRef tieUp = myHost->getStoreParameter(Param::SEW_TIE_UP_STITCHES);
    double value = 0.0;
    if (!Inputs::getValue(tieUp, value) || value <= 0.0) {
        return;
    }
    doApplyStitchCountParameterIfSet();
    sendMsgPARParameterChanged(tieUp);
}

bool CSwcCoordDistributor::checkCommandRange(const CommandPtr& command, bool correct)
{
    if (!command) {
        return false;
    }
    double x = command->getAbsoluteX();
    bool corrected = false;
    const bool allowed = checkNeedleBarRange(x, correct, corrected);
    // Written back in every case, also when the verdict is false. Without correction x is still
    // the value that was read, so the command does not change.
    command->setAbsoluteX(x);
    return allowed;
}

bool CSwcCoordDistributor::checkNeedleBarRange(double& position, bool correct, bool& corrected)
{
    const std::vector<double> ranges = pairListOf(myHost->getStoreParameter(Param::VXK_ALLOWED_NEEDLE_BAR_RANGE));
    // Without a range nothing is allowed, and the position stays untouched even if a correction
    // was asked for.
    if (ranges.empty()) {
        return false;
    }
    // A position is allowed inside a pair, ends included, or within the tolerance of any boundary.
    // The code below takes the pairs as ascending: front() has to be the lowest start and back()
    // the highest end.
    const auto isAllowed = [&ranges](double x, double tolerance) {
        for (std::size_t index = 0; index < ranges.size(); index += 2) {
            if (x >= ranges[index] && x <= ranges[index + 1]) {
                return true;
            }
        }
        return std::any_of(ranges.begin(), ranges.end(),
                           [x, tolerance](double boundary) { return std::fabs(x - boundary) <= tolerance; });
    };
    if (correct) {
        // Positions up to half a swing step outside are left alone, and corrected ones land half a
        // step inside. With a step of 0.1 and the range [-4.5, 4.5], 4.54 stays as it is, while
        // 4.6 becomes 4.45.
        const double margin = static_cast<double>(myHost->getNeedleSwingStep()) * 0.5;
        corrected = !isAllowed(position, margin);
        if (corrected) {
            const std::size_t last = ranges.size() - 2;
            std::size_t chosen = 0;
            bool atStart = true;
            if (position < ranges.front()) {
                chosen = 0;
            } else if (position > ranges.back()) {
                chosen = last;
                atStart = false;
            } else {
                // The position lies in a gap between two ranges, and the nearer edge wins. With
                // [-4, -1] and [1, 4], 0.2 is 0.8 from the upper range and 1.2 from the lower one,
                // so it goes to the start of the upper. At 0.0 the distances are equal and the
                // lower range is taken at its end.
                for (std::size_t index = 0; index < last; index += 2) {
                    const double end = ranges[index + 1];
                    const double nextStart = ranges[index + 2];
                    if (position > end && position < nextStart) {
                        atStart = nextStart - position < position - end;
                        chosen = atStart ? index + 2 : index;
                        break;
                    }
                }
            }
            const double start = ranges[chosen];
            const double end = ranges[chosen + 1];
            // In a range narrower than the margin, stepping in from one edge would leave it at the
            // other. The middle is used instead: [1.00, 1.04] with a margin of 0.05 gives 1.02.
            if (end - start < margin) {
                position = (start + end) * 0.5;
            } else {
                position = atStart ? start + margin : end - margin;
            }
        }
        if (myHost->isMachineRunning()) {
            myHost->setNeedleBarRangeCorrected(true);
        }
        // The barrier step comes after the range correction because it limits the already
        // corrected target by where the needle really stands. It needs the host's mark and a
        // needle axis, otherwise the target stays as corrected above.
        CSwcLogicalAxis* const needle = needleAxis();
        if (myHost->isNeedleBarRangeCorrected() && needle != nullptr) {
            float actual = 0.0F;
            needle->getActualValue(actual);
            applyNeedleBarBarrier(actual, position);
        }
    }
    // Judged on the position as it is now, after both corrections, so a target that the barrier
    // pulled back is tested again.
    return isAllowed(position, kAllowedRangeTolerance);
}

void CSwcCoordDistributor::applyNeedleBarBarrier(float actualValue, double& target)
{
    const std::vector<double> zones = pairListOf(myHost->getStoreParameter(Param::VXK_NEEDLE_BAR_BARRIER));
    // Both values go onto the 0.01 grid before the comparison. The target keeps its rounded value
    // even when the method returns early because there are no zones or because the way is 0.05 or
    // less.
    double actual = toGrid(static_cast<double>(actualValue), 0.01);
    target = toGrid(target, 0.01);
    if (zones.empty() || std::fabs(actual - target) <= 0.05) {
        return;
    }
    // An actual value outside all zones is treated as standing at the outermost edge, so that the
    // search below finds the first or the last zone for it.
    actual = std::clamp(actual, zones.front(), std::max(zones.front(), zones.back()));
    std::size_t zone = zones.size();
    for (std::size_t index = 0; index < zones.size(); index += 2) {
        // Each zone is widened by 0.05 on both sides, so a needle resting on an edge still belongs
        // to it. Where two widened zones overlap, the first one wins.
        if (zones[index] < actual + 0.05 && zones[index + 1] > actual - 0.05) {
            zone = index;
            break;
        }
    }
    // The needle stands between two zones, and the middle of the gap decides. With zones [-4, -1]
    // and [1, 4] the middle is 0: an actual value of -0.3 belongs to the lower zone, 0.3 passes
    // the loop and keeps the last zone set beforehand.
    if (zone == zones.size()) {
        zone = zones.size() - 2;
        for (std::size_t index = 0; index + 2 < zones.size(); index += 2) {
            if (actual < (zones[index + 1] + zones[index + 2]) * 0.5) {
                zone = index;
                break;
            }
        }
    }
    const double lower = toGrid(zones[zone], 0.01);
    const double upper = toGrid(zones[zone + 1], 0.01);
    // The needle may not leave its zone in the direction of travel and is stopped 0.1 before the
    // edge. With zones [-4, -1] and [1, 4], going from -2 to 3 ends at -1.1, and going from 2 to
    // -3 ends at 1.1. A target within the zone is not changed.
    if (target > actual && target > upper) {
        target = upper - 0.1;
    } else if (target < actual && target < lower) {
        target = lower + 0.1;
    }
}

bool CSwcCoordDistributor::isRelativeCoordsWindowActive()
{
    // The window is not stored here; it follows from the scenario of the getter that is active at
    // the moment. setInRelativeCoordsWindow() hands the information to that getter.
    return myActiveGetter->getScenario() == ISwcCommandGetter::kRelativeScenario;
}

void CSwcCoordDistributor::doResetStitchParameters()
{
    // Asks for a count of 0, for which doApplyStitchCountParameterIfSet() releases nothing.
    sendMsgPARChangeParameter(Param::VXK_TIE_UP_STITCHES, static_cast<std::int32_t>(0));
    myRestartMark = false;
    myHost->setControllerParameter(
        PARI::CParameterRef(new PARI::CParameter(Param::SEW_INSERT_SECURING_STITCHES, new PARI::CVariant(false))));
    // Written after the reset above so that the saved parameter has the last word. It was put
    // aside by doProcessStitchCommand() or by doReloadCurrentCommand(), and it stays saved after
    // this call.
    if (mySavedSecuringParameter) {
        myHost->setControllerParameter(mySavedSecuringParameter);
    }
    if (isOn(myHost->getStoreParameter(Param::VXK_INSERT_SECURING_STITCHES_ON_TC))) {
        toEnterSilentMode();
    }
    doAcknowledgeProcessorState();
    // Goes to the mixed getter whether or not it is the active one.
    myMixedSystemGetter->setSkipLengthReport(true);
}

void CSwcCoordDistributor::distributeAbsoluteCoords(const CommandPtr& command)
{
    if (!command) {
        return;
    }
    // The needle moves first, and within that call the shifter hears of the new needle position.
    // It is told the thread consumption only afterwards.
    doMoveAbsoluteXAxis(command->getAbsoluteX());
    if (CSwcLogicalAxis* const axis = needleYAxis()) {
        axis->doMove(0.0F);
    }
    double consumption = 0.0;
    // The consumption is the length of the way between two penetrations: the previous command's
    // feed combined with the X difference of this one. A previous feed of (0, 3) and a difference
    // of 4 give sqrt(16 + 9) = 5. Without a previous command the shifter is told 0.
    if (myPreviousCommand) {
        const double x = myPreviousCommand->getFabricFeedX() + CSwcCommandFields::getXDifference(*command);
        const double y = myPreviousCommand->getFabricFeedY();
        consumption = std::sqrt(x * x + y * y);
    }
    traceInfoSwcCoordDistributor("ThreadConsumption = " + fixed(consumption, 2, 3) + " mm" + "  ----> at  " +
                                 myHost->getCombinationInfo());
    if (mySelectedShifter != nullptr) {
        mySelectedShifter->notifyNewThreadConsumption(static_cast<float>(consumption));
    }
    traceCoords("--- processAbsCoords() -------- Title: ", *command, false);
}

void CSwcCoordDistributor::doMoveAbsoluteXAxis(double x)
{
    CSwcLogicalAxis* const needle = needleAxis();
    // Without a current command or a needle axis nothing moves, and neither the shifter nor the
    // clutch hears of the stitch.
    if (!myCurrentCommand || needle == nullptr) {
        return;
    }
    float previous = 0.0F;
    // Has to be read before doMove() below, which commands a new value. The shifter needs the old
    // and the new position together.
    needle->getCommandedValue(previous);
    if (mySelectedShifter != nullptr) {
        mySelectedShifter->notifyNewNeedlePosition(previous, static_cast<float>(x));
    }
    // The axis also gets the position expected after this one: x = 1.5 with a difference of -3.0
    // gives -1.5. The difference comes from the current command, which need not be the one x was
    // taken from.
    const double next = x + CSwcCommandFields::getXDifference(*myCurrentCommand);
    needle->doMove(myLastCoupledX, static_cast<float>(x), static_cast<float>(next));
    const bool previousIsMove = CSwcCommandFields::isMove(myPreviousCommand);
    const bool currentIsMove = CSwcCommandFields::isMove(myCurrentCommand);
    traceInfoSwcCoordDistributor(std::string("doSkipStitch( 0, ") + (previousIsMove ? "1" : "0") + ", " +
                                 (currentIsMove ? "1" : "0") + " )");
    if (CSwcLogicalAxis* const axis = clutchAxis()) {
        axis->doSkipStitch(false, previousIsMove, currentIsMove);
    }
}

void CSwcCoordDistributor::distributeRelativeCoords(const CommandPtr& command)
{
    if (!command) {
        return;
    }
    // The fabric axes take the feeds as the command carries them, while the upper feed gets a
    // value with its own balance added. The Y feed goes through lengthMeasurementStep() so that
    // the length measurement sees the same value as the axis.
    if (CSwcLogicalAxis* const axis = feedXAxis()) {
        axis->doMove(static_cast<float>(command->getFabricFeedX()));
    }
    lengthMeasurementStep(command->getFabricFeedY());
    if (CSwcLogicalAxis* const axis = upperFeedAxis()) {
        axis->doMove(static_cast<float>(applyUpperBalance(command->getFabricFeedY())));
    }
    traceCoords("--- processRelCoords() -------- Title: ", *command, true);
}

void CSwcCoordDistributor::lengthMeasurementStep(double feedY)
{
    const PARI::CParameterRef length = myHost->getElementParameter(Param::SEW_LMS_CURRENT_LENGTH);
    const PARI::CParameterRef correction = myHost->getElementParameter(Param::SEW_LMS_CORRECTION);
    // Both parameters have to exist, though the current length is only tested for presence. The
    // feed is written into a clone of the correction parameter, so the original object keeps its
    // value, and the result goes to the temporary layer. The axis below moves in either case.
    if (length && correction) {
        PARI::CParameterRef copy(correction->clone());
        copy->setFloat(static_cast<float>(feedY));
        myHost->setElementParameter(copy, true, true, false, PARI::kLayerTemp);
    }
    if (CSwcLogicalAxis* const axis = feedYAxis()) {
        axis->doMove(static_cast<float>(feedY));
    }
}

void CSwcCoordDistributor::toNotifyEnterAbsoluteCoordsWindow()
{
    // The trigger lives on the stack and is handed straight to takeTrigger(), past the event pool
    // that queue() guards. Nothing may hold on to it once the call has returned.
    CSwcCoordDistributorTrigger event(toNotifyEnterAbsoluteCoordsWindow_CSwcCoordDistributor_Event,
                                      "toNotifyEnterAbsoluteCoordsWindow_CSwcCoordDistributor_Event");
    takeTrigger(event);
}

void CSwcCoordDistributor::toNotifyEnterRelativeCoordsWindow()
{
    CSwcCoordDistributorTrigger event(toNotifyEnterRelativeCoordsWindow_CSwcCoordDistributor_Event,
                                      "toNotifyEnterRelativeCoordsWindow_CSwcCoordDistributor_Event");
    takeTrigger(event);
}

// Returns 0 when the event was posted and -1 when the pool was full or posting failed. A 0 means
// that the request is waiting, not that it was carried out. The pool has to be tested before the
// event is created, because creating it already takes a place.
template <typename Event> std::int32_t CSwcCoordDistributor::queue(std::int32_t value)
{
    // A burst of requests beyond the pool is refused with an Error line, never
    // by exhausting the pool.
    if (Event::isPoolFull()) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    "CSwcCoordDistributor: event " + std::to_string(Event::kId) + " refused, its queue is full");
        return -1;
    }
    return TCSI::postOrTrace(*this, new Event(value), TCSI::Channel::SWC) ? 0 : -1;
}

std::int32_t CSwcCoordDistributor::updateCurrentStitch(std::int32_t stitch)
{
    // The processor reports a new combination's parameters in one burst, and
    // many of their operations ask for the stitch again: the update that is
    // still waiting serves them all, with the stitch asked for last.
    myQueuedStitch.store(stitch);
    if (myStitchUpdateQueued.exchange(true)) {
        return 0;
    }
    const std::int32_t result = queue<evSwcUpdateCurrentStitch>(stitch);
    // Without this the flag would stay set although no update is waiting, and each later request
    // would return 0 without ever queueing one.
    if (result != 0) {
        myStitchUpdateQueued.store(false);
    }
    return result;
}

std::int32_t CSwcCoordDistributor::takeQueuedStitch()
{
    // Cleared before the stitch is read: a request that comes in between
    // either is read here or queues an update of its own.
    myStitchUpdateQueued.store(false);
    return myQueuedStitch.load();
}

void CSwcCoordDistributor::doApplyStitchCountParameterIfSet()
{
    double value = 0.0;
    // Does nothing for a missing or non-positive count, whereas doApplyStitchCountParameter() then
    // releases one stitch. The cast cuts the decimals: 2.9 releases 2.
    if (Inputs::getValue(myHost->getStoreParameter(Param::VXK_TIE_UP_STITCHES), value) && value > 0.0) {
        releaseTieUpStitches(static_cast<std::int32_t>(value));
    }
}

void CSwcCoordDistributor::setInRelativeCoordsWindow(bool inside)
{
    myActiveGetter->setInRelativeCoordsWindow(inside);
}

void CSwcCoordDistributor::setFirstCommand(const CommandPtr& command)
{
    // A copy is stored, so later changes to the caller's command do not reach it; an empty command
    // clears the stored one. The setters for the second, previous, third and pending command work
    // the same way.
    myFirstCommand = command ? command->clone() : CommandPtr();
}

void CSwcCoordDistributor::setSecondCommand(const CommandPtr& command)
{
    mySecondCommand = command ? command->clone() : CommandPtr();
}

void CSwcCoordDistributor::setPreviousCommand(const CommandPtr& command)
{
    myPreviousCommand = command ? command->clone() : CommandPtr();
}

// ---- the operations the worker forwards ------------------------------------

void CSwcCoordDistributor::releaseDedicatedTieUpStitches(std::int32_t count)
{
    // releaseTieUpStitches() only queues the request; this method carries it out. The feeds are
    // set to 0 before the host gets the stitches, and the host receives a copy of the previous
    // command or an empty one.
    myHost->notifyTieUpStitches(false);
    myHost->updateCurrentStitch(-1, false);
    resetFeeds();
    myHost->releaseDedicatedTieUpStitches(count, myPreviousCommand ? myPreviousCommand->clone() : CommandPtr());
}

std::int32_t CSwcCoordDistributor::queryProcessorState()
{
    return myHost->queryState();
}

void CSwcCoordDistributor::setAxesSharedMode(bool shared)
{
    CSwcLogicalAxis::setAxesSharedMode(shared);
}

void CSwcCoordDistributor::doUpdateNeedleBarClutchForCommand(std::int32_t /*value*/)
{
    CSwcLogicalAxis* const clutch = clutchAxis();
    // Acts only while a clutch change is pending and never disables the declutching.
    // doApplyNeedleBarClutchForCommand() is the one that also switches it off, when there is no
    // current command or no hold.
    if (myHost->isNeedleBarClutchChangePending() && clutch != nullptr) {
        clutch->enableDeclutchPrimary(CSwcCommandFields::isMove(myCurrentCommand));
    }
}

void CSwcCoordDistributor::doApplyNeedleBarClutchForCommand()
{
    CSwcLogicalAxis* const clutch = clutchAxis();
    if (clutch == nullptr) {
        return;
    }
    if (myCurrentCommand && myNeedleBarClutchHold) {
        clutch->enableDeclutchPrimary(CSwcCommandFields::isMove(myCurrentCommand));
    } else {
        clutch->disableDeclutchPrimary();
    }
}

void CSwcCoordDistributor::setAxesSecondSharedMode(bool suppressed)
{
    if (axes() != nullptr) {
        axes()->getDefaultAxis()->setMoveIsSuppressed(suppressed);
    }
}

void CSwcCoordDistributor::toEnterSilentMode()
{
    CSwcCoordDistributorTrigger event(toEnterSilentMode_CSwcCoordDistributor_Event,
                                      "toEnterSilentMode_CSwcCoordDistributor_Event");
    takeTrigger(event);
}

void CSwcCoordDistributor::toExitSilentMode()
{
    CSwcCoordDistributorTrigger event(toExitSilentMode_CSwcCoordDistributor_Event,
                                      "toExitSilentMode_CSwcCoordDistributor_Event");
    takeTrigger(event);
}

void CSwcCoordDistributor::toSWCStartCurrentCombination()
{
    CSwcCoordDistributorTrigger event(toSWCStartCurrentCombination_CSwcCoordDistributor_Event,
                                      "toSWCStartCurrentCombination_CSwcCoordDistributor_Event");
    takeTrigger(event);
}

std::int32_t CSwcCoordDistributor::releaseTieUpStitches(std::int32_t count)
{
    return queue<evSwcReleaseDedicatedTieUpStitches>(count);
}

std::int32_t CSwcCoordDistributor::updateCurrentStitchImmediately(std::int32_t stitch)
{
    return queue<evSwcUpdateCurrentStitchImmediately>(stitch);
}

void CSwcCoordDistributor::doApplyStitchCountParameter()
{
    double value = 0.0;
    if (Inputs::getValue(myHost->getStoreParameter(Param::VXK_TIE_UP_STITCHES), value) && value > 0.0) {
        releaseTieUpStitches(static_cast<std::int32_t>(value));
    } else {
        releaseTieUpStitches(1);
    }
}

void CSwcCoordDistributor::doProcessStitchCommand(bool atOnce, const PARI::CParameterRef& reset,
                                                  const PARI::CParameterRef& securing, bool feed)
{
    if (!myCurrentCommand) {
        return;
    }
    // Kept for doResetStitchParameters(), which writes it back. An empty parameter clears what an
    // earlier call had saved.
    mySavedSecuringParameter = reset ? PARI::CParameterRef(reset->clone()) : PARI::CParameterRef();
    // The actual positions are read before anything else because resetFeeds() below commands the
    // feed axes to 0.
    const double actualX = readActualNeedleX();
    float feedX = 0.0F;
    float feedY = 0.0F;
    if (CSwcLogicalAxis* const axis = feedXAxis()) {
        axis->getActualValue(feedX);
    }
    if (CSwcLogicalAxis* const axis = feedYAxis()) {
        axis->getActualValue(feedY);
    }
    // Two independent copies are taken before the current command is changed. The branches decide
    // how the needle position and the feed are shared out between them.
    CommandPtr first = myCurrentCommand->clone();
    CommandPtr second = myCurrentCommand->clone();
    if (isRelativeCoordsWindowActive() && atOnce && feed) {
        // In this case the fabric feed is already under way. Both new stitches stay at the last X
        // at which the needle was coupled, and the second takes over the feeds the axes really
        // have. The first and second commands held so far are put aside as third and pending, and
        // the flag makes the relative phase's closing steps run at the end of this method.
        myProcessorPending = true;
        setPendingCommand(getSecondCommand());
        setThirdCommand(getFirstCommand());
        first->setAbsoluteX(myLastCoupledX);
        first->setFabricFeedX(0.0);
        first->setFabricFeedY(0.0);
        second->setAbsoluteX(myLastCoupledX);
        second->setFabricFeedX(feedX);
        second->setFabricFeedY(feedY);
        resetFeeds();
    } else if (isRelativeCoordsWindowActive()) {
        // The feed moves from the current command to the second stitch, whose copy was made before
        // the zeros are written. A current Y feed of 2.0 leaves 0 in the first stitch, 2.0 in the
        // second and 0 in the current command. No axis is moved here.
        first->setFabricFeedX(0.0);
        first->setFabricFeedY(0.0);
        myCurrentCommand->setFabricFeedX(0.0);
        myCurrentCommand->setFabricFeedY(0.0);
    } else {
        // Outside the window the needle stays where it actually is, and the second stitch repeats
        // the previous command's feeds, or 0 without one. The current feeds are dropped, in the
        // command and on the axes.
        first->setAbsoluteX(actualX);
        first->setFabricFeedX(0.0);
        first->setFabricFeedY(0.0);
        second->setAbsoluteX(actualX);
        second->setFabricFeedX(myPreviousCommand ? myPreviousCommand->getFabricFeedX() : 0.0);
        second->setFabricFeedY(myPreviousCommand ? myPreviousCommand->getFabricFeedY() : 0.0);
        resetFeeds();
    }
    first->setBreakAtEnd(atOnce ? 2 : 0);
    second->setBreakAtEnd(atOnce ? 2 : 0);
    myHost->insertSecuringStitches(first, second, securing);
    // Tests the member and not the branch taken above, so a flag still set by an earlier call has
    // the same effect. doAcknowledgeProcessorState() and doProcessPendingCommand() clear it.
    if (myProcessorPending) {
        lookAheadAndRecordPenetration();
        finishRelativePhase();
    }
}

void CSwcCoordDistributor::doProcessPendingCommand(std::int32_t value)
{
    if (!myCurrentCommand) {
        return;
    }
    // At the start of a seam there is no previous command, and a copy of the current one takes its
    // place. The reference X is the last coupled needle position on a 0.001 grid: 1.23456 becomes
    // 1.235.
    CommandPtr previous = myPreviousCommand ? myPreviousCommand->clone() : myCurrentCommand->clone();
    CSwcCommandFields::setReferenceX(*previous, toGrid(static_cast<double>(myLastCoupledX), 0.001));
    myHost->handOverPendingCommand(previous, myCurrentCommand, value);
    myHost->acknowledgeState(0);
    myProcessorPending = false;
    // doUpdateCurrentStitch() leaves out the scenario only for a positive stitch, so -1 makes sure
    // that it is updated.
    updateCurrentStitch(-1);
}

void CSwcCoordDistributor::doRefreshNeedleBarClutch()
{
    CSwcLogicalAxis* clutch = clutchAxis();
    if (!myCurrentCommand || clutch == nullptr) {
        return;
    }
    // Counterpart of doResetNeedleBarClutch(): that method stores on the clutch axis whether
    // declutching was enabled and whether it was engaged, and this one brings both back. The
    // enabling comes before the move.
    if (clutch->getMyNeedleBarClutchHasToBeEnabled()) {
        clutch->enableDeclutchPrimary(CSwcCommandFields::isMove(myCurrentCommand));
    } else {
        clutch->disableDeclutchPrimary();
    }
    clutch->doMove(clutch->getMyNeedleBarClutchHasToBeEngaged());
}

void CSwcCoordDistributor::setMaxDifferenceCoords(float f0, float f1, float f2, float f3, float f4, float f5, float f6,
                                                  float f7, float f8, float f9, float f10, float f11, bool force)
{
    if (axes() == nullptr) {
        return;
    }
    // An axis the server lacks takes no range.
    if (CSwcLogicalAxis* const axis = needleAxis()) {
        // The values come in four groups of three: needle X, needle Y, feed X and feed Y. In each
        // group the first value is the range's third argument, followed by the lower and the upper
        // limit; for the needle that is f0, then f1 and f2.
        axis->setMaxTraversingRange(f1, f2, f0, force);
    }
    if (CSwcLogicalAxis* const axis = needleYAxis()) {
        axis->setMaxTraversingRange(f4, f5, f3, force);
    }
    double orientation = 0.0;
    Inputs::getValue(myHost->getElementParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE), orientation);
    double pattern = 0.0;
    if (Inputs::getValue(myHost->getElementParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE), pattern)) {
        orientation += pattern;
    }
    // Brings the sum of both angles down to at most 360: 370 becomes 10, and 720 becomes 360
    // rather than 0. The test below treats 360 like 0, as not rotated.
    if (orientation > 360.0) {
        orientation -= 360.0 * std::ceil((orientation - 360.0) / 360.0);
    }
    const bool balanced = isOn(myHost->getElementParameter(Param::SEW_BALANCE_X));
    // For a rotated pattern, free feed or an X balance the given X range is not used; the feed X
    // axis gets its whole range instead.
    if ((orientation > 0.01 && orientation < 359.99) || myHost->isFreeFeed() || balanced) {
        setNeedleSwingRange(true);
    } else if (CSwcLogicalAxis* const axis = feedXAxis()) {
        axis->setMaxTraversingRange(f7, f8, f6, force);
    }
    if (CSwcLogicalAxis* const axis = feedYAxis()) {
        axis->setMaxTraversingRange(f10, f11, f9, force);
    }
    // The upper feed's limits are balanced like its feeds, with the sign of each limit. A
    // correction of 0.2 turns -3 and 3 into -3.2 and 3.2, as far as the axis allows.
    const auto upperLower = static_cast<float>(applyUpperBalance(static_cast<double>(f10)));
    const auto upperUpper = static_cast<float>(applyUpperBalance(static_cast<double>(f11)));
    if (CSwcLogicalAxis* const axis = upperFeedAxis()) {
        axis->setMaxTraversingRange(upperLower, upperUpper, f9, force);
    }
}

void CSwcCoordDistributor::doRequestRestartMark()
{
    myRestartMark = true;
    doApplyStitchCountParameterIfSet();
}

void CSwcCoordDistributor::doUpdateCurrentStitch(std::int32_t stitch)
{
    if (!myHost->isProcessorReady() || !myHost->isStitchUpdateAllowed()) {
        return;
    }
    // The scenario stays as it is only when all four hold: there is a current command, the stitch
    // is positive, the command is marked to be kept, and the relative window is active. The
    // presser foot pressure below is renewed either way.
    if (!myCurrentCommand || stitch <= 0 || !CSwcCommandFields::isKeep(*myCurrentCommand) ||
        !isRelativeCoordsWindowActive()) {
        myActiveGetter->updateScenario(myCurrentCommand, stitch);
    }
    if (CSwcLogicalAxis* const axis = pressureAxis()) {
        axis->doMove(myHost->getPresserFootPressureValue());
    }
}

void CSwcCoordDistributor::doAcknowledgeProcessorState()
{
    doAcknowledgeProcessorState(0);
}

void CSwcCoordDistributor::setThirdCommand(const CommandPtr& command)
{
    myThirdCommand = command ? command->clone() : CommandPtr();
}

void CSwcCoordDistributor::setPendingCommand(const CommandPtr& command)
{
    myPendingCommand = command ? command->clone() : CommandPtr();
}

// ---- the operations of the worker -------------------------------------------

bool CSwcCoordDistributor::startBehavior()
{
    const bool started = TCSI::CObservableReactive::startBehavior();
    // A failed start is traced but does not end the method; the axes and the shifter are still set
    // up, and the caller learns of the failure from the result.
    if (!started) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault,
                    " CSwcCoordDistributor::startBehavior() failed !!!");
    }
    const CSwcConfiguration* configuration = myHost->getConfiguration();
    if (configuration != nullptr && axes() != nullptr) {
        axes()->setNotifyDifferentMaxTraversingRangeOnly(configuration->getNotifyDifferentMaxTraversingRangeOnly());
        if (CSwcLogicalAxis* const axis = tensionAxis()) {
            axis->setMappingIsActive(configuration->getMappingSewThreadTensionToVxkThreadTensionIsActive());
        }
        if (CSwcLogicalAxis* const axis = pressureAxis()) {
            axis->setMappingIsActive(configuration->getMappingSewPresserFootPressureToVxkPresserFootPressureIsActive());
        }
        if (CSwcLogicalAxis* const axis = clutchAxis()) {
            axis->setSpeedRestriction(static_cast<std::int16_t>(configuration->getNeedleBarClutchSpeedRestriction()));
        }
    }
    // Replaces the shifter chosen in the constructor. If the configuration names none that exists,
    // no shifter is selected from here on.
    selectShifterByName();
    myHost->takeOverParameterSet();
    return started;
}

bool CSwcCoordDistributor::doApplyStartCoordinates(bool reset)
{
    if (reset) {
        myRestartMark = false;
    }
    // Each seam starts with the combination's tension and the offset as they
    // are now: an offset changed while the machine did not sew (on the setup
    // screens) reaches the stepper with the first stitch.
    doUpdateThreadTension();
    double x = 0.0;
    double y = 0.0;
    if (myHost->getStartCoordinates(x, y)) {
        if (CSwcLogicalAxis* const axis = feedXAxis()) {
            axis->doMove(static_cast<float>(x));
        }
        // The Y start goes through the length measurement and needs a current command; the X start
        // does not. Without start coordinates both axes stay where they are. The method returns
        // true in each case.
        if (myCurrentCommand) {
            lengthMeasurementStep(y);
        }
    }
    doAcknowledgeProcessorState(0);
    return true;
}

void CSwcCoordDistributor::doDisableAxisMoves()
{
    // A static switch for all logical axes, not for one distributor. doEnableAxisMoves() has to
    // follow before any axis moves again.
    CSwcLogicalAxis::setMovesEnabled(false);
}

void CSwcCoordDistributor::doEnableAxisMoves()
{
    CSwcLogicalAxis::setMovesEnabled(true);
}

bool CSwcCoordDistributor::doPrepareWorker()
{
    bool initialized = myStrategies->getRegularPractical().initializeTables();
    // The call stands before the && on purpose: each strategy's tables are initialised even when
    // an earlier one failed, and the result is true only if all succeeded.
    initialized = myStrategies->getOffsetX().initializeTables() && initialized;
    initialized = myStrategies->getDirectionOnly().initializeTables() && initialized;
    initialized = myStrategies->getDirectionAndScalings().initializeTables() && initialized;
    const CSwcConfiguration* configuration = myHost->getConfiguration();
    // Without a configuration the getter selected so far stays active.
    if (configuration != nullptr) {
        myActiveGetter = configuration->getEnableGetSeparatedCoords()
                             ? static_cast<ISwcCommandGetter*>(mySeparatedGetter.get())
                             : myMixedSystemGetter.get();
    }
    return initialized;
}

void CSwcCoordDistributor::setNeedleBarClutchHold(bool hold)
{
    // A repeated call with the same value must not touch the clutch, so only a change goes on. The
    // new value is stored even without a clutch axis, and doApplyNeedleBarClutchForCommand() reads
    // it later.
    if (hold == myNeedleBarClutchHold) {
        return;
    }
    myNeedleBarClutchHold = hold;
    CSwcLogicalAxis* const clutch = clutchAxis();
    if (clutch == nullptr) {
        return;
    }
    if (hold && myCurrentCommand) {
        // Releasing the hold does not disable the declutching while a clutch change is pending,
        // since that change still needs it. Setting the hold without a current command takes the
        // same path.
        clutch->enableDeclutchPrimary(CSwcCommandFields::isMove(myCurrentCommand));
    } else if (!myHost->isNeedleBarClutchChangePending()) {
        clutch->disableDeclutchPrimary();
    }
}

void CSwcCoordDistributor::doApplyNeedleBarClutch(bool apply)
{
    CSwcLogicalAxis* const clutch = clutchAxis();
    if (clutch == nullptr) {
        return;
    }
    // This is the secondary declutching, switched separately from the primary one that the hold
    // controls.
    if (apply && myCurrentCommand) {
        clutch->enableDeclutchSecondary(CSwcCommandFields::isMove(myCurrentCommand));
    } else {
        clutch->disableDeclutchSecondary();
    }
}

void CSwcCoordDistributor::setNeedleSwingRange(bool free)
{
    CSwcLogicalAxis* axis = feedXAxis();
    if (axis == nullptr) {
        return;
    }
    // Works on the fabric feed's X axis. Free means the axis's whole range, with half its width as
    // third value: limits of -1 and 1 give 1. Otherwise the range shrinks to 0.
    if (free) {
        float lower = 0.0F;
        float upper = 0.0F;
        axis->getMinValue(lower);
        axis->getMaxValue(upper);
        axis->setMaxTraversingRange(lower, upper, (upper - lower) * 0.5F, false);
    } else {
        axis->setMaxTraversingRange(0.0F, 0.0F, 0.0F, false);
    }
}

bool CSwcCoordDistributor::queryProcessorFlag()
{
    return myHost->queryFlag();
}

std::int32_t CSwcCoordDistributor::queryProcessorValue()
{
    return myHost->queryValue();
}

void CSwcCoordDistributor::doResetNeedleBarClutch()
{
    CSwcLogicalAxis* clutch = clutchAxis();
    if (clutch == nullptr) {
        return;
    }
    // The present state is stored on the axis before the clutch is moved and the declutching
    // disabled. In the opposite order doRefreshNeedleBarClutch() would bring back the state after
    // the reset.
    clutch->setMyNeedleBarClutchHasToBeEnabled(clutch->getMyIsNeedleBarClutchInvolved());
    // Without a device the state is not reported: the clutch counts as not engaged.
    bool engaged = false;
    clutch->getNeedleBarClutchState(engaged);
    clutch->setMyNeedleBarClutchHasToBeEngaged(engaged);
    clutch->doMove(false);
    clutch->disableDeclutchPrimary();
}

void CSwcCoordDistributor::doReloadCurrentCommand()
{
    if (!myCurrentCommand) {
        return;
    }
    // doResetStitchParameters() writes this back later, which sets the tie-up count to 0.
    mySavedSecuringParameter = PARI::CParameterRef(
        new PARI::CParameter(Param::VXK_TIE_UP_STITCHES, new PARI::CVariant(static_cast<std::int32_t>(0))));
    // The needle and the feeds are read and copied before resetFeeds() changes them. The reloaded
    // command carries no feed, so reloading does not move the fabric a second time.
    const double actualX = readActualNeedleX();
    CommandPtr reload = myCurrentCommand->clone();
    reload->setFabricFeedX(0.0);
    reload->setFabricFeedY(0.0);
    if (myHost->isMachineRunning()) {
        resetFeeds();
    } else if (isRelativeCoordsWindowActive()) {
        // Within the relative window the reloaded command keeps the last coupled X while the
        // needle is commanded to where it actually stands. Outside the window the command takes
        // the actual X. With the machine running, the command's own X stays.
        reload->setAbsoluteX(myLastCoupledX);
        doMoveAbsoluteXAxis(actualX);
        resetFeeds();
    } else {
        reload->setAbsoluteX(actualX);
        resetFeeds();
    }
    myHost->reloadCommand(reload);
}

void CSwcCoordDistributor::handleRestartSegment(std::int32_t segment)
{
    myHost->requestNeedleBarClutchUpdate(0);
    myHost->restartSegment(segment, !myHost->isMachineRunning());
    const CSwcConfiguration* configuration = myHost->getConfiguration();
    if (configuration != nullptr) {
        myHost->setBackSteppingHistorySize(configuration->getBackSteppingHistorySize());
    }
}

void CSwcCoordDistributor::setZRGInsertSecuringStitchesIsActive(bool active)
{
    myMixedSystemGetter->setSuspended(active);
}

void CSwcCoordDistributor::doUpdatePresserFootPressure(float value)
{
    if (CSwcLogicalAxis* const axis = pressureAxis()) {
        axis->doMove(value);
    }
}

void CSwcCoordDistributor::doUpdateUpperFeedY(float value)
{
    CSwcLogicalAxis* const upperFeed = upperFeedAxis();
    if (!myCurrentCommand || upperFeed == nullptr) {
        return;
    }
    // The command keeps the value without balance, and only the axis gets the balanced one.
    // Repeated calls therefore do not add the balance up.
    myCurrentCommand->setFabricFeedY(static_cast<double>(value));
    upperFeed->doMove(static_cast<float>(applyUpperBalance(static_cast<double>(value))));
}

void CSwcCoordDistributor::doPrepareStart()
{
    myHost->prepareStart();
}

void CSwcCoordDistributor::doAcknowledgeProcessorState(std::int32_t value)
{
    myHost->acknowledgeState(value);
    myProcessorPending = false;
}

// ---- the phases --------------------------------------------------------------

void CSwcCoordDistributor::processAbsolutePhase()
{
    if (myCurrentCommand) {
        myActiveGetter->convertCommand(myCurrentCommand);
        // convertCommand() gets the pointer by reference and may leave it empty, so it is tested
        // again before the fabric moves.
        if (myCurrentCommand) {
            distributeRelativeCoords(myCurrentCommand);
        }
    }
    if (myMoveFlag) {
        // Cleared here so that one move declutches for one phase only. The next absolute phase
        // takes the other branch and engages the needle bar again unless a new move was announced.
        myMoveFlag = false;
        updateNeedleBarClutch(true);
    } else if (CSwcLogicalAxis* const axis = clutchAxis()) {
        axis->setMyIsNeedleBarClutchInvolved(isClutchInvolved());
        axis->doMove(false);
    }
    myHost->setTestPin2(false);
}

void CSwcCoordDistributor::processRelativePhase()
{
    // Without a clutch axis the needle counts as coupled. While it is declutched the last coupled
    // position is not updated, so the later code still knows where the needle stood before the
    // move.
    bool coupled = true;
    if (CSwcLogicalAxis* const axis = clutchAxis()) {
        axis->getNeedleBarClutchState(coupled);
    }
    if (coupled) {
        // Has to happen before the look-ahead, which commands the next needle position and would
        // overwrite the value wanted here.
        if (CSwcLogicalAxis* const axis = needleAxis()) {
            axis->getCommandedValue(myLastCoupledX);
        }
        if (CSwcLogicalAxis* const axis = needleYAxis()) {
            axis->getCommandedValue(myLastCoupledY);
        }
    }
    lookAheadAndRecordPenetration();
    finishRelativePhase();
}

void CSwcCoordDistributor::lookAheadAndRecordPenetration()
{
    lookAhead();
    // The look-ahead runs first because fetching a command can change the flag. A move makes no
    // penetration, so the last recorded position stays; without a needle axis 0 is recorded.
    if (!myMoveFlag) {
        float actual = 0.0F;
        if (CSwcLogicalAxis* const axis = needleAxis()) {
            axis->getActualValue(actual);
        }
        myHost->setControllerParameter(makeFloatParameter(Param::SEW_LAST_NPX_PENETRATION, actual));
    }
}

void CSwcCoordDistributor::finishRelativePhase()
{
    myHost->setTestPin2(false);
    myHost->requestNeedleBarClutchUpdate(1);
}

void CSwcCoordDistributor::startCurrentCombination()
{
    myActiveGetter->doTrigger(myCurrentCommand);
}

void CSwcCoordDistributor::lookAhead()
{
    if (!myCurrentCommand) {
        return;
    }
    // The measured length is set to 0 once per mark, before the next command is fetched.
    if (myLengthResetMark) {
        myHost->setElementParameter(makeFloatParameter(Param::SEW_LMS_CURRENT_LENGTH, 0.0F), true, true, false,
                                    PARI::kLayerTemp);
        myLengthResetMark = false;
    }
    double sumX = 0.0;
    double sumY = 0.0;
    bool merge = false;
    std::int32_t rounds = 0;
    // Commands are fetched until one is not to be merged. Each merged command disappears, and its
    // feed is carried into the next: if Y feeds of 0.2 and 0.3 are merged and 1.0 is not, the
    // command that is sewn has 1.5. The number of rounds is limited, so a long run of merges
    // cannot block the phase.
    do {
        myActiveGetter->getNextCommand(myCurrentCommand);
        ++rounds;
        if (!myCurrentCommand) {
            continue;
        }
        USPI::IUspDualLayeredCommand& command = *myCurrentCommand;
        command.setFabricFeedX(command.getFabricFeedX() + sumX);
        command.setFabricFeedY(command.getFabricFeedY() + sumY);
        // The monitor stands first because it also keeps its sums up to date; behind the || a
        // command marked for merging would be left out of them.
        merge = hasStitchInStitchSituation(command) || CSwcCommandFields::isMerge(command);
        // A command with a break has to be sewn itself, because merging would drop its break
        // together with the command.
        if (command.getBreakAtEnd() != 0) {
            merge = false;
        }
        if (merge) {
            // The command already carries the feeds merged before it: the
            // sum carried on is the plain sum of every merged feed.
            sumX = command.getFabricFeedX();
            sumY = command.getFabricFeedY();
        }
    } while (merge && rounds < kMaxLookAheadRounds);
    if (myCurrentCommand) {
        distributeAbsoluteCoords(myCurrentCommand);
    }
    // Sent even when no command came, but not when the method returned at the top.
    myHost->forceNotification();
}

bool CSwcCoordDistributor::hasStitchInStitchSituation(USPI::IUspDualLayeredCommand& command)
{
    // A command excluded from the monitor, a missing mode and mode 0 all return before the sums
    // are touched, so such stitches do not count towards the distance.
    if (CSwcCommandFields::isNoMonitor(command)) {
        return false;
    }
    double mode = 0.0;
    if (!Inputs::getValue(myHost->getElementParameter(Param::SEW_STITCH_IN_STITCH_MONITOR), mode)) {
        return false;
    }
    bool log = false;
    bool nudge = false;
    bool mergeIt = false;
    // Modes 1 and 2 log, 2 and 3 move the needle aside, 4 and 5 merge, and 4 logs as well. Any
    // other number has no effect on the stitch but still lets the sums run.
    switch (static_cast<std::int32_t>(mode)) {
    case 0:
        return false;
    case 1:
        log = true;
        break;
    case 2:
        log = true;
        nudge = true;
        break;
    case 3:
        nudge = true;
        break;
    case 4:
        log = true;
        mergeIt = true;
        break;
    case 5:
        mergeIt = true;
        break;
    default:
        break;
    }
    double radius = kDefaultStitchInStitchRadius;
    Inputs::getValue(myHost->getElementParameter(Param::SEW_STITCH_IN_STITCH_RADIUS), radius);
    // A move is no stitch: it neither counts nor changes the sums.
    if (command.getCommandType() == CSwcCommandFields::kMove) {
        return false;
    }
    // The sums measure the distance from the last penetration that lay far enough away, not the
    // length of one stitch. With a radius of 0.1 and stitches of 0.04 in Y that are not merged,
    // the first two give 0.04 and 0.08 and are too close; the third reaches 0.12, counts as far
    // enough and clears the sums.
    ourStitchInStitchSumY += command.getFabricFeedY();
    ourStitchInStitchSumX += command.getFabricFeedX() + CSwcCommandFields::getXDifference(command);
    const double distance =
        std::sqrt(ourStitchInStitchSumX * ourStitchInStitchSumX + ourStitchInStitchSumY * ourStitchInStitchSumY);
    if (distance >= radius) {
        resetStitchInStitchSums();
        return false;
    }
    if (log) {
        traceInfoSwcCoordDistributor(" Radius = " + fixed(distance, 3, 3) + "  ----> hasStitchInStitchSituation at  " +
                                     myHost->getCombinationInfo());
    }
    if (mergeIt) {
        return true;
    }
    // Moves the needle by 0.5 towards lower X, or towards higher X when it is already below -4.0:
    // 2.0 becomes 1.5 and -4.2 becomes -3.7. The result is still false, so the stitch is sewn and
    // not merged.
    if (nudge) {
        const double x = command.getAbsoluteX();
        command.setAbsoluteX(x < -4.0 ? x + 0.5 : x - 0.5);
    }
    return false;
}

void CSwcCoordDistributor::resetStitchInStitchSums()
{
    ourStitchInStitchSumX = 0.0;
    ourStitchInStitchSumY = 0.0;
}

// ---- balance, clutch and feeds ---------------------------------------------------

void CSwcCoordDistributor::applyBalance(USPI::IUspDualLayeredCommand& command)
{
    double patternType = 0.0;
    // The return comes before any limiting, so for this type the feeds pass through exactly as
    // given.
    if (Inputs::getValue(myHost->getElementParameter(Param::SEW_PATTERN_TYPE), patternType) &&
        static_cast<std::int32_t>(patternType) == kPatternTypeWithoutBalance) {
        return;
    }
    const CSwcConfiguration* configuration = myHost->getConfiguration();
    const double resolutionX =
        configuration != nullptr ? static_cast<double>(configuration->getBalanceXResolution()) : 0.0;
    const double resolutionY =
        configuration != nullptr ? static_cast<double>(configuration->getBalanceYResolution()) : 0.0;
    const auto balanceOne = [this](std::int32_t selectiveId, std::int32_t actionId, std::int32_t balanceId,
                                   double resolution, CSwcLogicalAxis* axis, float limit, double feed) {
        // In a segment with selective balance only the actions marked for it are balanced. Without
        // the segment's mark each action is.
        if (isOn(myHost->getElementParameter(selectiveId)) && !isOn(myHost->getElementParameter(actionId))) {
            return feed;
        }
        double balance = 0.0;
        if (!Inputs::getValue(myHost->getElementParameter(balanceId), balance)) {
            return feed;
        }
        float lower = -limit;
        float upper = limit;
        // The axis's own limits replace the default ones.
        if (axis != nullptr) {
            axis->getMinValue(lower);
            axis->getMaxValue(upper);
        }
        // A balance of 0.5 with a resolution of 0.02 shifts the feed by 0.5 * 100 * 0.02 = 1.0, so
        // 2.0 becomes 3.0. The result is then limited: with an upper limit of 5.0, a feed of 4.5
        // ends at 5.0. With a resolution of 0 the limiting still takes place.
        double balanced = feed + balance * 100.0 * resolution;
        limitTo(balanced, lower, upper);
        return balanced;
    };
    command.setFabricFeedX(balanceOne(Param::SEW_SEGMENT_HAS_SELECTIVE_BALANCE_X,
                                      Param::SEW_ACTION_HAS_TO_BE_X_BALANCED, Param::SEW_BALANCE_X, resolutionX,
                                      feedXAxis(), kDefaultFeedXLimit, command.getFabricFeedX()));
    command.setFabricFeedY(balanceOne(Param::SEW_SEGMENT_HAS_SELECTIVE_BALANCE_Y,
                                      Param::SEW_ACTION_HAS_TO_BE_Y_BALANCED, Param::SEW_BALANCE_Y, resolutionY,
                                      feedYAxis(), kDefaultFeedYLimit, command.getFabricFeedY()));
}

double CSwcCoordDistributor::applyUpperBalance(double feedY)
{
    // Without a processor the upper feed follows the lower one unchanged and unlimited.
    if (!myHost->hasProcessor()) {
        return feedY;
    }
    const CSwcConfiguration* configuration = myHost->getConfiguration();
    const double resolution =
        configuration != nullptr ? static_cast<double>(configuration->getBalanceYResolution()) : 0.0;
    double balance = 0.0;
    Inputs::getValue(myHost->getElementParameter(Param::SEW_BALANCE_UPPER_Y), balance);
    const double correction = balance * 100.0 * resolution;
    // The correction lengthens or shortens the feed in its own direction: with 0.1, a feed of 2.0
    // becomes 2.1 and -2.0 becomes -2.1. A feed of 0 counts as forward. The command is not
    // changed, unlike in applyBalance().
    double balanced = feedY >= 0.0 ? feedY + correction : feedY - correction;
    float lower = -kDefaultFeedYLimit;
    float upper = kDefaultFeedYLimit;
    if (CSwcLogicalAxis* const axis = upperFeedAxis()) {
        axis->getMinValue(lower);
        axis->getMaxValue(upper);
    }
    limitTo(balanced, lower, upper);
    return balanced;
}

bool CSwcCoordDistributor::isClutchInvolved()
{
    return myHost->isNeedleBarClutchInvolved() || myHost->isNeedleBarClutchChangePending();
}

void CSwcCoordDistributor::updateNeedleBarClutch(bool declutch)
{
    const bool involved = isClutchInvolved();
    if (declutch && !involved) {
        myHost->applyNeedleBarClutch(true);
    }
    if (CSwcLogicalAxis* const axis = clutchAxis()) {
        axis->setMyIsNeedleBarClutchInvolved(involved);
        axis->doMove(declutch);
    }
}

void CSwcCoordDistributor::resetFeeds()
{
    // The command is cleared along with the axes, so that a later distribution does not bring the
    // old feed back. The Y feed goes through the length measurement, which then records 0 too. The
    // upper feed axis is not moved here.
    if (myCurrentCommand) {
        myCurrentCommand->setFabricFeedX(0.0);
        myCurrentCommand->setFabricFeedY(0.0);
    }
    if (CSwcLogicalAxis* const axis = feedXAxis()) {
        axis->doMove(0.0F);
    }
    lengthMeasurementStep(0.0);
}

double CSwcCoordDistributor::readActualNeedleX()
{
    // The result is 0.0 when there is no needle axis.
    float actual = 0.0F;
    if (CSwcLogicalAxis* const axis = needleAxis()) {
        axis->getActualValue(actual);
    }
    return static_cast<double>(actual);
}

void CSwcCoordDistributor::traceCoords(const char* title, const USPI::IUspDualLayeredCommand& command, bool relative)
{
    // Tested first so that neither the host is asked nor any text formatted while the level is
    // off.
    if (!TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        return;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myHost->getCurrentElementIndices(pattern, segment, action);
    char indices[32];
    std::snprintf(indices, sizeof indices, "%4d%5d%5d", pattern, segment, action);
    traceInfoSwcCoordDistributor(std::string(title) + myHost->getTitle());
    traceInfoSwcCoordDistributor("  Pat  Seg  Act                 Axis-Coords   Tackarune   Segment-Length");
    if (relative) {
        traceInfoSwcCoordDistributor(std::string(indices) + "   ScaleX " + fixed(1.0, 5, 3) + " FFX " +
                                     fixed(command.getFabricFeedX(), 6, 3));
        traceInfoSwcCoordDistributor(std::string(indices) + "   ScaleY " + fixed(1.0, 5, 3) + " FFY " +
                                     fixed(command.getFabricFeedY(), 6, 3) + " LMS-Value " +
                                     fixed(command.getFabricFeedY(), 9, 3) + " AccumulatedY " +
                                     fixed(ourStitchInStitchSumY, 9, 3));
    } else {
        traceInfoSwcCoordDistributor(std::string(indices) + "   ScaleX " + fixed(1.0, 5, 3) + " NPX " +
                                     fixed(command.getAbsoluteX(), 6, 3));
        traceInfoSwcCoordDistributor(std::string(indices) + std::string(CSwcCommandFields::isMove(myCurrentCommand)
                                                                            ? "      ON   "
                                                                            : "     OFF   "));
    }
    traceInfoSwcCoordDistributor("--------------------------------------------------------------- done ---");
}

// ---- the thread tension ----------------------------------------------------------

void CSwcCoordDistributor::selectShifterByName()
{
    const CSwcConfiguration* configuration = myHost->getConfiguration();
    ISwcThreadTensionShifter* shifter =
        configuration != nullptr ? myStrategies->findShifter(configuration->getDefaultThreadTensionShifter()) : nullptr;
    // Finding a shifter implies that there is a configuration, so it needs no second test. An
    // unknown name clears the selection, which is a regular state: the tension then comes from the
    // backup parameter.
    if (shifter != nullptr) {
        shifter->setEmphasis(configuration->getDefaultThreadTensionShifterEmphasis());
    }
    mySelectedShifter = shifter;
}

void CSwcCoordDistributor::doApplyStitchParameters()
{
    const PARI::CParameterRef tension = myHost->getElementParameter(Param::SEW_THREAD_TENSION);
    if (!tension) {
        return;
    }
    const PARI::CParameterRef show = myHost->getStoreParameter(Param::SEW_SHOW_THREAD_TENSION_STRATEGY);
    // While the parameter has no value the handler chosen before stays; only a set value, on or
    // off, selects one.
    if (PARI::isParameterValueSet(show)) {
        mySelectedHandler = isOn(show) ? static_cast<ISwcThreadTensionHandler*>(myTransparentHandler.get())
                                       : static_cast<ISwcThreadTensionHandler*>(myHiddenHandler.get());
    }
    double value = 0.0;
    // The user's own setting comes before the default one.
    if (!Inputs::getLayerValue(tension, PARI::kLayerUser, value)) {
        Inputs::getLayerValue(tension, PARI::kLayerDefault, value);
    }
    double factor = 1.0;
    bool ok = true;
    // The value and the factor pass by reference through the shifter, the directional strategy and
    // the offset strategy, each working on the result of the one before. Without a shifter the
    // backup parameter's default layer is read, which doUpdateThreadTension() fills.
    if (mySelectedShifter != nullptr) {
        ok = mySelectedShifter->adjustThreadTension(value, factor);
    } else {
        Inputs::getLayerValue(myHost->getElementParameter(Param::SEW_THREAD_TENSION_BACKUP), PARI::kLayerDefault,
                              value);
    }
    if (mySelectedDirectional != nullptr) {
        ok = ok && mySelectedDirectional->adjustThreadTension(value, factor);
    }
    // The offset strategy needs its switch, a recognised step stitch, a pattern that is not
    // rotated by the host's measure with 10.0, and a selected shifter.
    if (isOn(myHost->getStoreParameter(Param::SEW_TT_STRATEGY_DEPENDING_ON_LMR_IS_ACTIV)) &&
        mySelectedOffset != nullptr && !myHost->isOrientationRotated(10.0) && myHost->isStepStitchRecognized() &&
        mySelectedShifter != nullptr) {
        ok = ok && mySelectedOffset->adjustThreadTension(value, factor);
    }
    // After a failure the remaining strategies are not run and nothing is applied, so no partly
    // adjusted tension goes out.
    if (ok) {
        mySelectedHandler->applyValue(value, factor);
        mySelectedHandler->applyParameter(value, factor);
    }
}

void CSwcCoordDistributor::onParameterChanged(const PARI::CParameterRef& parameter)
{
    // The configured shifter is selected first and serves as fallback: a kind whose strategy is
    // switched off leaves it in place. A kind not listed below clears the selection instead.
    selectShifterByName();
    if (CSwcLogicalAxis* const axis = tensionAxis()) {
        axis->reset();
    }
    double kind = 0.0;
    if (Inputs::getValue(parameter, kind)) {
        const CSwcConfiguration* configuration = myHost->getConfiguration();
        switch (static_cast<std::int32_t>(kind)) {
        case CSwcThreadTensionStrategies::kStepStitch:
            if (configuration != nullptr && configuration->getStepStitchTTShifterIsEnabled()) {
                mySelectedShifter = &myStrategies->getStepStitch();
            }
            break;
        case CSwcThreadTensionStrategies::kScaleXOnlyPractical:
            if (configuration != nullptr && configuration->getPracticalStitchTTShifterIsEnabled()) {
                mySelectedShifter = &myStrategies->getScaleXOnlyPractical();
            }
            break;
        case CSwcThreadTensionStrategies::kDecorative:
            if (configuration != nullptr && configuration->getDecorativeStitchTTShifterIsEnabled()) {
                mySelectedShifter = &myStrategies->getDecorative();
            }
            break;
        case CSwcThreadTensionStrategies::kRegularPractical:
            if (isOn(myHost->getStoreParameter(Param::SEW_TT_STRATEGY_DEPENDING_ON_SL_SW_IS_ACTIV))) {
                // The scaling is prepared before the strategy is selected and refreshed at the end
                // of this method.
                myStrategies->getRegularPractical().prepareScaling();
                mySelectedShifter = &myStrategies->getRegularPractical();
            }
            break;
        default:
            mySelectedShifter = nullptr;
            break;
        }
    }
    // Refreshed last, when the final choice is known, and also when the parameter had no value and
    // the configured shifter stayed.
    if (mySelectedShifter != nullptr) {
        mySelectedShifter->refresh();
    }
}

void CSwcCoordDistributor::onParameterValue(const PARI::CParameterRef& parameter)
{
    // Cleared first, so that a missing value, a switch that is off or an unknown mode ends without
    // a directional strategy.
    mySelectedDirectional = nullptr;
    double mode = 0.0;
    if (!Inputs::getValue(parameter, mode) ||
        !isOn(myHost->getStoreParameter(Param::SEW_TT_STRATEGY_DEPENDING_ON_DIRECTIONAL_SEWING_IS_ACTIV))) {
        return;
    }
    if (static_cast<std::int32_t>(mode) == CSwcThreadTensionStrategies::kDirectionOnly) {
        mySelectedDirectional = &myStrategies->getDirectionOnly();
    } else if (static_cast<std::int32_t>(mode) == CSwcThreadTensionStrategies::kDirectionAndScalings) {
        mySelectedDirectional = &myStrategies->getDirectionAndScalings();
    } else {
        return;
    }
    // The angle is sent out only after the selection, because doForwardAxisValue() drops any angle
    // while no directional strategy is selected.
    const PARI::CParameterRef angle = myHost->getElementParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE);
    if (PARI::isParameterValueSet(angle)) {
        myHost->forwardAxisValue(angle);
    }
}

void CSwcCoordDistributor::doForwardAxisValue(const PARI::CParameterRef& parameter)
{
    if (mySelectedDirectional == nullptr || !parameter) {
        return;
    }
    mySelectedDirectional->setDirection(parameter);
    myHost->setDirection(parameter);
}

void CSwcCoordDistributor::doUpdateThreadTension()
{
    const PARI::CParameterRef tension = myHost->getElementParameter(Param::SEW_THREAD_TENSION);
    double value = 0.0;
    if (!Inputs::getValue(tension, value)) {
        return;
    }
    // The present tension is put into the backup's default layer, the place from which
    // doApplyStitchParameters() takes it when no shifter is selected.
    myHost->setElementParameter(makeFloatParameter(Param::SEW_THREAD_TENSION_BACKUP, static_cast<float>(value)), true,
                                true, true, PARI::kLayerDefault);
    if (CSwcLogicalAxis* const axis = tensionAxis()) {
        // doMove() has no argument here, so the value has to be set on the axis first.
        axis->setMyThreadTensionValue(static_cast<float>(value));
        axis->doMove();
    }
}

}  // namespace SWC
