/*
 * Replays the processor's command walk in preview and turns it into stitch records in 1/1000
 * units. `take` drives the walk: a pattern origin opens a pattern record, a segment origin opens a
 * segment record, and other commands are scaled, rotated, balanced and gathered into `myRun`. A
 * skip stop closes the run, and `expandRun` then writes it out once per repeat as relative steps.
 * Angles, elongation, offsets and counters live in members that the origins set up, so an origin
 * has to be handled before the commands that depend on it. The horizontal offset is worked out
 * last, from the finished records.
 */
#include "USP/CVisualStitchSnapshot.h"

#include "USP/CCommand.h"
#include "USP/CCommandCreator.h"
#include "USPModel/AElement.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "PARI/EParamLayer.h"
#include "SWCI/CSewCombinationStitches.h"
#include "SWCI/CSewPatternStitches.h"
#include "SWCI/CSewSegmentStitches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace USP {

namespace {

// The pattern types of lettering: letters (31, 32) and a group start (35);
// a change pattern takes its offsets from the next pattern of another type.
constexpr std::int32_t kChangePatternType = 44;
constexpr std::int32_t kLetterTypeA = 31;
constexpr std::int32_t kLetterTypeB = 32;
constexpr std::int32_t kLetterGroupType = 35;

// Both feed limits are used symmetrically, as minus and plus, and are in place before the machine
// is asked for its own ranges.
constexpr double kDefaultFfxLimit = 1.08;
constexpr double kDefaultFfyLimit = 6.0;
// A needle position this close outside an allowed range still counts as in.
constexpr double kRangeTolerance = 0.1;
// The needle swing the first stitch of the picture is shifted into, 1/1000 mm.
constexpr std::int32_t kSwing = 4500;
// Compared with angles in degrees and also with the distortion values.
constexpr double kSmallAngle = 1e-4;
constexpr double kElongationTolerance = 1e-13;
constexpr std::int32_t kRepeatCountMax = 10;

bool hasValue(const PARI::CParameterRef& parameter)
{
    // A null reference and a parameter without a value both count as absent, so callers may
    // dereference `getValue()` after this test.
    return parameter && parameter->getValue() != nullptr;
}

double valueOr(const PARI::CParameterRef& parameter, double fallback)
{
    return hasValue(parameter) ? parameter->getValue()->getDouble() : fallback;
}

bool isTrue(const PARI::CParameterRef& parameter)
{
    return hasValue(parameter) && parameter->getValue()->getBool();
}

// Values on the 0.001 grid become exact integers in 1/1000: the product
// is moved a hair away from zero before it is truncated.
std::int32_t thousandths(double value)
{
    // A product such as 1004.9999999999999 would truncate to 1004; with the nudge it gives 1005.
    // The nudge takes the sign of the value, so negative values behave alike. The clamp keeps the
    // cast within the 32-bit range.
    const double scaled = value * 1000.0;
    const double nudged = scaled + std::copysign(1e-6, scaled);
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(nudged), -kMax, kMax));
}

