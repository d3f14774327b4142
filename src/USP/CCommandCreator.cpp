/*
 * Turns the element the walk stands on (combination, pattern, segment or action) into sewing
 * commands, handed out one per getNext call. setCurrentElement loads the scalers, extents and
 * flags of the surrounding pattern and segment; makeCommand then scales and fits the stroke, moves
 * the simulated needle and builds the command. getNext may replace that command with a
 * concatenation stitch or hold it back while securing stitches play, so one element can yield
 * several commands, and hasMoreCommands tells when it is exhausted. A processor and an element
 * position must be set before getNext is called.
 */
#include "USP/CCommandCreator.h"

#include "USP/CCommand.h"
#include "USP/CCommandList.h"
#include "USP/CProcessor.h"
#include "USP/IElementPosition.h"
#include "USPModel/AElement.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/IOperand.h"

#include "BTI/ITypedWriter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace USP {

namespace {

constexpr const char* kCreatorSource = "CCommandCreator";

// Pattern types: a letter that its neighbours secure, and the connecting
// stitches between two patterns.
constexpr std::int32_t kSecuredLetter = 31;
constexpr std::int32_t kConnectingPattern = 44;
// The skip index of a concatenation stitch made of an eStopSkip.
constexpr std::int32_t kConcatenationIndex = -2;
// A sewable range narrower than this leaves the sideways feed unscaled.
constexpr double kMinSewableRange = 1.08;
// An X scaler below this makes a step stitch a null stitch.
constexpr double kNullStitchScale = 0.01;
// A shifted baseline leaves room for the descender: letters grow by 1/0.74.
constexpr double kShiftedBaselineGrowth = 1.0 / 0.74;
// Tapering angles within +-0.1 degrees are no tapering.
constexpr double kFlatTaperingAngle = 0.1;
// applyTapering rounds the segment length and the stitch step to this grid before dividing by
// them.
constexpr double kTaperingGrid = 0.01;
constexpr double kFullTurn = 360.0;
// A pattern turn has to exceed this, in degrees, before getNext writes it to the first stitch.
constexpr double kMinimumAngle = 0.1;
// A pattern's design width and the extent of its stitches are both sums of float steps: within this they are one
// width (the stitches' grid), and the stitches stay where they were drawn.
constexpr double kSameExtent = 0.001;
// The default securing stitches: tiny feeds back and forth that add up to
// no net feed.
constexpr double kDefaultSecuringFeeds[] = {0.125, -0.25, 0.25, -0.25, 0.125};

// Callers dereference getValue() right after this test, so it has to cover the empty reference,
// the missing value and the value that is no scalar.
bool holdsValue(const PARI::CParameterRef& parameter)
{
    return parameter && parameter->getValue() != nullptr && parameter->getValue()->isScalar();
}

bool boolOf(const PARI::CParameterRef& parameter)
{
    return holdsValue(parameter) && parameter->getValue()->getBool();
}

// The element's parameter of the id: its link's, else its own property.
PARI::CParameterRef parameterOf(const AElement* element, std::int32_t id)
{
    // A null element gives an empty parameter, so callers can pass a missing pattern, owner or
    // action without testing it first.
    if (element == nullptr) {
        return {};
    }
    PARI::CParameterRef parameter = element->findLinkParameter(id);
    if (!parameter) {
        parameter = element->findOwnParameter(id);
    }
    return parameter;
}

// The value is left untouched when the result is false; a caller that reads it regardless has to
// initialise it.
bool valueOf(const PARI::CParameterRef& parameter, double& value)
{
    if (!holdsValue(parameter)) {
        return false;
    }
    value = parameter->getValue()->getDouble();
    return true;
}

// An action whose SEW_ACTION_ALLOW_ADJUST_Y holds true.
bool allowsAdjustY(const AElement* action)
{
    const PARI::CParameterRef allow = parameterOf(action, Param::SEW_ACTION_ALLOW_ADJUST_Y);
    return boolOf(allow);
}

bool valueOf(const AElement* element, std::int32_t id, double& value)
{
    return valueOf(parameterOf(element, id), value);
}

double valueOr(const AElement* element, std::int32_t id, double fallback)
{
    double value = fallback;
    return valueOf(element, id, value) ? value : fallback;
}

// Halves round away from zero. With a step of 0.01, 1.234 becomes 123.4 steps, then 123, and gives
// 1.23.
double roundTo(double value, double step)
{
    return std::round(value / step) * step;
}

// A segment that takes its X geometry from two reference operands (width
// and offset) is elongated by them instead of being fitted.
bool hasElongationOperands(AElement* element)
{
    // For an action the owning segment is asked, because the operands belong to the segment. An
    // element that leads to no CSegment fails the cast below and counts as having none.
    AElement* segment = element;
    if (element != nullptr && element->getLevel() == kLevelAction) {
        segment = element->getOwner();
    }
    auto* measured = dynamic_cast<CSegment*>(segment);
    return measured != nullptr && measured->hasFullReferenceX();
}

// The result is -1 without a usable type, which matches neither of the pattern types compared in
// this code.
std::int32_t patternTypeOf(const AElement* pattern)
{
    const PARI::CParameterRef type = parameterOf(pattern, Param::SEW_PATTERN_TYPE);
    return holdsValue(type) ? type->getValue()->getLong() : -1;
}

void traceCommandCreator(std::int32_t level, const char* text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, level)) {
        TCSI::openTraceLine(TCSI::Channel::USP, level, TCSI::kDefault)->writeText(text);
    }
}

}  // namespace

// Drops both pending counts and the held command. The position in the securing list survives
// unless a rewind is asked for; reset leaves it, while a new pattern or new securing data rewinds
// it.
void CCommandCreator::CSecuringState::restart(bool rewindIter)
{
    myPendingAtStart = 0;
    myPendingAtEnd = 0;
    myActive = 0;
    myLastCommand.reset();
    myRequested = 1;
    myOffsetX = 0.0;
    myReserved1 = 0.0;
    myReserved2 = 0.0;
    if (rewindIter) {
        myIter = 0;
    }
}

CCommandCreator::CCommandCreator(bool combiMode)
{
    reset(combiMode);
}

// Puts the walk back to its start in the given mode. The processor is not touched, so a creator
// can be reset and go on with the one it has.
void CCommandCreator::reset(bool combiMode)
{
    myPatternStartX = 0.0;
    myAbsoluteX = 0.0;
    myAccumulatedX = 0.0;
    myLastAbsoluteX = 0.0;
    myStrokeSum = 0.0;
    myIsConcatenated = 0;
    myIsSkipStartHandled = 0;
    myFinalizePattern = 0;
    myNoFinalizePattern = 0;
    myHasBaselineSetting = 0;
    myShiftedBaseline = 0;
    myAscender = 0.0;
    myDescender = 0.0;
    myPatternReference = 0.0;
    myBaselinePosition = 0.0;
    myCommandsPerElement = 1;
    myCommandCount = 0;
    myExtremaMinX = -10.0;
    myExtremaMaxX = 10.0;
    myRangeLowerX = -10.0;
    myRangeUpperX = 10.0;
    myScaleX = 1.0;
    myElongationOperandA = COperandRef();
    myElongationOperandB = COperandRef();
    myScalerX = COperandRef();
    myScalerY = COperandRef();
    myTranslatorX = COperandRef();
    myResumeCommand.reset();
    mySMSC.restart(false);
    mySegmentIndex = -1;
    mySegmentCount = 0;
    myElementPosition = nullptr;
    myCurrentElement = nullptr;
    myPattern = nullptr;
    mySegment = nullptr;
    myIsCombiMode = combiMode ? 1 : 0;
}

// A null processor is refused and the one set before stays in place.
void CCommandCreator::setProcessor(IProcessor* processor)
{
    if (!VXK_CHECK(processor != nullptr, kCreatorSource, 2412)) {
        return;
    }
    myProcessor = processor;
}

// These limits steer recentring, fitting and updateNeedle. The lower one is expected not to exceed
// the upper one, as their difference is used as the width.
void CCommandCreator::setXRange(double lower, double upper)
{
    myRangeLowerX = lower;
    myRangeUpperX = upper;
}

// Changes the member as well as returning it. The fitting methods subtract the result from their
// target, so the stroke they compute starts at the needle's clamped position.
double CCommandCreator::clampAbsoluteX()
{
    myAbsoluteX = std::clamp(myAbsoluteX, -kNeedleSwing, kNeedleSwing);
    return myAbsoluteX;
}

// An empty command clears the resume point but leaves the pattern start as it was.
void CCommandCreator::resumeFrom(const RcCommandPtr& command)
{
    if (command) {
        setPatternStart(command->getMyAbsoluteX());
    }
    myResumeCommand = command;
}

bool CCommandCreator::hasMoreCommands() const
{
    if (myCurrentElement == nullptr) {
        return false;
    }
    // Three things can still be due: the element's own command, a running series of securing
    // stitches, and the closing skip that endPattern makes after a concatenation stitch.
    return myCommandCount < myCommandsPerElement || mySMSC.getMyActive() ||
           ((myFinalizePattern != 0 || myNoFinalizePattern != 0) && myIsConcatenated != 0);
}

// ---- The current element ----------------------------------------------------

void CCommandCreator::setCurrentElement(AElement* element, IElementPosition* elementPosition)
{
    // The position is the iterator asking; a copied iterator hands itself.
    myElementPosition = elementPosition;
    // Coming back with the same element refreshes the position only. The command count stays, so
    // an element that has produced its command does not produce it a second time.
    if (element == myCurrentElement) {
        return;
    }
    myCurrentElement = element;
    myCommandsPerElement = 1;
    myCommandCount = 0;
    if (element == nullptr) {
        return;
    }
    const std::int32_t level = element->getLevel();
    // The context above the element when the walk did not hand it over
    // (a segment while no pattern is known, an action of another segment).
    // At most pattern, segment and the element itself; no heap per element.
    std::array<AElement*, 3> context{};
    // Collects the elements to enter, outermost first. For an action whose segment and pattern
    // both differ from the known ones this gives pattern, segment, action; for an action of the
    // current segment it is the action alone.
    std::size_t steps = 0;
    if (level == kLevelSegment && myPattern == nullptr && element->getOwner() != nullptr) {
        context[steps++] = element->getOwner();
    } else if (level == kLevelAction && element->getOwner() != nullptr && element->getOwner() != mySegment) {
        AElement* segment = element->getOwner();
        if (segment->getOwner() != nullptr && segment->getOwner() != myPattern) {
            context[steps++] = segment->getOwner();
        }
        context[steps++] = segment;
    }
    context[steps++] = element;

    // The order matters: entering a pattern clears the segment, and a segment looks up its index
    // in the pattern entered just before it.
    for (std::size_t index = 0; index < steps; ++index) {
        AElement* step = context[index];
        const std::int32_t stepLevel = step->getLevel();
        switch (stepLevel) {
        case kLevelCombination:
            myPattern = nullptr;
            mySegment = nullptr;
            mySegmentCount = 0;
            mySegmentIndex = -1;
            break;
        case kLevelPattern:
            myPattern = step;
            mySegment = nullptr;
            mySegmentCount = step->getChildCount();
            mySegmentIndex = -1;
            break;
        case kLevelSegment:
            mySegment = step;
            mySegmentIndex = myPattern != nullptr ? myPattern->indexOfChild(step) : -1;
            break;
        default:
            break;
        }
        if (stepLevel == kLevelPattern) {
            double extentA = 0.0;
            double extentB = 0.0;
            step->getXBounds(myPatternExtremaMinX, myPatternExtremaMaxX, extentA, extentB);
            myExtentA = extentA;
            myExtentB = extentB;
        }
        const bool combiMode = myIsCombiMode != 0;
        // In combination mode the whole pattern is scaled and fitted as one unit, otherwise each
        // segment on its own. Scalers, translator and extrema must come from the same level, since
        // the fitting formulas combine them.
        if ((stepLevel == kLevelPattern && combiMode) || (stepLevel == kLevelSegment && !combiMode)) {
            myScalerX = step->getScalerX();
            myScalerY = step->getScalerY();
            if (hasElongationOperands(step)) {
                myElongationOperandA = step->getRefExtX();
                myElongationOperandB = step->getRefOffX();
            } else {
                // Operands of the previous segment or pattern must not linger, because
                // computeOperandX goes by whether they are set.
                myElongationOperandA = COperandRef();
                myElongationOperandB = COperandRef();
            }
            myTranslatorX = step->getTranslatorX();
            step->getXBounds(myExtremaMinX, myExtremaMaxX, myExtentA, myExtentB);
        }
    }

    // From here on only the element itself counts, not the context entered on its behalf. Entering
    // a pattern merely as the owner of an action therefore does not restart its concatenation or
    // securing state.
    switch (level) {
    case kLevelAction:
        myActionSkip = boolOf(parameterOf(element, Param::SEW_ACTION_SKIP)) ? 1 : 0;
        break;
    case kLevelPattern: {
        myIsConcatenated = 0;
        myIsSkipStartHandled = 0;
        myPatternStartX = 0.0;
        myFinalizePattern = 0;
        myNoFinalizePattern = 0;
        myResumeCommand.reset();
        const PARI::CParameterRef finalize = parameterOf(element, Param::SEW_FINALIZE_PATTERN);
        // A missing setting counts as finalizing. Exactly one of the two flags gets set; both at
        // zero means that no pattern is open, which is how endPattern leaves them.
        if (!holdsValue(finalize) || finalize->getValue()->getBool()) {
            myFinalizePattern = 1;
        } else {
            myNoFinalizePattern = 1;
        }
        restartSecuring();
        // Has to follow the restart, which zeroes the counts noted here.
        notePendingCounts();
        if (myIsCombiMode != 0) {
            myDescender = element->getDescender();
            myAscender = element->getAscender();
            if (auto* pattern = dynamic_cast<CPattern*>(element)) {
                myPatternReference = pattern->getRelativePositionInMachineRange();
            }
            const PARI::CParameterRef shifted = parameterOf(element, Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE);
            // Two flags keep three cases apart: no setting leads to fitToRange, a setting of false
            // to fitWithBaseline, and a setting of true to fitWithShiftedBaseline.
            myHasBaselineSetting = holdsValue(shifted) ? 1 : 0;
            myShiftedBaseline = boolOf(shifted) ? 1 : 0;
        }
        break;
    }
    case kLevelCombination:
        if (myIsCombiMode != 0) {
            myAscender = 0.0;
            myDescender = 0.0;
            double baseline = 0.0;
            const COperandRef operand = element->findSecondaryLink(Param::SEW_BASELINE_POSITION);
            // Without the link, or when its operand yields no value, the baseline lies at 0, that
            // is, on the lower range limit.
            myBaselinePosition = operand && operand->getValue(baseline) ? baseline : 0.0;
        }
        break;
    default:
        break;
    }
}

// An action's type follows from its place in the segment. With five actions, index 0 is the start
// skip, 1 to 3 are sewn and 4 is the stop skip. A lone action is a start skip because that test
// comes first, and an action without an owner is sewn.
std::int32_t CCommandCreator::commandTypeOf(const AElement* element)
{
    if (element == nullptr) {
        return 0;
    }
    switch (element->getLevel()) {
    case kLevelCombination:
        return CCommand::eCombinationOrigin;
    case kLevelPattern:
        return CCommand::ePatternOrigin;
    case kLevelSegment:
        return CCommand::eSegmentOrigin;
    case kLevelAction: {
        const AElement* segment = element->getOwner();
        const std::int32_t index = segment != nullptr ? segment->indexOfChild(element) : -1;
        if (index == 0) {
            return CCommand::eStartSkip;
        }
        if (segment != nullptr && index == segment->getChildCount() - 1) {
            return CCommand::eStopSkip;
        }
        return CCommand::eSew;
    }
    default:
        return 0;
    }
}

// ---- Making the command of an element ----------------------------------------