std::int16_t balanceOf(std::int32_t value)
{
    // Saturates instead of wrapping: 40000 becomes 32767, not a negative balance.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

double roundToGrid(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

bool isSkipStop(std::int32_t type)
{
    return type == CCommand::eStopSkip || type == CCommand::eStopSkipMove;
}

// The value of the layer DEFAULT alone, or the effective one.
double angleAt(const PARI::CParameterRef& parameter, bool defaultLayer)
{
    if (!parameter) {
        return 0.0;
    }
    // Callers ask for the default layer alone when the pattern is a change pattern. A layer
    // without a value ends up as 0.0, the same as no parameter.
    const PARI::CVariant* value =
        defaultLayer ? parameter->getValue(PARI::kLayerDefault, false) : parameter->getValue();
    return value != nullptr ? value->getDouble() : 0.0;
}

PARI::CParameterRef cloneOf(const PARI::CParameterRef& parameter)
{
    // Dereferences its argument, so callers check it with `hasValue` first. The result is a
    // separate parameter object.
    return PARI::CParameterRef(new PARI::CParameter(*parameter));
}

}  // namespace

CVisualStitchSnapshot::CVisualStitchSnapshot(CProcessor& processor, CProcessor::SStitchStart& start)
    : myProcessor(processor), myStart(start), myIterator(&processor)
{
}

// A negative pattern walks the whole combination, and a segment of 0 or more narrows the walk to
// that segment. The return value only says whether the walk could start. `ok` is cleared on
// trouble and never set to true here, so the caller has to initialise it.
bool CVisualStitchSnapshot::take(std::int32_t pattern, std::int32_t segment, SWCI::CSewCombinationStitches& stitches,
                                 const PARI::CParameterRef& allowedRange, bool& ok)
{
    // One less than the wanted index because `startPattern` increments before use: for pattern 3
    // the counter starts at 2 and the first origin makes it 3.
    myPatternCounter = pattern >= 0 ? pattern - 1 : -1;
    myCombinationAngle =
        static_cast<float>(valueOr(myProcessor.getParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE), 0.0));

    stitches.reset();
    // The walk makes the commands as the sewing walk would, only in preview.
    myProcessor.preparePreviewIterator(myIterator);
    // Tried before snapshot mode is switched on, so this early return has no mode to restore. The
    // stitches are already reset by then.
    if (!myIterator.rewind(pattern, segment, -1, true, 0)) {
        return false;
    }

    // Switched off again after the loop. Both ways out of the loop are breaks, so they pass
    // through that line.
    myProcessor.setSnapshotModeQuietly(true);
    myRun.clear();
    readAllowedRanges(allowedRange, ok);
    readFeedLimits();
    stitches.setOutOfRange(false);
    addRepeatCount(stitches);
    if (pattern >= 0 && segment >= 0) {
        // A walk that starts at a segment meets no pattern origin: the
        // pattern's record is opened as its origin would.
        startPattern(myProcessor.getElementAt(pattern, -1, -1), stitches);
    }

    for (;;) {
        bool endOfPattern = false;
        bool endOfSegment = false;
        bool endOfPatternPass = false;
        const RcCommandPtr command =
            myIterator.getNextCommandAndUpdateBreak(true, 0, endOfPattern, endOfSegment, endOfPatternPass);
        if (command.isNull()) {
            break;
        }
        // The command that arms the stop is still drawn. `isStop` may hold for several commands in
        // a row; the walk ends at the first one for which it no longer holds.
        if (isStop(pattern, segment)) {
            myStopArmed = true;
        } else if (myStopArmed) {
            // The first command after the end: not drawn.
            break;
        }
        // Scaled here, before any limit check, with the factors left by the latest origins. An
        // origin command is scaled too, but it only opens a record and is not drawn.
        command->setMyFFY(command->getMyFFY() * myElongation * myRepeatFactor);
        AElement* element = myIterator.getCurrent();
        switch (command->getType()) {
        case CCommand::ePatternOrigin:
            startPattern(element, stitches);
            break;
        case CCommand::eSegmentOrigin:
            startSegment(element);
            break;
        default:
            drawCommand(command, element, ok, stitches);
            break;
        }
    }

    // Has to follow the loop, since it looks for the last pattern among the records.
    setHorizontalOffset(stitches);
    myProcessor.setSnapshotModeQuietly(false);
    return true;
}

void CVisualStitchSnapshot::readAllowedRanges(const PARI::CParameterRef& allowedRange, bool& ok)
{
    myRanges.clear();
    if (hasValue(allowedRange) && allowedRange->getValue()->isDoubleVector()) {
        const auto& values = allowedRange->getValue()->getDoubleVector();
        // Pairs of (lower, upper); a lone last value opens no range.
        for (std::size_t index = 0; index + 1 < values.size(); index += 2) {
            myRanges.push_back({values[index], values[index + 1]});
        }
    }
    // Without any range `ok` turns false, and `expandRun` also marks the stitches before a run's
    // stop as outside.
    if (myRanges.empty()) {
        ok = false;
    }
}

void CVisualStitchSnapshot::readFeedLimits()
{
    // The defaults go in first because `getMachineRanges` writes to the same variables. The needle
    // limits it also delivers are not used here.
    myFfxMin = -kDefaultFfxLimit;
    myFfxMax = kDefaultFfxLimit;
    myFfyMin = -kDefaultFfyLimit;
    myFfyMax = kDefaultFfyLimit;
    double xMin = 0.0;
    double xMax = 0.0;
    myProcessor.getMachineRanges(xMin, xMax, myFfxMin, myFfxMax, myFfyMin, myFfyMax);
}

void CVisualStitchSnapshot::addRepeatCount(SWCI::CSewCombinationStitches& stitches)
{
    const PARI::CParameterRef count = myProcessor.getParameter(Param::SEW_COMBINATION_REPEAT_COUNT);
    if (hasValue(count)) {
        const PARI::CParameterRef copy = cloneOf(count);
        // A stored count of 0 or less is recorded as 1. The change is made on a clone, not on the
        // parameter object the processor handed out.
        copy->setLong(std::max<std::int32_t>(count->getValue()->getLong(), 1));
        stitches.addParameter(copy);
        return;
    }
    // A count that is set is recorded as at least 1, so the zeros here cannot be mistaken for one.
    stitches.addParameter(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(Param::SEW_COMBINATION_REPEAT_COUNT),
        new PARI::CVariant(static_cast<std::int32_t>(0)), new PARI::CVariant(static_cast<std::int32_t>(0)),
        new PARI::CVariant(static_cast<std::int32_t>(kRepeatCountMax)))));
}

// Three ends are recognised: the last action of a requested pattern's pass, the last action of a
// requested segment, and the last action of the last pattern when everything is walked. With both
// pattern and segment given, whichever comes first arms the stop.
bool CVisualStitchSnapshot::isStop(std::int32_t pattern, std::int32_t segment)
{
    const CElementPointer& pointer = myIterator.getPointer();
    const bool endOfPattern = myIterator.isLastAction() && myIterator.isLastSegmentOfPass(true);
    const bool onLastPattern = pointer.getPatternNumber() == myProcessor.getLastPatternIndex();
    const AElement* segmentElement = pointer.getSegmentElement();
    const std::int32_t actions = segmentElement != nullptr ? segmentElement->getChildCount() : 0;
    // With 5 actions this holds from action number 4 on. Without a segment element the count is 0
    // and the threshold becomes -1.
    const bool onLastAction = pointer.getActionNumber() >= actions - 1;
    return (pattern >= 0 && endOfPattern) || (segment >= 0 && onLastAction) ||
           (pattern == -1 && onLastPattern && endOfPattern);
}

void CVisualStitchSnapshot::startPattern(AElement* element, SWCI::CSewCombinationStitches& stitches)
{
    ++myPatternCounter;
    myTransformed = false;
    myChangePattern = false;
    // `startSegment` increments first, so the first segment of the pattern gets 0.
    mySegmentCounter = -1;
    // Each pattern starts from its own elongation, direction and offsets.
    myElongation = 1.0;
    mySideways = false;
    // These zeros also serve as the fallbacks in `readChangePatternOffsets`, so they must be reset
    // before it runs; otherwise the previous pattern's offsets would leak in.
    myOffsetX = 0.0;
    myOffsetY = 0.0;
    myOffsetBalanceX = 0.0;
    myOffsetBalanceY = 0.0;
    PARI::CReadParamSet parameters;
    const std::int32_t at = myPatternCounter;

    const PARI::CParameterRef elongation =
        myProcessor.getControlInputParameterAt(Param::SEW_ELONGATION_SIZE_FACTOR, at, -1, -1);
    if (element != nullptr && hasValue(elongation)) {
        const double stored = element->getElongationSizeFactor();
        const double value = elongation->getValue()->getDouble();
        // The test on `stored` guards the division, and the tolerance keeps the factor at exactly
        // 1.0 when both sizes agree. With 2.0 stored and 2.5 requested the factor is 1.25, so a
        // feed of 4.0 becomes 5.0.
        if (stored > 0.0 && std::fabs(value - stored) > kElongationTolerance) {
            myElongation = value / stored;
        }
    }

    const PARI::CParameterRef type =
        element != nullptr ? element->findOwnParameter(Param::SEW_PATTERN_TYPE) : PARI::CParameterRef();
    if (type) {
        parameters.addParameter(type);
        if (hasValue(type) && type->getValue()->getLong() == kChangePatternType) {
            // Must be known before the sideways parameter is looked at, because a change pattern
            // ignores sideways motion.
            myChangePattern = true;
            readChangePatternOffsets();
        }
    }

    const PARI::CParameterRef sideways =
        element != nullptr ? element->findOwnParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION) : PARI::CParameterRef();
    if (isTrue(sideways) && !myChangePattern) {
        parameters.addParameter(sideways);
        mySideways = true;
    }

    // Together with `mySideways` this stops `expandRun` from pulling the needle back to zero at
    // the end of a run.
    myTransformed = isTransformed();

    const PARI::CParameterRef penetration =
        myProcessor.getControlInputParameterAt(Param::SEW_PATTERN_SHOW_PENETRATION_POINT, at, -1, -1);
    // The record receives this parameter in either case; where no value is set, an explicit false
    // is put in.
    if (hasValue(penetration)) {
        parameters.addParameter(cloneOf(penetration));
    } else {
        parameters.addParameter(PARI::CParameterRef(
            new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_PATTERN_SHOW_PENETRATION_POINT),
                                 new PARI::CVariant(false), new PARI::CVariant(false), new PARI::CVariant(true))));
    }
    // Passed on only when set, without a default. `expandRun` does not use this value: it reads
    // the pattern's own parameter and takes true when there is none.
    const PARI::CParameterRef finalize = myProcessor.getStateOutputParameterAt(Param::SEW_FINALIZE_PATTERN, at, -1, -1);
    if (hasValue(finalize)) {
        parameters.addParameter(cloneOf(finalize));
    }

    const std::int32_t repeatCount = element != nullptr ? element->getRepeatCountSnapshot() : 1;
    const std::string title = element != nullptr ? element->getTitle() : std::string();
    myPatternRecord = stitches.addPattern(myIterator.getPointer().getPatternNumber(), repeatCount, parameters, title);
    // Until the next segment origin `drawCommand` drops everything, so no stitch of this pattern
    // lands in a segment of the previous one.
    mySegmentRecord = nullptr;
}