RcCommandPtr CCommandCreator::makeCommand()
{
    // Dereferenced without a test, so an element must be current; getNext makes sure of that
    // before it calls.
    AElement* element = myCurrentElement;
    const std::int32_t kind = commandTypeOf(element);
    const bool isAction = element->getLevel() == kLevelAction;
    std::int32_t actionIndex = -1;
    PARI::CParameterRef forceStitchInStitch;
    PARI::CParameterRef considerSkipCount;
    PARI::CParameterRef stepStitchSkip;
    if (isAction) {
        actionIndex = element->getOwner() != nullptr ? element->getOwner()->indexOfChild(element) : -1;
        forceStitchInStitch = parameterOf(element, Param::SEW_ACTION_FORCE_STITCH_IN_STITCH);
        considerSkipCount = parameterOf(element, Param::SEW_ACTION_CONSIDER_SKIP_STITCHES_COUNT);
        stepStitchSkip = parameterOf(element, Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC);
    }

    double xs = element->getX();
    double y = element->getY();
    double fx = element->getFfx();

    double scaleY = 0.0;
    // Without a Y scaler, or when it yields no value, the feed keeps its drawn length.
    if (evaluate(myScalerY, scaleY)) {
        y *= scaleY;
    }
    // Length-measured sewing: the segment may replace the step by the one
    // that fills the remaining length.
    if (isAction && allowsAdjustY(element)) {
        if (auto* segment = dynamic_cast<CSegment*>(element->getOwner())) {
            segment->needsFillGapY(y, false);
        }
    }

    // Both ways turn xs from a drawn step into the stroke to be sewn and move myAbsoluteX along
    // with it.
    if (hasElongationOperands(element)) {
        computeOperandX(xs, kind);
    } else {
        computeAbsoluteX(xs, kind);
        if (myIsCombiMode != 0 && kind == CCommand::ePatternOrigin) {
            // Runs after computeAbsoluteX and leaves the needle recentred with an empty
            // accumulator, so the command created below takes its position from there.
            computePatternFirstAndLastX();
        }
    }
    if (kind == CCommand::eStopSkip) {
        // The stop skip takes back every stroke since the previous one, so that they add up to
        // zero. After strokes of 2.0, 1.5 and -0.5 the sum is 3.0 and the stop skip gets -3.0.
        xs = -myStrokeSum;
        recentre();
        myAccumulatedX = 0.0;
        myStrokeSum = 0.0;
    } else {
        myStrokeSum += xs;
    }

    double lower = 0.0;
    double upper = 0.0;
    getAbsoluteLimits(lower, upper);
    clampAbsoluteX();
    RcCommandPtr command = CCommand::create(kind, myAbsoluteX, xs, y, lower, upper, fx);
    if (command.isNull()) {
        return command;
    }
    // Added before tapering is applied, since applyTapering measures progress along the segment
    // with this sum, the current stitch included.
    myAccumulatedY += command->getMyFFY();

    if (isAction && mySegment != nullptr) {
        command->setMyIsHiddenSegment(boolOf(parameterOf(mySegment, Param::SEW_HIDDEN_SEGMENT)));
        if (patternHasTapering()) {
            applyTapering(*command);
        }
    }
    // The command was created with the drawn sideways feed; this puts the scaled one in its place.
    command->setMyFFX(scaleFFX(fx));
    setDistortion(*command);

    myLastCommand = command;
    command->setMyActionIndex(actionIndex);
    // Only parameters the action really has are attached.
    for (const PARI::CParameterRef& parameter : {forceStitchInStitch, considerSkipCount, stepStitchSkip}) {
        if (parameter) {
            command->setParameter(parameter);
        }
    }
    double scaleX = 0.0;
    // The presence of the step-stitch parameter is enough here; its value is not read. A scaler of
    // 0.005 or -0.005 makes a null stitch and 0.01 does not, and without a scaler value the stitch
    // stays an ordinary one.
    if (stepStitchSkip && evaluate(myScalerX, scaleX) && std::fabs(scaleX) < kNullStitchScale) {
        // A step stitch scaled down to nothing is sewn as no stitch at all.
        command->setMyIsNullStitch(true);
        command->setMyAbsoluteX(0.0);
        command->setMyAbsoluteXStroke(0.0);
        command->setMyBalanceX(0.0F);
        command->setMyBalanceY(0.0F);
        command->setMyDistortionX(0.0F);
        command->setMyDistortionY(0.0F);
        command->setMyFFX(0.0);
        command->setMyFFY(0.0);
    } else {
        command->setMyIsNullStitch(false);
    }
    return command;
}

// Moves the needle to the point of the range nearest to zero: 0 for -10 to 10, 2 for 2 to 8, and
// -2 for -8 to -2.
void CCommandCreator::recentre()
{
    if (myRangeLowerX > 0.0) {
        myAbsoluteX = myRangeLowerX;
    } else if (myRangeUpperX < 0.0) {
        myAbsoluteX = myRangeUpperX;
    } else {
        myAbsoluteX = 0.0;
    }
}

void CCommandCreator::computeAbsoluteX(double& xs, std::int32_t kind)
{
    if (myRecentreAtSegmentStart != 0 && kind == CCommand::eStartSkip) {
        recentre();
        myAccumulatedX = 0.0;
        myLastAbsoluteX = 0.0;
    }
    // The accumulator stays in drawn, unscaled units, because the fitting methods multiply it by
    // myScaleX themselves. Adding the scaled step would apply the scale twice.
    myAccumulatedX += xs;
    double scale = 0.0;
    if (evaluate(myScalerX, scale)) {
        myScaleX = scale;
        xs *= scale;
    }
    if (myCurrentElement->getLevel() == kLevelAction) {
        // Stitches of a tapered pattern and actions with their own segment change are not fitted:
        // they keep the plain scaled stroke. For tapering, applyTapering sets the final position
        // later.
        if (!patternHasTapering() && !myCurrentElement->hasOwnParameter(Param::SEW_SEGMENT_CHANGE)) {
            fitByBaselineSetting(xs);
        }
    } else if (kind == CCommand::eCombinationOrigin || kind == CCommand::ePatternOrigin) {
        // Combination and pattern origins begin again from the resting position. A segment origin
        // does not, so the accumulated X carries on from one segment to the next.
        recentre();
        myAccumulatedX = 0.0;
    }
    updateNeedle(xs);
}

void CCommandCreator::updateNeedle(double xs)
{
    // The range acts on the point where the stroke starts, not on where it ends; the end is held
    // within the needle swing only. From needle 1 in a range of 3 to 8, a stroke of 2 starts at 3
    // and ends at 5.
    clampAbsoluteX();
    // The lower limit first: a range that lies wholly above the needle wins.
    const double inRange = std::min(std::max(myAbsoluteX, myRangeLowerX), myRangeUpperX);
    myAbsoluteX = xs + inRange;
    clampAbsoluteX();
    myLastAbsoluteX = myAbsoluteX;
}

void CCommandCreator::fitByBaselineSetting(double& xs)
{
    if (myHasBaselineSetting == 0) {
        fitToRange(xs);
    } else if (myShiftedBaseline != 0) {
        fitWithShiftedBaseline(xs);
    } else {
        fitWithBaseline(xs);
    }
}

void CCommandCreator::fitToRange(double& xs)
{
    // setCurrentElement reads this setting into flags in combination mode only, so outside it the
    // pattern itself has to be asked.
    if (boolOf(parameterOf(myPattern, Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE))) {
        fitWithShiftedBaseline(xs);
        return;
    }
    const double width = myRangeUpperX - myRangeLowerX;
    const double translation = translatorValue();
    const double sign = myScaleX >= 0.0 ? 1.0 : -1.0;
    double lowest = myExtremaMinX;
    double highest = myExtremaMaxX;
    const double extrema = valueOr(myPattern, Param::SEW_PATTERN_EXTREMA_X, 0.0);
    // A design width wider than the stitches replaces their extent and is laid evenly around zero.
    // Stitches from -2 to 4 with a design width of 8 are fitted as -4 to 4. A width that is
    // narrower, or equal within kSameExtent, changes nothing.
    if (extrema != 0.0 && extrema > highest - lowest + kSameExtent) {
        lowest = -extrema / 2.0;
        highest = extrema / 2.0;
    }
    // Multiplying by the sign makes the scaled width positive for mirrored patterns too. When
    // nothing is left over, the method returns and xs stays the plain scaled stroke.
    const double freeSpace = width - (highest - lowest) * myScaleX * sign;
    if (freeSpace <= 0.0) {
        return;
    }
    // The translation shares out the free space: -1 puts the pattern at the lower limit, 0 in the
    // middle and 1 at the upper limit. With a range of -10 to 10, stitches from -3 to 5, scale 1
    // and translation 0, 12 units are free and the shift is 6 - 10 + 3 = -1, so the stitches land
    // on -4 to 4.
    const double target = myAccumulatedX * myScaleX + ((translation + 1.0) * freeSpace / 2.0 + myRangeLowerX -
                                                       (sign >= 0.0 ? myScaleX * lowest : myScaleX * highest));
    // The target is absolute. updateNeedle adds the stroke to the needle again, so the needle's
    // position has to come off here.
    xs = target - clampAbsoluteX();
}