std::int32_t CVisualStitchSnapshot::valueAt(std::int32_t paramId, std::int32_t pattern, std::int32_t fallback) const
{
    const PARI::CParameterRef parameter = myProcessor.getControlInputParameterAt(paramId, pattern, -1, -1);
    return hasValue(parameter) ? parameter->getValue()->getLong() : fallback;
}

// Finds the pattern that lends its offsets to the current change pattern, then turns those offsets
// by the combination angle. The results stay in 1/1000.
void CVisualStitchSnapshot::readChangePatternOffsets()
{
    const std::int32_t count = myProcessor.getLastPatternIndex() + 1;
    std::int32_t lender = -1;
    for (std::int32_t step = 0; step < count; ++step) {
        // Starts behind the current pattern and wraps round, reaching the current one last: with 4
        // patterns and counter 2 the order is 3, 0, 1, 2. With a count of 0 the loop body, and so
        // the modulo, is never reached.
        const std::int32_t index = (myPatternCounter + 1 + step) % count;
        const AElement* candidate = myProcessor.getElementAt(index, -1, -1);
        const PARI::CParameterRef type =
            candidate != nullptr ? candidate->findOwnParameter(Param::SEW_PATTERN_TYPE) : PARI::CParameterRef();
        // A pattern without a type gives -1, which is no lettering type, so it can be the lender.
        const std::int32_t value = hasValue(type) ? type->getValue()->getLong() : -1;
        if (value != kLetterTypeA && value != kLetterTypeB && value != kLetterGroupType) {
            lender = index;
            break;
        }
    }
    // No lender leaves the offsets at the zeros set by `startPattern`.
    if (lender < 0) {
        return;
    }
    const double x = valueAt(Param::SEW_CHANGE_PATTERN_OFFSET_X, lender, static_cast<std::int32_t>(myOffsetX));
    const double bx =
        valueAt(Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, lender, static_cast<std::int32_t>(myOffsetBalanceX));
    const double y = valueAt(Param::SEW_CHANGE_PATTERN_OFFSET_Y, lender, static_cast<std::int32_t>(myOffsetY));
    const double by =
        valueAt(Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y, lender, static_cast<std::int32_t>(myOffsetBalanceY));
    // The offsets need their own rotation because `drawCommand` puts them into the command after
    // the command has been rotated. The four values are read into locals first, so an updated x
    // cannot spoil the y. An offset of (1000, 0) at 90 degrees becomes about (0, 1000).
    const double radians = static_cast<double>(myCombinationAngle) * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    myOffsetX = x * c - y * s;
    myOffsetY = y * c + x * s;
    myOffsetBalanceX = bx * c - by * s;
    myOffsetBalanceY = by * c + bx * s;
}

bool CVisualStitchSnapshot::isTransformed()
{
    const std::int32_t at = myPatternCounter;
    if (std::fabs(valueOr(myProcessor.getControlInputParameterAt(Param::SEW_COMBINATION_ORIENTATION_ANGLE, -1, -1, -1),
                          0.0)) > kSmallAngle) {
        return true;
    }
    const PARI::CParameterRef type = myProcessor.getStateOutputParameterAt(Param::SEW_PATTERN_TYPE, at, -1, -1);
    // For a change pattern only the default layer of the orientation angle counts, as in
    // `startSegment`.
    const bool change = hasValue(type) && type->getValue()->getLong() == kChangePatternType;
    const double angle =
        angleAt(myProcessor.getControlInputParameterAt(Param::SEW_PATTERN_ORIENTATION_ANGLE, at, -1, -1), change);
    if (std::fabs(angle) > kSmallAngle) {
        return true;
    }
    // Distortion set for the whole combination or for this pattern alone is enough.
    return std::fabs(valueOr(myProcessor.getParameter(Param::SEW_COMBINATION_DISTORTION_X), 0.0)) > kSmallAngle ||
           std::fabs(valueOr(myProcessor.getControlInputParameterAt(Param::SEW_DISTORTION_X, at, -1, -1), 0.0)) >
               kSmallAngle;
}

void CVisualStitchSnapshot::startSegment(AElement* element)
{
    ++mySegmentCounter;
    mySegmentAngle = static_cast<float>(
        angleAt(myProcessor.getControlInputParameterAt(Param::SEW_PATTERN_ORIENTATION_ANGLE, myPatternCounter, -1, -1),
                myChangePattern));

    std::int32_t count = 1;
    double ratio = 0.0;
    if (element != nullptr && element->getLevel() == kLevelSegment) {
        // The level check is what permits the cast to `CSegment`. The call also fills `ratio`,
        // which otherwise stays 0.0 and leaves the factor at 1.0.
        count = static_cast<std::int32_t>(static_cast<CSegment*>(element)->getRepeatCountSnapshot(ratio));
    }
    myRepeatFactor = 1.0;
    if (element != nullptr && element->hasOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE) && count > 0 && ratio > 0.0) {
        // Spreads a fractional repeat over whole passes: with a ratio of 2.5 and a count of 3 each
        // feed is scaled by about 0.833, so the three passes together feed as far as 2.5 unscaled
        // ones.
        myRepeatFactor = ratio / count;
    }

    const CElementPointer& pointer = myIterator.getPointer();
    const AElement* segmentElement = pointer.getSegmentElement();
    if (myPatternRecord == nullptr || segmentElement == nullptr) {
        return;
    }
    // A change pattern is drawn once, whatever its segment's repeat count. `expandRun` counts this
    // value down.
    myRepeat = myChangePattern ? 1 : count;
    // -1 means no selection: every segment of the pattern is drawn.
    mySelectedSegment = -1;
    const PARI::CParameterRef sibling =
        myProcessor.getControlInputParameterAt(Param::SEW_PATTERN_SIBLING_INDEX, myPatternCounter, -1, -1);
    const AElement* patternElement = pointer.getPatternElement();
    const std::int32_t segments = patternElement != nullptr ? patternElement->getChildCount() : 0;
    if (hasValue(sibling) && segments > 1) {
        const std::int32_t index = sibling->getValue()->getLong();
        const bool mirrored = isTrue(
            myProcessor.getControlInputParameterAt(Param::SEW_PATTERN_MIRROR_VERTICAL, myPatternCounter, -1, -1));
        // Mirroring reverses the order of the segments: of 5 segments, index 1 selects number 3.
        mySelectedSegment = mirrored ? segments - 1 - index : index;
        // The record of an earlier segment may still be set at this return. `drawCommand`
        // therefore compares the selected index with the segment counter as well.
        if (pointer.getSegmentNumber() != mySelectedSegment) {
            return;
        }
    }
    mySegmentRecord = myPatternRecord->addSegment(pointer.getSegmentNumber(), 1, segmentElement->getTitle());
}

void CVisualStitchSnapshot::drawCommand(const RcCommandPtr& command, AElement* element, bool& ok,
                                        SWCI::CSewCombinationStitches& stitches)
{
    if (mySegmentRecord == nullptr || (mySelectedSegment != -1 && mySelectedSegment != mySegmentCounter) ||
        command->getMyIsSecuringStitch()) {
        return;
    }
    // Checked before rotation and before a change pattern's offsets replace the feed, but after
    // elongation and repeat scaling. A command outside the limits is still drawn; only the flag is
    // raised.
    if (command->getMyFFX() < myFfxMin || command->getMyFFX() > myFfxMax || command->getMyFFY() < myFfyMin ||
        command->getMyFFY() > myFfyMax) {
        stitches.setOutOfRange(true);
    }
    const double angle = static_cast<double>(mySegmentAngle) + static_cast<double>(myCombinationAngle);
    CProcessor::CCommandIterator::rotate(command.get(), angle, angle);
    if (!myChangePattern) {
        applyBalance(*command, element);
    } else if (command->getType() != CCommand::eStartSkip) {
        // The offsets are in 1/1000 while a command's feed is in whole units: 2500 becomes 2.5,
        // and `expandRun` turns it back into 2500. A start skip keeps its own feed.
        command->setMyFFX(myOffsetX / 1000.0);
        command->setMyFFY(myOffsetY / 1000.0);
    }
    myRun.pushBack(command);
    // Stitches are written only when a skip stop arrives; until then commands just collect. The
    // run is cleared afterwards so that its commands are not drawn again with the next one.
    if (isSkipStop(command->getType())) {
        if (!expandRun(myIterator.isLastSegment(), myIterator.isLastSegmentOfPass(false))) {
            ok = false;
        }
        myRun.clear();
        // From 0 the next run still gets one pass, so the repeat count applies to the first run of
        // a segment and later runs are drawn once.
        myRepeat = 0;
    }
}