// Fits the pattern between the baseline and the upper limit. Unlike fitToRange it shrinks a
// pattern that is too wide instead of leaving it unfitted.
void CCommandCreator::fitWithBaseline(double& xs)
{
    const double width = myRangeUpperX - (myBaselinePosition + myRangeLowerX);
    const double base = myBaselinePosition + myRangeLowerX;
    const double translation = translatorValue();
    const double sign = myScaleX >= 0.0 ? 1.0 : -1.0;
    double lowest = myExtremaMinX;
    double highest = myExtremaMaxX;
    const double extrema = valueOr(myPattern, Param::SEW_PATTERN_EXTREMA_X, highest - lowest);
    // Here a design width that is narrower than the stitches replaces their extent as well, not
    // only a wider one.
    if (std::fabs(extrema - (highest - lowest)) >= kSameExtent) {
        lowest = -extrema / 2.0;
        highest = extrema / 2.0;
    }
    const double measure = (highest - lowest) * myScaleX * sign;
    const double room = std::max(0.0, (width - measure) / 2.0);
    const double offset = sign < 0.0 ? base - (translation - 1.0) * room : (translation + 1.0) * room + base;
    // With 14 units of width and a measure of 28 the scale is halved. The half room above is
    // already 0 in that case, so the offset is just the base and the pattern fills the width
    // exactly.
    if (measure > 0.0 && width < measure) {
        myScaleX *= width / measure;
    }
    const double needle = clampAbsoluteX();
    const double scaled = (myAccumulatedX - lowest) * myScaleX;
    // With a negative scale the scaled distance runs downwards and the offset is subtracted, which
    // gives the fit mirrored about zero. The offset above reverses the translation to match.
    xs = (sign < 0.0 ? scaled - offset : scaled + offset) - needle;
}

// Like fitWithBaseline, but the base is lowered by the descender and letters may grow. The scale
// is limited twice, before and after the growth.
void CCommandCreator::fitWithShiftedBaseline(double& xs)
{
    const double sign = myScaleX >= 0.0 ? 1.0 : -1.0;
    const double translation = translatorValue();
    double lower = 0.0;
    double upper = 0.0;
    getAbsoluteLimits(lower, upper);
    // Letters grow only while the baseline sits practically on the lower limit and the absolute
    // limits leave more room than ascender and descender together need.
    const double growth =
        (myBaselinePosition < 0.001 && upper - lower > myAscender + myDescender) ? kShiftedBaselineGrowth : 1.0;
    const double base = myRangeLowerX + myBaselinePosition - myDescender;
    const double room = myRangeUpperX - base;
    const double extent = myExtremaMaxX - myExtremaMinX;
    double measure = extent * myScaleX * sign;
    if (measure > 0.0 && measure > room) {
        myScaleX *= room / measure;
        measure = extent * myScaleX * sign;
    }
    measure *= growth;
    const double half = std::max(0.0, (room - measure) / 2.0);
    const double offset = sign < 0.0 ? base - (translation - 1.0) * half : (translation + 1.0) * half + base;
    myScaleX *= growth;
    // The growth can push a pattern that fitted beyond the room again. With a room of 10 and a
    // measure of 9, growth gives about 12.16, and the scale is cut from about 1.351 to 1.111, so
    // that 9 drawn units fill exactly 10.
    if (measure > 0.0 && measure > room) {
        myScaleX *= room / measure;
    }
    const double scaled = (myAccumulatedX - myExtremaMinX) * myScaleX;
    // Keeps the letter's own baseline in place at any scale. With a descender of 2 and a scale of
    // 0.5, a point 2 above the lowest stitch is scaled to 1 and shifted by 1 plus the offset, the
    // same place it has at scale 1.
    const double shift = (1.0 - std::fabs(myScaleX)) * myDescender + offset;
    const double target = sign < 0.0 ? scaled - shift : scaled + shift;
    xs = target - clampAbsoluteX();
}

// Works out where the pattern's first and last stitches will land and stores both in the pattern.
// It borrows the needle and the accumulator for this, so it must not run between the stitches of a
// pattern.
void CCommandCreator::computePatternFirstAndLastX()
{
    if (!VXK_CHECK(myPattern != nullptr, kCreatorSource, 3231)) {
        return;
    }
    const std::int32_t segments = myPattern->getChildCount();
    // The end positions are read from the first and last segments. If either has no action the
    // stored values stay as they are.
    if (segments <= 0 || myPattern->getChild(0)->getChildCount() <= 0 ||
        myPattern->getChild(segments - 1)->getChildCount() <= 0) {
        return;
    }
    // The raw X of the pattern's first and last stitch, as its segments hold them.
    const double raw[2] = {myPattern->getChild(0)->getFirstAbsoluteX(),
                           myPattern->getChild(segments - 1)->getLastAbsoluteX()};
    double fitted[2] = {0.0, 0.0};
    for (int index = 0; index < 2; ++index) {
        // Setting the accumulator to the raw X stands in for walking up to that stitch, as the
        // fitting methods work from the accumulated sum.
        myAccumulatedX = raw[index];
        double xs = raw[index];
        double scale = 0.0;
        if (evaluate(myScalerX, scale)) {
            myScaleX = scale;
            xs *= scale;
        }
        fitByBaselineSetting(xs);
        // The fitting gives a stroke relative to the needle; adding the needle's position turns it
        // back into an absolute X.
        fitted[index] = std::clamp(clampAbsoluteX() + xs, -kNeedleSwing, kNeedleSwing);
        // Undone after each round, so the second stitch is not worked out from the position of the
        // first and the walk then starts from rest.
        recentre();
        myAccumulatedX = 0.0;
    }
    myPattern->setFirstAbsoluteX(fitted[0]);
    myPattern->setLastAbsoluteX(fitted[1]);
}

void CCommandCreator::computeOperandX(double& xs, std::int32_t /*kind*/)
{
    // Both operands are required. Without them xs, the needle and the accumulator remain
    // unchanged.
    if (!myElongationOperandA || !myElongationOperandB) {
        return;
    }
    const std::int32_t level = myCurrentElement->getLevel();
    if (level == kLevelSegment) {
        myAccumulatedX += xs;
    } else if (level == kLevelAction) {
        double width = 0.0;
        double offset = 0.0;
        if (!myElongationOperandA->getValue(width)) {
            width = 0.0;
        }
        if (!myElongationOperandB->getValue(offset)) {
            offset = 0.0;
        }
        double cuttingWidth = 0.0;
        double resolution = 0.0;
        // The pattern's own resolution takes precedence over the processor's, and a resolution of
        // 0 is shut out because the next step divides by it.
        if (valueOf(myPattern, Param::SEW_PATTERN_CUTTING_SPACE_WIDTH, cuttingWidth) &&
            (valueOf(myPattern, Param::SEW_X_AXIS_RESOLUTION, resolution) ||
             valueOf(myProcessor->getParameter(Param::SEW_X_AXIS_RESOLUTION), resolution)) &&
            resolution != 0.0) {
            // Adding half a resolution step before the cut rounds to the nearest whole step. A
            // width of 1.4 at a resolution of 0.5 gives 1.65 / 0.5 = 3.3, so 3 steps; as that is
            // odd, the offset moves by 0.25 to the side the pattern asks for.
            const auto steps = static_cast<std::int64_t>((resolution / 2.0 + cuttingWidth) / resolution);
            if (steps % 2 != 0) {
                const bool right = boolOf(parameterOf(myPattern, Param::SEW_PATTERN_CUTTING_SPACE_SYMETRY_IS_RIGHT));
                offset += right ? resolution / 2.0 : -resolution / 2.0;
            }
        }
        // The offset is raised to the lower limit first, because the width left up to the upper
        // limit depends on it. An offset of 6 with a width of 6 and an upper limit of 10 leaves a
        // width of 4.
        offset = std::max(offset, myRangeLowerX);
        if (offset + width > myRangeUpperX) {
            width = myRangeUpperX - offset;
        }
        const double extent = myExtremaMaxX - myExtremaMinX;
        // Stitches that all lie on one X have no extent to divide by. They keep scale 1, and the
        // offset alone places them.
        if (std::fabs(extent) < 0.001) {
            myScaleX = 1.0;
            offset = std::min(offset, myRangeUpperX);
        } else {
            myScaleX = width / extent;
        }
        if (boolOf(myProcessor->getParameter(Param::SEW_PATTERN_MIRROR_HORIZONTAL))) {
            // Scale and offset change sign together, which mirrors the whole placement about zero.
            myScaleX = -myScaleX;
            offset = -offset;
        }
        myAccumulatedX += xs;
        // The lowest stitch lands on the offset and the highest on offset plus width. With an
        // extent of -4 to 4, a width of 4 and an offset of 6, the scale is 0.5 and a stitch at 4
        // goes to 8 * 0.5 + 6 = 10.
        const double target = (myAccumulatedX - myExtremaMinX) * myScaleX + offset;
        xs = target - clampAbsoluteX();
    } else {
        myAbsoluteX = std::min(std::max(0.0, myRangeLowerX), myRangeUpperX);
        myAccumulatedX = 0.0;
    }
    updateNeedle(xs);
}