void CVisualStitchSnapshot::applyBalance(CCommand& command, AElement* element)
{
    if (element == nullptr || command.getType() == CCommand::eStartSkip) {
        return;
    }
    const bool action = element->getLevel() == kLevelAction;
    const struct {
        std::int32_t balanceId;
        std::int32_t selectiveId;
        std::int32_t actionId;
        bool x;
    } axes[] = {{Param::SEW_BALANCE_X, Param::SEW_SEGMENT_HAS_SELECTIVE_BALANCE_X,
                 Param::SEW_ACTION_HAS_TO_BE_X_BALANCED, true},
                {Param::SEW_BALANCE_Y, Param::SEW_SEGMENT_HAS_SELECTIVE_BALANCE_Y,
                 Param::SEW_ACTION_HAS_TO_BE_Y_BALANCED, false}};
    for (const auto& axis : axes) {
        const COperandRef link = element->findInheritedLink(axis.balanceId);
        // Where selective balance is present in the chain, an action takes the balance only if it
        // carries the matching parameter itself. Presence decides, not the value. Elements of
        // other levels are not held back by this test.
        if (action && element->hasParameterInChain(axis.selectiveId) && !element->hasOwnParameter(axis.actionId)) {
            continue;
        }
        const PARI::CParameterRef balance = link ? link->getParameter() : PARI::CParameterRef();
        if (!hasValue(balance)) {
            continue;
        }
        const float value = balance->getValue()->getFloat();
        if (axis.x) {
            command.setMyBalanceX(value);
        } else {
            command.setMyBalanceY(value);
        }
    }
}

void CVisualStitchSnapshot::setHorizontalOffset(SWCI::CSewCombinationStitches& stitches)
{
    // The early returns below leave this 0 in place, for instance when there is no pattern,
    // segment or stitch.
    stitches.setHorizontalOffset(0);
    SWCI::CSewCombinationStitches::CPatternIterator patterns;
    stitches.getPatternIterator(patterns);
    SWCI::CSewPatternStitchesRef pattern;
    SWCI::CSewPatternStitchesRef last;
    // Runs to the end to find the last pattern; the first stitch of its first segment decides the
    // offset.
    while (stitches.getNextPattern(patterns, pattern)) {
        last = pattern;
    }
    if (!last) {
        return;
    }
    SWCI::CSewPatternStitches::CSegmentIterator segments;
    last->getSegmentIterator(segments);
    SWCI::CSewSegmentStitchesRef segment;
    if (!last->getNextSegment(segments, segment)) {
        return;
    }
    SWCI::CSewSegmentStitches::CStitchIterator stitchIterator;
    segment->getStitchIterator(stitchIterator);
    const SWCI::CSewStitch* first = segment->getNextStitch(stitchIterator);
    if (first == nullptr) {
        return;
    }
    const std::int32_t x = first->stepX;
    // A first step of -6000 gives an offset of 1500 and one of 5000 gives -500, which brings each
    // to the nearest edge of the swing. Exactly 4500 either way needs no shift.
    if (x < -kSwing) {
        stitches.setHorizontalOffset(-kSwing - x);
    } else if (x > kSwing) {
        stitches.setHorizontalOffset(kSwing - x);
    }
}

bool CVisualStitchSnapshot::isInAllowedRange(double x) const
{
    // For a range of -3.5 to 3.5 a position of 3.59 is accepted and 3.61 is not. With no ranges
    // the answer is false.
    return std::any_of(myRanges.begin(), myRanges.end(), [x](const SRange& range) {
        return x >= range.lower - kRangeTolerance && x <= range.upper + kRangeTolerance;
    });
}