// Scales the sideways feed the way the stitches are scaled. Evaluating the scaler sets myScaleX
// afresh, which also discards a reduction made by the fitting methods for this stitch.
double CCommandCreator::scaleFFX(double fx)
{
    const PARI::CParameterRef sewable = myProcessor->getParameter(Param::SEW_RANGE_SEWABLE);
    if (sewable && sewable->getMin() != nullptr && sewable->getMax() != nullptr &&
        sewable->getMax()->getDouble() - sewable->getMin()->getDouble() < kMinSewableRange) {
        return fx;
    }
    double scale = 0.0;
    if (evaluate(myScalerX, scale)) {
        myScaleX = scale;
        fx *= scale;
    }
    const double width = myRangeUpperX - myRangeLowerX;
    // An unshifted baseline narrows the usable width, and the feed shrinks in proportion: a width
    // of 20 with a baseline at 5 leaves 0.75 of it.
    if (myHasBaselineSetting != 0 && myShiftedBaseline == 0 && myBaselinePosition > 0.0 && width > 0.0) {
        fx *= (width - myBaselinePosition) / width;
    }
    return fx;
}

void CCommandCreator::setDistortion(CCommand& command) const
{
    if (myPattern == nullptr) {
        return;
    }
    // The pattern's and the combination's distortions add up. A pattern without an owner just
    // contributes its own, since valueOr gives 0 for a null element.
    const AElement* combination = myPattern->getOwner();
    command.setMyDistortionX(static_cast<float>(valueOr(myPattern, Param::SEW_DISTORTION_X, 0.0) +
                                                valueOr(combination, Param::SEW_COMBINATION_DISTORTION_X, 0.0)));
    command.setMyDistortionY(static_cast<float>(valueOr(myPattern, Param::SEW_DISTORTION_Y, 0.0) +
                                                valueOr(combination, Param::SEW_COMBINATION_DISTORTION_Y, 0.0)));
}

// Draws a stitch towards the segment's centre line. It changes the finished command rather than
// the needle, and keeps its own previous position so that the strokes match the tapered stitches.
void CCommandCreator::applyTapering(CCommand& command)
{
    if (mySegment == nullptr) {
        return;
    }
    // The share of the stitch's full position that remains: 1 leaves it at full width, 0 puts it
    // on the centre line. Without the length data it stays 1.
    double factor = 1.0;
    // Given as a fraction of half the scaled extent. With an extent of 8, a value of 1 puts the
    // centre line at 4 and 0 puts it in the middle.
    const double centreLine = valueOr(mySegment, Param::SEW_SEGMENT_TAPERING_CENTER_LINE_POSITION, 0.0);
    double length = 0.0;
    double accumulatedLength = 0.0;
    if (valueOf(mySegment, Param::SEW_SEGMENT_LENGTH, length) &&
        valueOf(mySegment, Param::SEW_SEGMENT_ACCUMULATED_LENGTH, accumulatedLength)) {
        bool rising = true;
        bool flat = false;
        double angle = 0.0;
        if (valueOf(mySegment, Param::SEW_SEGMENT_TAPERING_ANGLE, angle)) {
            // A negative angle narrows the segment along its length, while a positive or missing
            // one widens it.
            rising = angle >= 0.0;
            flat = angle >= -kFlatTaperingAngle && angle < kFlatTaperingAngle;
        }
        if (!flat) {
            double step = 0.0;
            if (!mySegment->getScaledExtendY(step, kTaperingGrid)) {
                step = 0.0;
            }
            length = roundTo(length, kTaperingGrid);
            step = roundTo(step, kTaperingGrid);
            // Both branches below divide by the length, so zero is replaced by a tiny one.
            if (length >= 0.0 && length < 0.001) {
                length = 0.001;
            }
            if (rising) {
                // Grows with the feed sewn so far: 2.5 of a length of 10 gives 0.25.
                factor = myAccumulatedY / length;
            } else {
                double rest = 0.0;
                if (step > 0.0) {
                    rest = length;
                    if (rest >= 0.0) {
                        // Reduced by whole steps until it turns negative.
                        rest -= (std::floor(rest / step) + 1.0) * step;
                    }
                }
                // With a length of 10 and a step of 3, four steps are taken off and the rest is
                // -2. At an accumulated feed of 7 the factor is 0.5, and at 12 it reaches 1, which
                // the inversion below turns into 0, the narrow end.
                factor = (myAccumulatedY + rest) / length;
            }
            factor = std::clamp(factor, 0.0, 1.0);
            if (!rising) {
                // Inverted after the clamp, so a narrowing segment also stays between 0 and 1.
                factor = 1.0 - factor;
            }
        }
        // A segment with its own break at the end closes on the centre line, whatever the angle or
        // the progress along it.
        if (mySegment->hasOwnParameter(Param::SEW_BREAK_AT_END)) {
            factor = 0.0;
        }
    }

    const double extent = myExtremaMaxX - myExtremaMinX;
    double measured = extent;
    double scaledExtent = extent;
    double scale = 0.0;
    if (evaluate(myScalerX, scale)) {
        myScaleX = scale;
        scaledExtent = std::fabs(scale * extent);
    }
    double patternScale = 0.0;
    if (valueOf(myPattern, Param::SEW_PATTERN_SCALE_X, patternScale)) {
        measured = std::fabs(patternScale * extent);
    }
    // Half of what the active scaler takes from or adds to the width given by the pattern's own
    // scale; the translator decides which way this is shifted. An extent of 8 at pattern scale 1
    // and scaler 0.5 gives 8 and 4, so 2 per side.
    const double halfOffset = std::fabs(measured - scaledExtent) / 2.0;
    // Blends the centre line with the stitch's position. With factor 0.25, the centre line at 0,
    // the stitch at 4 and no translation, the stitch moves to 1.
    const double target = scaledExtent / 2.0 * centreLine * (1.0 - factor) + factor * command.getMyAbsoluteX() +
                          translatorValue() * halfOffset;

    switch (command.getType()) {
    case CCommand::eCombinationOrigin:
    case CCommand::ePatternOrigin:
    case CCommand::eSegmentOrigin:
        break;
    case CCommand::eStopSkip:
        command.setMyAbsoluteX(0.0);
        // The needle returns to 0 from the last tapered position, so the stroke computed from
        // untapered stitches no longer fits.
        command.setMyAbsoluteXStroke(-myPreviousAbsoluteX);
        break;
    default:
        command.setMyAbsoluteX(target);
        command.setMyAbsoluteXStroke(target - myPreviousAbsoluteX);
        break;
    }
    // Origins pass through unchanged but still count as the previous position for the next stroke.
    myPreviousAbsoluteX = command.getMyAbsoluteX();
}

// ---- The next command -----------------------------------------------------------