// Writes the collected run into the current segment record, once per remaining repeat. Returns
// false when a position lay outside the allowed ranges or the working command could not be made.
bool CVisualStitchSnapshot::expandRun(bool onLastSegment, bool endsPass)
{
    if (mySegmentRecord == nullptr) {
        return true;
    }
    double xMin = 0.0;
    double xMax = 0.0;
    // The balances scale with the upper feed limits the machine has (0
    // where it has none).
    double ffxMin = 0.0;
    double uX = 0.0;
    double yMin = 0.0;
    double uY = 0.0;
    myProcessor.getMachineRanges(xMin, xMax, ffxMin, uX, yMin, uY);
    const auto xMin1000 = static_cast<std::int32_t>(std::trunc(xMin * 1000.0));
    const auto xMax1000 = static_cast<std::int32_t>(std::trunc(xMax * 1000.0));
    // One working command is refilled for each entry. The commands in `myRun` are only read, so
    // each pass starts from the same values.
    const RcCommandPtr drawn = CCommand::create(CCommand::eSew, 0.0, 0.0, 0.0, xMin, xMax, 0.0);
    if (drawn.isNull()) {
        return false;
    }
    CCommand& m = *drawn;
    CCommandCreator& creator = myIterator.getCreator();

    bool finalize = true;
    if (const AElement* pattern = creator.getCurrentPattern()) {
        const PARI::CParameterRef value = pattern->findOwnParameter(Param::SEW_FINALIZE_PATTERN);
        if (hasValue(value)) {
            finalize = value->getValue()->getBool();
        }
    }
    const bool noReturn = mySideways || myTransformed;
    double combinationAngle = 0.0;
    double patternAngle = 0.0;
    myProcessor.getPatternOrientation(combinationAngle, patternAngle);
    // With sideways motion, distortion or a positive sum of angles, `clip` does nothing and steps
    // may pass the needle limits.
    const bool clipping = !myProcessor.hasSidewayMotionOrDistortion() && combinationAngle + patternAngle <= 0.0;

    // `acc` sums the x steps written in this run, and `prevAbsX` is the last absolute position
    // taken from a command. Both carry over from one pass to the next.
    std::int32_t acc = 0;
    double prevAbsX = 0.0;
    bool inRange = true;
    bool started = false;
    double feedSum = 0.0;
    std::int32_t startBX = 0;
    std::int32_t startBY = 0;
    const std::size_t runLength = myRun.size();

    auto clip = [&](std::int32_t& x) {
        if (!clipping) {
            return;
        }
        // Shortens the step so that the sum stays inside the needle limits: with `acc` at 4000, a
        // limit of 4500 and a step of 900, the step becomes 500.
        if (acc + x < xMin1000) {
            x = xMin1000 - acc;
        }
        if (acc + x > xMax1000) {
            x = xMax1000 - acc;
        }
    };

    bool lastPass = false;
    while (!lastPass) {
        // Counted down before the test: 3 gives passes with 2, 1 and 0 left, and 0 or less still
        // gives one pass.
        --myRepeat;
        lastPass = myRepeat < 1;
        std::size_t index = 0;
        for (const RcCommandPtr& entry : myRun) {
            const CCommand& c = *entry;
            ++index;
            // `index` is already counted from 1 here, so a null stitch survives only as the last
            // entry of the run.
            if (c.getMyIsNullStitch() && index != runLength) {
                continue;
            }
            const auto copy = [&m, &c]() {
                m.setType(c.getType());
                m.setMyAbsoluteX(c.getMyAbsoluteX());
                m.setMyAbsoluteXStroke(c.getMyAbsoluteXStroke());
                m.setMyFFY(c.getMyFFY());
                m.setMyFFX(c.getMyFFX());
            };
            if (c.getType() == CCommand::eStartSkip) {
                if (!started) {
                    started = true;
                    copy();
                } else {
                    // On a later pass `m` still holds the stop skip that ended the previous one,
                    // and the start is added to it. A start, one stitch and a stop sewn twice thus
                    // give 5 stitches, not 6, before any closing pair.
                    m.incrementValues(c);
                    m.setType(CCommand::eSew);
                }
            } else if (c.getType() == CCommand::eStopSkip) {
                copy();
                if (!lastPass) {
                    // Sewn together with the start of the next pass.
                    m.setType(CCommand::eSew);
                    // Must leave `m` and `prevAbsX` alone: the merged stitch adds to the first and
                    // measures its step from the second. `eStopSkipMove` is not merged and is
                    // written in each pass.
                    continue;
                }
            } else {
                copy();
            }
            m.setMyBalanceX(c.getMyBalanceX());
            m.setMyBalanceY(c.getMyBalanceY());

            bool tapered = false;
            AElement* at = myIterator.getCurrent();
            if (at != nullptr && at->hasParameterInChain(Param::SEW_TAPERING_IS_ACTIVE)) {
                feedSum += m.getMyFFY();
                // The creator's tapering measures the fed length along its
                // current segment; here that is the run's summed feed.
                const double kept = creator.getAccumulatedY();
                // The iterator's walk goes on with this same creator, so its own length is saved
                // and put back around the call. `feedSum` already includes the current stitch,
                // with its feed before tapering.
                creator.setAccumulatedY(feedSum);
                creator.applyTapering(m);
                creator.setAccumulatedY(kept);
                tapered = true;
            }

            const double dx = roundToGrid(m.getMyAbsoluteX() - prevAbsX);
            // The needle step and the sideways feed are converted separately and then added: a
            // move from 0.5 to 1.5 with a feed of 0.25 gives 1000 + 250 = 1250.
            std::int32_t x = thousandths(dx) + thousandths(m.getMyFFX());
            const std::int32_t y = thousandths(m.getMyFFY());
            std::int32_t bx = 0;
            std::int32_t by = 0;
            if (!myChangePattern || m.getType() == CCommand::eStartSkip) {
                // With an upper limit of 2.0 a balance of 0.25 gives 500. A machine limit of 0
                // removes the balance altogether.
                bx = static_cast<std::int32_t>(std::trunc(uX * static_cast<double>(m.getMyBalanceX()) * 1000.0));
                by = static_cast<std::int32_t>(std::trunc(uY * static_cast<double>(m.getMyBalanceY()) * 1000.0));
            } else {
                // Already in 1/1000 and already rotated, so neither the feed limit nor the factor
                // 1000 applies.
                bx = static_cast<std::int32_t>(std::trunc(myOffsetBalanceX));
                by = static_cast<std::int32_t>(std::trunc(myOffsetBalanceY));
            }
            // Follows the command's position even when `clip` shortens the step, while `acc`
            // follows what is really written.
            prevAbsX = m.getMyAbsoluteX();

            if (!isSkipStop(m.getType())) {
                // Once false it stays false for the rest of the run, later passes included. Skip
                // stops are not judged.
                inRange = inRange && !myRanges.empty() && isInAllowedRange(roundToGrid(m.getMyAbsoluteX()));
            }
            const auto flagC = static_cast<std::uint8_t>(m.getMyHasMoreSplitParts() ? 1 : 0);
            const auto flagB = static_cast<std::uint8_t>(inRange ? 1 : 0);
            const std::int16_t bx16 = balanceOf(bx);
            const std::int16_t by16 = balanceOf(by);

            // Tapered stitches share one path: no closing pair is written, the start position is
            // not stored, and a start skip adds to `acc` instead of setting it.
            if (tapered) {
                const auto flagA = static_cast<std::uint8_t>(m.getType() != CCommand::eSew ? 1 : 0);
                clip(x);
                acc += x;
                if (isSkipStop(m.getType()) && acc != 0 && !noReturn) {
                    x -= acc;
                    acc = 0;
                }
                mySegmentRecord->addStitch(x, y, bx16, by16, flagA, flagB, flagC, 0);
                continue;
            }
            switch (m.getType()) {
            case CCommand::eMove:
                clip(x);
                mySegmentRecord->addStitch(x, y, bx16, by16, 1, flagB, flagC, 0);
                acc += x;
                break;
            case CCommand::eStartSkip:
                clip(x);
                if (onLastSegment) {
                    // Kept for the closing pair, which is written when the pass ends.
                    myStart.x = x;
                    myStart.y = y;
                }
                startBX = bx;
                startBY = by;
                mySegmentRecord->addStitch(x, y, bx16, by16, 1, flagB, flagC, 0);
                // Set, not added: later starts have become `eSew`, so this case begins the sum
                // afresh.
                acc = x;
                break;
            case CCommand::eStopSkip:
            case CCommand::eStopSkipMove:
                acc += x;
                // Turns the last step into a return to zero: with `acc` at 1200 and a step of 300
                // the sum is 1500, and the step becomes -1200, which cancels the 1200 already
                // written. Sideways or transformed patterns keep their displacement.
                if (acc != 0 && !noReturn) {
                    x -= acc;
                    acc = 0;
                }
                // The two stitches together move as far as the single one would: with a start of
                // 800 and a step of -1200 they are -400 and -800. The first also carries the
                // start's balances, saved in this run. Earlier passes, or a pattern that is not
                // finalized, get the plain stitch.
                if (lastPass && endsPass && finalize) {
                    // The closing pair: back to where the pattern's run began.
                    mySegmentRecord->addStitch(myStart.x + x, y + myStart.y, balanceOf(bx + startBX),
                                               balanceOf(by + startBY), 0, 1, flagC, 1);
                    mySegmentRecord->addStitch(-myStart.x, -myStart.y, 0, 0, 1, 1, flagC, 0);
                } else {
                    mySegmentRecord->addStitch(x, y, bx16, by16, 1, 1, flagC, 0);
                }
                break;
            default:
                clip(x);
                mySegmentRecord->addStitch(x, y, bx16, by16, 0, flagB, flagC, 0);
                acc += x;
                break;
            }
        }
    }
    return inRange;
}

}  // namespace USP