RcCommandPtr CCommandCreator::getNext(bool silent, bool updatingFadeAndBreak)
{
    // The position is needed to tell the last segment and the action's place, so without it the
    // call gives an empty command instead of going on.
    if (myElementPosition == nullptr) {
        traceCommandCreator(TCSI::kWarning, "CCommandCreator::getNext()   myElementPosition = 0 !!!! ");
        VXK_CHECK(false, kCreatorSource, 919);
        return {};
    }
    if (!VXK_CHECK(myProcessor != nullptr, kCreatorSource, 920)) {
        return {};
    }
    const RcCommandPtr emergency =
        CCommand::create(CCommand::eSew, 0.0, 0.0, 0.0, CCommand::kWideMinAbsoluteX, CCommand::kWideMaxAbsoluteX, 0.0);
    if (emergency.isNull()) {
        traceCommandCreator(TCSI::kWarning,
                            "CCommandCreator::getNext()  USP::RcCommandPtr pCommandForEmergencyOnly = "
                            "USP::CCommand::create(USP::eSew,0.0,0.0,0.0,-10000,10000,0.0);  failed");
    }

    PARI::CParameterRef finalizeParameter;
    // A silent pass in a combination asks the pattern it stands on. Otherwise the processor's
    // state output is asked first and its general parameter second.
    if (silent && myPattern != nullptr && myProcessor->isCombinationMode()) {
        finalizeParameter = parameterOf(myPattern, Param::SEW_FINALIZE_PATTERN);
    } else {
        finalizeParameter = myProcessor->getStateOutputPropertyParameter(Param::SEW_FINALIZE_PATTERN);
        if (!finalizeParameter) {
            finalizeParameter = myProcessor->getParameter(Param::SEW_FINALIZE_PATTERN);
        }
    }
    // As in setCurrentElement, a missing setting means that the pattern is finalized.
    const bool finalize = !holdsValue(finalizeParameter) || finalizeParameter->getValue()->getBool();

    // A running securing series comes before everything else; the held command follows once it has
    // played out.
    if (mySMSC.getMyActive()) {
        return playSecuring(silent, updatingFadeAndBreak, emergency);
    }
    if (myIsCombiMode == 0 && myProcessor->isSecuringDataOverridden()) {
        mySMSC.myPendingAtStart = 0;
    }

    const bool finalizeKnown = myFinalizePattern != 0 || myNoFinalizePattern != 0;
    // Has to come before the count test below: the element has already produced its concatenation
    // stitch, and that test would end the call before the closing skip was made.
    if (myIsConcatenated != 0 && finalizeKnown) {
        return endPattern(silent, updatingFadeAndBreak, emergency);
    }
    if (myCurrentElement == nullptr || myCommandCount >= myCommandsPerElement) {
        // The element already produced its command.
        return {};
    }

    // Taken before makeCommand moves the needle. The concatenation stroke and the securing
    // stitches both start from this earlier position.
    const double notedX = clampAbsoluteX();
    RcCommandPtr command = makeCommand();
    bool concatenated = false;
    if (command && finalizeKnown && myIsConcatenated == 0) {
        concatenated = makeConcatenation(*command, finalize, silent, updatingFadeAndBreak, notedX);
    }
    if (command && !concatenated && myIsSkipStartHandled == 0 && myCurrentElement->getLevel() == kLevelAction &&
        myElementPosition->isLastSegment() && finalize && command->getType() == CCommand::eStartSkip) {
        // The first stitch of the pattern: it carries the pattern's turn.
        double angle = valueOr(myPattern, Param::SEW_PATTERN_ORIENTATION_ANGLE, 0.0) +
                       valueOr(myPattern != nullptr ? myPattern->getOwner() : nullptr,
                               Param::SEW_COMBINATION_ORIENTATION_ANGLE, 0.0);
        // Only turns above a full circle are reduced: 725 becomes 5, exactly 360 stays, and
        // negative angles are left alone.
        while (angle > kFullTurn) {
            angle -= kFullTurn;
        }
        // As everywhere in the walk, a turn of a tenth of a degree or less is none.
        if (std::fabs(angle) > kMinimumAngle) {
            command->setMyAngle(angle);
        }
        myResumeCommand = command;
        setPatternStart(command->getMyAbsoluteX());
        // Makes the first-stitch handling happen once per pattern; the flag is cleared when a
        // pattern is entered and when endPattern closes it.
        myIsSkipStartHandled = 1;
        if (!silent && !updatingFadeAndBreak) {
            myProcessor->notifyNextPatternBegins();
        }
    }
    if (command) {
        testSecuringStart(*command, silent, updatingFadeAndBreak, notedX);
    }
    // Counted even when no command came out, so a failing element is not tried again without end.
    ++myCommandCount;

    if (mySMSC.getMyActive()) {
        // testSecuringStart has just put a copy of the command aside, so this call hands out the
        // first securing stitch in its place.
        RcCommandPtr securing = playSecuring(silent, updatingFadeAndBreak, emergency);
        if (securing.isNull()) {
            traceCommandCreator(TCSI::kWarning,
                                "CCommandCreator::getNext()  recursive call returned pCommand.isNull() !!!!   "
                                "position: if( mySMSC.getMyActive() )");
            if (emergency.isNull()) {
                traceCommandCreator(TCSI::kWarning,
                                    "CCommandCreator::getNext() pCommandForEmergencyOnly.isNull() !!!!");
                VXK_CHECK(false, kCreatorSource, 1666);
                return {};
            }
            traceCommandCreator(TCSI::kWarning,
                                "CCommandCreator::getNext()  pCommandForEmergencyOnly used instead of pC");
            securing = emergency;
        }
        return securing;
    }
    if (command) {
        if (command->getType() == CCommand::eSew) {
            // Once an ordinary stitch of the pattern is handed out, the moment for securing its
            // start has passed.
            mySMSC.myPendingAtStart = 0;
        }
        // A skipped action keeps its geometry but is moved instead of sewn. A start skip keeps its
        // type.
        if (myActionSkip != 0) {
            if (command->getType() == CCommand::eSew) {
                command->setType(CCommand::eMove);
            } else if (command->getType() == CCommand::eStopSkip) {
                command->setType(CCommand::eStopSkipMove);
            }
        }
    }
    return emergencyOr(command, emergency, "CCommandCreator::getNext()  pC.isNull at very end of the methode", 1700);
}

// Rewrites the pattern's last command into the stitch that leads back to the pattern start. False
// leaves the command unchanged; after true the next getNext call goes to endPattern.
bool CCommandCreator::makeConcatenation(CCommand& command, bool finalize, bool silent, bool updatingFadeAndBreak,
                                        double notedX)
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myElementPosition->getPosition(pattern, segment, action);
    bool endOfPattern = false;
    // A finalized pattern ends at its stop skip. An unfinalized one ends at the last action of the
    // walked segment, and only in a real pass, so a look-ahead makes no concatenation there.
    if (!finalize) {
        if (!silent && !updatingFadeAndBreak && myCurrentElement->getLevel() == kLevelAction) {
            const AElement* walked = myProcessor->getElementAt(pattern, segment, -1);
            endOfPattern = walked != nullptr && action == walked->getChildCount() - 1;
        }
    } else {
        endOfPattern = command.getType() == CCommand::eStopSkip;
    }
    if (!endOfPattern || !myElementPosition->isLastSegmentOfPass(false)) {
        return false;
    }
    // Outside combination mode the last segment is not enough: a break at the end has to be due as
    // well.
    if (myIsCombiMode == 0 && endOfSequence() == 0) {
        return false;
    }
    myIsConcatenated = 1;
    // Computed before the pattern start may move below. From a noted needle at -2 to a start at
    // 1.5 the stroke is 3.5.
    const double stroke = myPatternStartX - notedX;
    // The feed of the original command is sewn once: a finalized pattern puts it on this stitch
    // and leaves the closing skip none, an unfinalized one passes it on to the closing skip
    // through the pending values.
    if (finalize) {
        myConcatenationFFX = command.getMyFFX();
        myConcatenationFFY = command.getMyFFY();
        myPendingFFX = 0.0;
        myPendingFFY = 0.0;
    } else {
        myPendingFFX = command.getMyFFX();
        myPendingFFY = command.getMyFFY();
        myConcatenationFFX = 0.0;
        myConcatenationFFY = 0.0;
        setPatternStart(notedX);
        // A look-ahead must not move the processor's saved walk.
        if (!silent && !updatingFadeAndBreak) {
            myProcessor->notifyNextPatternBegins();
        }
    }
    command.setMyIsConcatenationStitch(true);
    command.setMyAbsoluteXStroke(stroke);
    command.setMyAbsoluteX(myPatternStartX);
    command.setMyFFX(myConcatenationFFX);
    command.setMyFFY(myConcatenationFFY);
    // Tested before the type is overwritten with eSew, after which a former stop skip could no
    // longer be told apart.
    if (command.getType() == CCommand::eStopSkip) {
        command.setMyActionIndex(kConcatenationIndex);
    }
    command.setType(CCommand::eSew);
    if (patternTypeOf(myPattern) == kConnectingPattern) {
        command.setMyIsConnectingStitch(true);
    }
    const double angle =
        valueOr(myPattern, Param::SEW_PATTERN_ORIENTATION_ANGLE, 0.0) +
        valueOr(myPattern != nullptr ? myPattern->getOwner() : nullptr, Param::SEW_COMBINATION_ORIENTATION_ANGLE, 0.0);
    command.setMyAngle(angle);
    myConcatenationAngle = angle;
    // Refers to the very command that getNext returns, not to a copy, so later changes to that
    // command show here too.
    myResumeCommand = RcCommandPtr(&command);
    return true;
}

// Makes the skip that follows a concatenation stitch and closes the pattern, holding it back first
// if securing stitches are due.
RcCommandPtr CCommandCreator::endPattern(bool silent, bool updatingFadeAndBreak, const RcCommandPtr& emergency)
{
    // With both finalize flags cleared no further concatenation can start until the next pattern
    // becomes current, and hasMoreCommands stops reporting a closing skip.
    myIsConcatenated = 0;
    myIsSkipStartHandled = 0;
    myFinalizePattern = 0;
    myNoFinalizePattern = 0;
    double lower = 0.0;
    double upper = 0.0;
    getAbsoluteLimits(lower, upper);
    // Goes from the pattern start back to 0, so a start at 1.5 gives a stroke of -1.5. The feed is
    // what makeConcatenation left pending.
    RcCommandPtr command =
        CCommand::create(CCommand::eStopSkip, 0.0, -myPatternStartX, myPendingFFY, lower, upper, myPendingFFX);
    // The member keeps its value; the call passes it to the current pattern as its command offset.
    setPatternStart(myPatternStartX);
    if (command.isNull()) {
        traceCommandCreator(TCSI::kWarning,
                            "CCommandCreator::getNext()  pC.isNull on CONCATENATION STITCH   >>>>>>> START CS  --> "
                            "hier muss der CS berechnet und ausgelöst werden.  next pC->getType() will fail!!!!");
        VXK_CHECK(false, kCreatorSource, 1345);
        return emergency;
    }
    command->setMyIsConcatenationStitch(true);
    command->setMyAngle(static_cast<float>(myConcatenationAngle));
    if (patternTypeOf(myPattern) == kConnectingPattern) {
        command->setMyIsConnectingStitch(true);
    }

    // Securing at the end of the pattern, before the stitch that closes it.
    bool requested = false;
    if (myPattern != nullptr && boolOf(myProcessor->getParameter(Param::SEW_INSERT_SECURING_STITCHES)) && !silent) {
        requested = true;
        // On the second action, unless it is also the last one, the stitches count as securing a
        // start; everywhere else they secure the end.
        if (!myProcessor->isOnSecondAction() || myProcessor->isOnLastAction()) {
            mySMSC.myPendingAtEnd = 1;
        } else {
            mySMSC.myPendingAtStart = 1;
        }
    } else if (myIsCombiMode != 0 && mySMSC.myPendingAtEnd > 0) {
        requested = true;
    }
    // Connecting stitches between two patterns are not secured here; their closing skip is
    // returned directly.
    if (requested && patternTypeOf(myPattern) != kConnectingPattern) {
        // The closing skip is copied and held, and playSecuring hands it out after the last
        // securing stitch.
        startSecuring(command.get(), myPatternStartX, silent, updatingFadeAndBreak);
        mySMSC.myRequested = 1;
        RcCommandPtr securing = playSecuring(silent, updatingFadeAndBreak, emergency);
        if (securing.isNull()) {
            traceCommandCreator(TCSI::kError,
                                "CCommandCreator::getNext()  recursive call returned pCommand.isNull() !!!!   "
                                "position: // diese securingStitches kommen OnTheFly rein....");
            VXK_CHECK(!emergency.isNull(), kCreatorSource, 1263);
            securing = emergency;
        }
        return securing;
    }
    return emergencyOr(command, emergency,
                       "CCommandCreator::getNext()  pC.isNull on else path of -- trigger Securing stitch in combi "
                       "mode before stopSkip",
                       1270);
}

// ---- Securing stitches ----------------------------------------------------------

void CCommandCreator::setDefaultSecuringData()
{
    // Without a processor there is no list to fill, and the call does nothing.
    CCommandList* data = securingData();
    if (data == nullptr) {
        return;
    }
    double lower = CCommand::kWideMinAbsoluteX;
    double upper = CCommand::kWideMaxAbsoluteX;
    getAbsoluteLimits(lower, upper);
    data->clear();
    for (const double feed : kDefaultSecuringFeeds) {
        // Taken one after the other, the feeds lead to 0.125, -0.125, 0.125, -0.125 and back to 0,
        // so the pattern goes on where it was.
        data->pushBack(CCommand::create(CCommand::eSew, 0.0, 0.0, feed, lower, upper, 0.0));
    }
    // The iterator is an index into the list just replaced, so it has to begin again.
    mySMSC.restart(true);
}

void CCommandCreator::setSecuringData(const CCommandList& list)
{
    CCommandList* data = securingData();
    if (data == nullptr) {
        return;
    }
    // The caller may hand back the processor's own list; then only the playing position is
    // restarted.
    if (data != &list) {
        *data = list;
    }
    mySMSC.restart(true);
}

void CCommandCreator::restartSecuring()
{
    mySMSC.restart(true);
}

void CCommandCreator::notePendingCounts()
{
    // Here the parameter's presence is enough to note a start. Whether it is switched on is tested
    // when the stitches would begin, in testSecuringStart.
    if (myIsCombiMode == 0) {
        mySMSC.myPendingAtStart =
            myProcessor != nullptr && myProcessor->getParameter(Param::SEW_INSERT_SECURING_STITCHES) ? 1 : 0;
        return;
    }
    // Relies on setCurrentElement having made the pattern current before the counts are noted.
    const AElement* combination = myPattern->getOwner();
    if (combination == nullptr) {
        return;
    }
    const std::int32_t index = combination->indexOfChild(myPattern);
    const auto typeAt = [combination](std::int32_t at) {
        // Places outside the combination give -1, so the comparisons with neighbours need no
        // bounds tests of their own.
        return at >= 0 && at < combination->getChildCount() ? patternTypeOf(combination->getChild(at)) : -1;
    };
    // The first pattern of a combination never starts with securing stitches.
    if (index > 0 && (typeAt(index - 1) == kSecuredLetter || typeAt(index - 2) == kSecuredLetter) &&
        patternTypeOf(myPattern) != kConnectingPattern) {
        // The secured letter may lie one or two places back, which still finds it across a
        // connecting pattern: in the sequence 31, 44, 31 the last letter finds the first.
        mySMSC.myPendingAtStart = 1;
    }
    // Towards the end only the directly following pattern counts.
    if (typeAt(index + 1) == kSecuredLetter) {
        mySMSC.myPendingAtEnd = 1;
    }
}

// The first securing stitch speaks for the whole list. With no list, an empty one or an empty
// first entry the break defaults to 1.
std::int32_t CCommandCreator::securingBreakAtEnd() const
{
    const CCommandList* data = securingData();
    if (data == nullptr || data->isEmpty() || data->front().isNull()) {
        return 1;
    }
    return data->front()->getMyBreakAtEnd();
}

std::int32_t CCommandCreator::endOfSequence()
{
    const std::int32_t value = myElementPosition->getBreakAtEnd();
    // A break stored at the position wins, and combination mode looks no further. Only a single
    // pattern derives one from its securing data, on the last action of the pass.
    if (value != 0 || myIsCombiMode != 0) {
        return value;
    }
    if (myElementPosition->isLastSegmentOfPass(false) && myElementPosition->isLastAction(0, 0) &&
        boolOf(myProcessor->getParameter(Param::SEW_INSERT_SECURING_STITCHES))) {
        return securingBreakAtEnd();
    }
    return 0;
}

void CCommandCreator::testSecuringStart(const CCommand& command, bool silent, bool updatingFadeAndBreak, double notedX)
{
    // Avoids starting a series inside a running one or on top of a concatenation stitch, whose
    // securing endPattern takes care of.
    if (mySMSC.getMyActive() || myIsConcatenated != 0 || myCurrentElement->getLevel() != kLevelAction) {
        return;
    }
    if (myIsCombiMode == 0) {
        if (myPattern == nullptr || !boolOf(myProcessor->getParameter(Param::SEW_INSERT_SECURING_STITCHES))) {
            return;
        }
        // A start is secured before the second action, using the needle position noted ahead of
        // it; an end is secured before the stop skip.
        const bool atStart = mySMSC.myPendingAtStart > 0 && myElementPosition->isSecondActionOfLastSegment();
        const bool atEnd = command.getType() == CCommand::eStopSkip && myElementPosition->isLastSegmentOfPass(false);
        if (!atStart && !atEnd) {
            return;
        }
        if (atEnd && !myElementPosition->isSecondAction()) {
            // Gives playSecuring an end count to use up, which is what makes it mark the held stop
            // skip with the break.
            mySMSC.myPendingAtEnd = 1;
        }
        startSecuring(&command, notedX, silent, updatingFadeAndBreak);
        mySMSC.myRequested = 0;
        return;
    }
    if (mySMSC.myPendingAtStart <= 0 && mySMSC.myPendingAtEnd <= 0) {
        return;
    }
    // In combination mode the counts come from the neighbouring patterns, so here the insert
    // parameter plays no part.
    const bool atStart =
        myElementPosition->isLastSegment() && mySMSC.myPendingAtStart > 0 && myElementPosition->isSecondAction();
    const bool atEnd = myElementPosition->isLastSegmentOfPass(false) && mySMSC.myPendingAtEnd > 0 &&
                       command.getType() == CCommand::eStopSkip;
    if (atStart || atEnd) {
        startSecuring(&command, notedX, silent, updatingFadeAndBreak);
        mySMSC.myRequested = 1;
    }
}

// Only prepares the series: it holds the interrupted command, rewinds the list and fixes the X
// around which the stitches are laid. The first stitch comes from the next playSecuring call.
void CCommandCreator::startSecuring(const CCommand* held, double notedX, bool silent, bool updatingFadeAndBreak)
{
    mySMSC.myActive = 1;
    if (!silent && !updatingFadeAndBreak) {
        myProcessor->notifySecuringStarts();
    }
    // A copy is held, so changes to the command made meanwhile do not reach it.
    mySMSC.myLastCommand = held != nullptr ? CCommand::clone(held) : RcCommandPtr();
    mySMSC.myIter = 0;
    mySMSC.myOffsetX = notedX;
}

// Hands out one securing stitch per call. When the list is through, it either plays it again for a
// remaining count or ends the series and returns the held command.
RcCommandPtr CCommandCreator::playSecuring(bool silent, bool updatingFadeAndBreak, const RcCommandPtr& emergency)
{
    const CCommandList* data = securingData();
    if (data != nullptr && mySMSC.myIter < data->size()) {
        const RcCommandPtr source = *std::next(data->begin(), static_cast<std::ptrdiff_t>(mySMSC.myIter));
        // Advanced before the entry is examined, so an empty entry costs one emergency command and
        // is then passed over.
        ++mySMSC.myIter;
        if (source.isNull()) {
            return emergency;
        }
        double lower = 0.0;
        double upper = 0.0;
        getAbsoluteLimits(lower, upper);
        // The list stores positions relative to the interrupted needle, hence the offset. Strokes
        // and feeds are taken as they stand.
        RcCommandPtr command = CCommand::create(source->getType(), mySMSC.myOffsetX + source->getMyAbsoluteX(),
                                                source->getMyAbsoluteXStroke(), source->getMyFFY(), lower, upper, 0.0);
        if (command.isNull()) {
            return emergency;
        }
        if (patternHasTapering()) {
            applyTapering(*command);
        }
        command->setMyIsSecuringStitch(true);
        return command;
    }
    const char* repeatTrace = nullptr;
    std::int32_t repeatLine = 0;
    if (mySMSC.myPendingAtStart >= 1) {
        // The old count decides. A count of 2 drops to 1 and the list plays once more; a count of
        // 1 drops to 0 and the series ends.
        if (mySMSC.myPendingAtStart-- > 1) {
            repeatTrace =
                "CCommandCreator::getNext()  recursive call returned pCommand.isNull() !!!!  position: // pc "
                "ist letzter command aus den SecuringData ";
            repeatLine = 1036;
        }
    } else if (mySMSC.myPendingAtEnd >= 1) {
        // End counts are used up only when no start count is left, so a single round lowers one of
        // the two, never both.
        const std::int32_t was = mySMSC.myPendingAtEnd--;
        if (was > 1) {
            repeatTrace =
                "CCommandCreator::getNext()  recursive call returned pCommand.isNull() !!!!  position: if "
                "(mySMSC.getPendingAtEnd() > 0)";
            repeatLine = 1060;
        } else if ((myIsCombiMode == 0 || mySMSC.myRequested != 0) && mySMSC.myLastCommand) {
            // The last end round passes the break on to the held command, so it takes effect after
            // the securing stitches.
            mySMSC.myLastCommand->setMyBreakAtEnd(securingBreakAtEnd());
        }
    }
    if (repeatTrace != nullptr) {
        mySMSC.myIter = 0;
        // Each repeat has lowered a count first, so the recursion ends even when the list is
        // empty.
        RcCommandPtr again = playSecuring(silent, updatingFadeAndBreak, emergency);
        if (again.isNull()) {
            traceCommandCreator(TCSI::kError, repeatTrace);
            VXK_CHECK(!emergency.isNull(), kCreatorSource, repeatLine);
            again = emergency;
        }
        return again;
    }

    // The pattern's function chain ends with its securing stitches; the
    // element model has no function chain to tell yet.
    mySMSC.myActive = 0;
    // Taken out before the member is cleared, so the creator no longer holds a reference that
    // would force the copy below.
    RcCommandPtr held = mySMSC.myLastCommand;
    mySMSC.myLastCommand.reset();
    if (held.isNull()) {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kError)) {
            TCSI::openTraceLine(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault)
                ->writeText("CCommandCreator::getNext()  pC.isNull on mySMSC.getMyActive()    aSilent = ")
                .writeBool(silent)
                .writeText("  aUpdatingFadeAndBreak = ")
                .writeBool(updatingFadeAndBreak);
        }
        VXK_CHECK(!emergency.isNull(), kCreatorSource, 1124);
        return emergency;
    }
    // A copy of the creator (a look-ahead) may still hold the same command:
    // the walk changes what it is handed, so each gets its own.
    return held->getReferenceCount() > 1 ? held.clone() : held;
}

// ---- Helpers -----------------------------------------------------------------------

bool CCommandCreator::evaluate(const COperandRef& operand, double& value) const
{
    // An operand that is not set and one that yields no value look the same to callers: both give
    // false.
    return operand && operand->getValue(value);
}

double CCommandCreator::translatorValue() const
{
    double value = 0.0;
    // Zero is the neutral translation, which centres a pattern in the fitting formulas.
    return evaluate(myTranslatorX, value) ? value : 0.0;
}

bool CCommandCreator::patternHasTapering() const
{
    // The presence of the link or the pattern's own parameter switches tapering on; the value
    // itself is not read.
    return myPattern != nullptr && (myPattern->findLink(Param::SEW_TAPERING_IS_ACTIVE) ||
                                    myPattern->hasOwnParameter(Param::SEW_TAPERING_IS_ACTIVE));
}

void CCommandCreator::getAbsoluteLimits(double& lower, double& upper) const
{
    // The wide defaults come first, so commands can be limited even while no processor is set.
    lower = CCommand::kWideMinAbsoluteX;
    upper = CCommand::kWideMaxAbsoluteX;
    if (myProcessor != nullptr) {
        myProcessor->getAbsoluteLimits(lower, upper);
    }
}

// The pattern start lives in two places, here and as the command offset in the pattern. Changing
// it through this method keeps them together; without a CPattern only the member is set.
void CCommandCreator::setPatternStart(double x)
{
    myPatternStartX = x;
    if (auto* pattern = dynamic_cast<CPattern*>(myPattern)) {
        pattern->setCommandOffset(x);
    }
}

CCommandList* CCommandCreator::securingData() const
{
    // The list belongs to the processor, so what is written through this pointer changes the
    // processor's data and not a copy.
    return myProcessor != nullptr ? &myProcessor->getSecuringData() : nullptr;
}

RcCommandPtr CCommandCreator::emergencyOr(const RcCommandPtr& command, const RcCommandPtr& emergency, const char* text,
                                          std::int32_t line) const
{
    // The emergency command is a last resort and leaves a trace. If it is empty too, the check
    // reports it and the caller receives an empty command.
    if (command) {
        return command;
    }
    traceCommandCreator(TCSI::kWarning, text);
    VXK_CHECK(!emergency.isNull(), kCreatorSource, line);
    return emergency;
}

}  // namespace USP
