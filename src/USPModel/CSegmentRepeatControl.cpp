/*
 * Builds the condition object that decides whether a segment is repeated, and separately estimates
 * the repeat count and its ratio for a snapshot. The condition is chosen from the segment's
 * parameters in a fixed order of precedence, then put together from links, constants and small
 * operations, with switches where a segment change competes with a counter or a length. Conditions
 * that compare lengths first store a scaled Y length on the segment; the snapshot reads that same
 * value and uses a fixed count where it cannot divide. The snapshot goes through its sources in
 * turn, later ones overriding earlier ones.
 */
#include "USPModel/CSegmentRepeatControl.h"

#include "USPModel/AAdvancedElement.h"
#include "USPModel/ArithmeticOperations.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CLinkingOperation.h"
#include "USPModel/CRepeatConditionCompared.h"
#include "USPModel/CRepeatConditionCountedAscending.h"
#include "USPModel/CRepeatConditionCountedDescending.h"
#include "USPModel/CRepeatConditionObserved.h"
#include "USPModel/CRepeatConditionSwitched.h"
#include "USPModel/CRepeatConditionTriggered.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cmath>

namespace USP {

namespace {

// The wider tolerance goes with LMS lengths, the narrower one with the millimetre counter and
// tapering.
constexpr double kLmsTolerance = 0.15;
constexpr double kCounterTolerance = 0.01;
// The count the snapshot assumes where a length cannot be divided.
constexpr std::uint32_t kUnknownCount = 4;

COperandRef makeConstantSegmentRepeatControl(double value)
{
    return COperandRef(new CConstantOperation(value));
}

bool hasValueSegmentRepeatControl(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

PARI::CParameterRef parameterOf(const COperandRef& link)
{
    return link ? link->getParameter() : PARI::CParameterRef();
}

// The value of an operand; false without one or without a value.
bool valueOf(const COperandRef& operand, double& value)
{
    return operand && operand->getValue(value);
}

// Drops the sign and the fraction: 2.9 and -2.9 both give 2, and anything below 1 gives 0.
std::uint32_t truncatedCount(double ratio)
{
    return static_cast<std::uint32_t>(std::fabs(ratio));
}

}  // namespace

CSegmentRepeatControl::CSegmentRepeatControl(CSegment& segment) : m_segment(segment)
{
}

// The order of the tests is the precedence, so moving a branch changes which rule wins for
// segments with several parameters. True says only that a case matched: the condition may still be
// empty, as for a manual segment with a repeat count of 1. On false the argument is left as it
// was.
bool CSegmentRepeatControl::findRepeatCondition(CRepeatConditionRef& condition)
{
    CSegment& s = m_segment;
    const bool change = s.hasOwnParameter(Param::SEW_SEGMENT_CHANGE);
    const bool count = s.hasOwnParameter(Param::SEW_SEGMENT_REPEAT_COUNT);
    if (s.hasLmsParameter() && s.hasOwnParameter(Param::SEW_LMS_CURRENT_LENGTH)) {
        condition = getRepeatConditionLms();
    } else if (s.hasStitchCounterParameter() && s.hasPropertyOrRefProperty(Param::SEW_STITCH_COUNTER_AMOUNT)) {
        condition = getRepeatConditionStitchCounter();
    } else if (s.hasMmCounterParameter() && s.hasOwnParameter(Param::SEW_MM_COUNTER_AMOUNT)) {
        condition = getRepeatConditionMmCounter();
    } else if (s.isManualLengthControl() && s.hasTaperingParameter()) {
        // Has to be tested before plain manual control, which would otherwise hide the tapering of
        // a segment that has both.
        condition = getRepeatConditionTapering();
    } else if (s.isManualLengthControl()) {
        condition = getRepeatConditionManual();
    } else if (s.hasTaperingParameter()) {
        condition = getRepeatConditionTapering();
    } else if (change && !count) {
        condition = getRepeatConditionTriggered();
    } else if (count && !change) {
        condition = getRepeatConditionSegmentRepeat();
    } else if (count && change) {
        condition = getRepeatConditionSegmentRepeatOrChange();
    } else {
        return false;
    }
    return true;
}

CRepeatConditionRef CSegmentRepeatControl::makeTrigger()
{
    return CRepeatConditionRef(
        new CRepeatConditionTriggered(m_segment.findLink(Param::SEW_SEGMENT_CHANGE), "PARI::SEW_SEGMENT_CHANGE"));
}

// Stores the scaler times the Y movement on the segment, and has to run before a condition reads
// `getScaledLengthY`. The movement is copied into a constant, so it must be measured by then, and
// a later change does not reach the product. With `parentFallback` the owner's scaler steps in
// when the segment has none.
void CSegmentRepeatControl::setScaledLength(bool parentFallback)
{
    COperandRef scaler = m_segment.getScalerY();
    if (!scaler && parentFallback && m_segment.getOwner() != nullptr) {
        scaler = m_segment.getOwner()->getScalerY();
    }
    m_segment.setScaledLengthY(
        COperandRef(new CProductOperation(scaler, makeConstantSegmentRepeatControl(m_segment.getMovement().y))));
}

COperandRef CSegmentRepeatControl::makeModeIs(std::int32_t mode)
{
    return COperandRef(new CEqualOperation(m_segment.findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE),
                                           makeConstantSegmentRepeatControl(mode)));
}

// With a change parameter the result is a switch made of the observed LMS length, the trigger and
// a length comparison. Without one it is the comparison alone, and only if there is an extent
// reference. Both ways need the segment's own current length; otherwise the result is empty.
CRepeatConditionRef CSegmentRepeatControl::getRepeatConditionLms()
{
    CSegment& s = m_segment;
    const bool measured = s.hasOwnParameter(Param::SEW_LMS_CURRENT_LENGTH);
    const COperandRef current = s.findLink(Param::SEW_LMS_CURRENT_LENGTH);
    // Kept as a lambda so that the scaled length is written only on the paths that go on to
    // compare.
    const auto makeCompared = [&]() {
        setScaledLength(false);
        if (s.getRefExtY()) {
            return CRepeatConditionRef(new CRepeatConditionCompared(current, s.getRefExtY(), s.getScaledLengthY(),
                                                                    "COMPARE REPEAT CONDITION", kLmsTolerance));
        }
        // Reached only with a change parameter, since the other path asks for the extent reference
        // first. The current length moves from first to second operand here, and the temporary
        // length takes its place.
        return CRepeatConditionRef(new CRepeatConditionCompared(s.findSecondaryLink(Param::SEW_LMS_LENGTH_TEMP),
                                                                current, s.getScaledLengthY(),
                                                                "COMPARE REPEAT CONDITION", kLmsTolerance));
    };
    if (s.hasOwnParameter(Param::SEW_SEGMENT_CHANGE)) {
        const CRepeatConditionRef trigger = makeTrigger();
        if (!measured) {
            return {};
        }
        const CRepeatConditionRef observed(
            new CRepeatConditionObserved(s.getLmsLengthLink(), "PARI::SEW_LMS_CURRENT_LENGTH"));
        const CRepeatConditionRef compared = makeCompared();
        return CRepeatConditionRef(new CRepeatConditionSwitched(observed, trigger, compared, COperandRef(),
                                                                COperandRef(), "MASTER REPEAT CONDITION"));
    }
    if (s.getRefExtY() && measured) {
        return makeCompared();
    }
    return {};
}

CRepeatConditionRef CSegmentRepeatControl::getRepeatConditionStitchCounter()
{
    CSegment& s = m_segment;
    if (!s.hasPropertyOrRefProperty(Param::SEW_STITCH_COUNTER_AMOUNT)) {
        return {};
    }
    // Counts up from the temporary amount, unlike the repeat count, which runs down through a
    // remainder.
    const CRepeatConditionRef counted(new CRepeatConditionCountedAscending(
        s.findSecondaryLink(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP), s.findLink(Param::SEW_STITCH_COUNTER_AMOUNT),
        "PARI::SEW_STITCH_COUNTER_AMOUNT"));
    // Without a change parameter the counter decides alone, whatever the length control mode.
    if (!s.hasOwnParameter(Param::SEW_SEGMENT_CHANGE)) {
        return counted;
    }
    const CRepeatConditionRef counterMode(
        new CRepeatConditionObserved(makeModeIs(2), "PARI::SEW_STITCH_COUNTER_AMOUNT"));
    return CRepeatConditionRef(new CRepeatConditionSwitched(counterMode, makeTrigger(), counted, COperandRef(),
                                                            COperandRef(), "PARI::SEW_STITCH_COUNTER_AMOUNT"));
}

// Compares the counted millimetres with the target amount. With a change parameter two switches
// are nested: the outer one observes whether the length control mode is 4, the inner one whether
// it is 6. Both use the same trigger, and the comparison sits in the inner one.
CRepeatConditionRef CSegmentRepeatControl::getRepeatConditionMmCounter()
{
    CSegment& s = m_segment;
    const COperandRef counted = s.findSecondaryLink(Param::SEW_MM_COUNTER_AMOUNT_TEMP);
    const COperandRef amount = s.findLink(Param::SEW_MM_COUNTER_AMOUNT);
    if (!s.hasOwnParameter(Param::SEW_SEGMENT_CHANGE)) {
        // Only the millimetre counter lets the owner's scaler stand in for a missing one of the
        // segment.
        setScaledLength(true);
        return CRepeatConditionRef(new CRepeatConditionCompared(
            counted, amount, s.getScaledLengthY(),
            "PARI::SEW_MM_COUNTER_AMOUNT_TEMP -> source  PARI::SEW_MM_COUNTER_AMOUNT -> target", kCounterTolerance));
    }
    // The parameter can be there without a link; the trigger is then an empty reference in both
    // switches.
    const CRepeatConditionRef trigger = s.findLink(Param::SEW_SEGMENT_CHANGE) ? makeTrigger() : CRepeatConditionRef();
    const CRepeatConditionRef manual(
        new CRepeatConditionObserved(makeModeIs(4), "PARI::SEW_LENGTH_CONTROL_MODE is MANUAL?"));
    // Has to precede the comparison, which takes the scaled length from the segment as it is
    // built.
    setScaledLength(true);
    const CRepeatConditionRef compared(new CRepeatConditionCompared(counted, amount, s.getScaledLengthY(),
                                                                    "PARI::SEW_MM_COUNTER_AMOUNT", kCounterTolerance));
    const CRepeatConditionRef counterMode(new CRepeatConditionObserved(makeModeIs(6), "PARI::SEW_MM_COUNTER_AMOUNT"));
    const CRepeatConditionRef inner(new CRepeatConditionSwitched(counterMode, trigger, compared, COperandRef(),
                                                                 COperandRef(), "MM COUNTER REPEAT CONDITION"));
    return CRepeatConditionRef(new CRepeatConditionSwitched(manual, trigger, inner, COperandRef(), COperandRef(),
                                                            "MM COUNTER UND MANUAL REPEAT CONDITION"));
}

bool CSegmentRepeatControl::hasRepeatCountOne()
{
    // A missing parameter, or one without a value, does not count as one.
    const PARI::CParameterRef count = m_segment.findOwnParameter(Param::SEW_SEGMENT_REPEAT_COUNT);
    return hasValueSegmentRepeatControl(count) && count->getValue()->getLong() == 1;
}

// A repeat count of exactly 1 gives an empty condition on both paths. The break at the end is
// looked at before the change link, so a segment with such a break gets no trigger here.
CRepeatConditionRef CSegmentRepeatControl::getRepeatConditionManual()
{
    if (m_segment.hasOwnParameter(Param::SEW_BREAK_AT_END)) {
        if (hasRepeatCountOne()) {
            return {};
        }
        // The operator ends the segment; the condition itself never does.
        return CRepeatConditionRef(new CRepeatConditionObserved(makeConstantSegmentRepeatControl(0.0), "MANUAL MODE"));
    }
    if (!m_segment.findLink(Param::SEW_SEGMENT_CHANGE) || hasRepeatCountOne()) {
        return {};
    }
    return makeTrigger();
}

// The comparison needs both the accumulated and the target length. If either is missing, a segment
// with a change parameter falls back to the trigger alone and one without gets an empty condition;
// the scaled length is not touched in either case.
CRepeatConditionRef CSegmentRepeatControl::getRepeatConditionTapering()
{
    CSegment& s = m_segment;
    const COperandRef accumulated = s.findLink(Param::SEW_SEGMENT_ACCUMULATED_LENGTH);
    const COperandRef length = s.findLink(Param::SEW_SEGMENT_LENGTH);
    const auto makeCompared = [&]() {
        setScaledLength(false);
        return CRepeatConditionRef(new CRepeatConditionCompared(accumulated, length, s.getScaledLengthY(),
                                                                "COMPARE REPEAT CONDITION", kCounterTolerance));
    };
    if (s.hasOwnParameter(Param::SEW_SEGMENT_CHANGE)) {
        const CRepeatConditionRef trigger = makeTrigger();
        if (!accumulated || !length) {
            return trigger;
        }
        // One trigger object fills the first two places of the switch, and the length comparison
        // the third.
        return CRepeatConditionRef(new CRepeatConditionSwitched(trigger, trigger, makeCompared(), COperandRef(),
                                                                COperandRef(),
                                                                "EITHER SEGMENT REPEAT CONDITION OR SEGMENT CHANGE"));
    }
    if (accumulated && length) {
        return makeCompared();
    }
    return {};
}

CRepeatConditionRef CSegmentRepeatControl::getRepeatConditionTriggered()
{
    // An unresolved link gives an empty condition, which `findRepeatCondition` still reports as
    // found.
    return m_segment.findLink(Param::SEW_SEGMENT_CHANGE) ? makeTrigger() : CRepeatConditionRef();
}

CRepeatConditionRef CSegmentRepeatControl::getRepeatConditionSegmentRepeat()
{
    // Remainder and count go in as links, whereas the snapshot reads the count's value at once.
    return CRepeatConditionRef(new CRepeatConditionCountedDescending(
        m_segment.findSecondaryLink(Param::SEW_SEGMENT_REPEAT_REMAINDER),
        m_segment.findLink(Param::SEW_SEGMENT_REPEAT_COUNT), "PARI::SEW_SEGMENT_REPEAT_REMAINDER"));
}

// Takes the same descending count as a plain repeat, so a change to that rule affects segments
// with and without a change parameter.
CRepeatConditionRef CSegmentRepeatControl::getRepeatConditionSegmentRepeatOrChange()
{
    const CRepeatConditionRef trigger = makeTrigger();
    return CRepeatConditionRef(new CRepeatConditionSwitched(trigger, trigger, getRepeatConditionSegmentRepeat(),
                                                            COperandRef(), COperandRef(),
                                                            "EITHER SEGMENT REPEAT CONDITION OR SEGMENT CHANGE"));
}

// Gives a whole count and, in `ratio`, the same figure with its fraction. The blocks run in rising
// precedence: repeat count or change, manual control, stitch counter, millimetre counter, segment
// length, LMS. One that finds its values overwrites the count, so their order matters. The count
// can be 0, as with a manual length of 5 over an extent of 10.
std::uint32_t CSegmentRepeatControl::getRepeatCountSnapshot(double& ratio)
{
    CSegment& s = m_segment;
    ratio = 0.0;
    const bool modeActive = s.isLengthControlCounterActive();
    const bool change = s.hasOwnParameter(Param::SEW_SEGMENT_CHANGE);
    const PARI::CParameterRef repeatCount = s.findOwnParameter(Param::SEW_SEGMENT_REPEAT_COUNT);
    std::uint32_t count = 1;
    if (repeatCount) {
        count = hasValueSegmentRepeatControl(repeatCount)
                    ? static_cast<std::uint32_t>(repeatCount->getValue()->getLong())
                    : 1;
    } else if (change) {
        // With a change but no count the number of repeats is open; 10 stands until a later block
        // replaces it.
        count = 10;
    }
    if (s.isManualLengthControl()) {
        // Manual control disregards the programmed count: a count of 5 still gives 1.
        if (repeatCount) {
            count = 1;
        } else if (change) {
            double extent = 0.0;
            // Reads what `setScaledLength` stored; with no operand there the extent stays 0 and
            // the count becomes 4.
            valueOf(s.getScaledLengthY(), extent);
            // Without a snapshot length the segment counts as having none.
            double length = 0.0;
            valueOf(s.findInheritedLink(Param::SEW_SNAPSHOT_SEGMENT_LENGTH), length);
            if (std::fabs(extent) > 0.0) {
                ratio = std::fabs(length / extent);
                // Nothing is added here, unlike in the two length blocks below: 25 over 10 gives a
                // ratio of 2.5 and a count of 2.
                count = truncatedCount(ratio);
            } else {
                count = kUnknownCount;
            }
        }
    }
    AElement* parent = s.getOwner();
    if (s.hasPropertyOrRefProperty(Param::SEW_STITCH_COUNTER_AMOUNT) && parent != nullptr) {
        // The first child with an amount of its own decides, and that need not be this segment.
        // The search ends there even if the chosen layer holds no value, and the count then stays
        // as it was.
        for (std::int32_t i = 0; i < parent->getChildCount(); ++i) {
            const PARI::CParameterRef amount = parent->getChild(i)->findOwnParameter(Param::SEW_STITCH_COUNTER_AMOUNT);
            if (!amount) {
                continue;
            }
            const PARI::EParamLayer layer = modeActive ? PARI::kLayerDefault : PARI::kLayerTemp;
            if (PARI::isParameterValueSet(amount, layer, true)) {
                count = static_cast<std::uint32_t>(amount->getValue(layer, true)->getLong());
            }
            break;
        }
    }
    if (const PARI::CParameterRef millimetres = s.findOwnParameter(Param::SEW_MM_COUNTER_AMOUNT)) {
        double amount = PARI::isParameterValueSet(millimetres, PARI::kLayerDefault, true)
                            ? millimetres->getValue(PARI::kLayerDefault, true)->getDouble()
                            : 0.0;
        // While the counter mode is inactive, a value reached through the link replaces the
        // segment's own default one.
        const PARI::CParameterRef linked = parameterOf(s.findLink(Param::SEW_MM_COUNTER_AMOUNT));
        if (!modeActive && hasValueSegmentRepeatControl(linked)) {
            amount = linked->getValue()->getDouble();
        }
        double extent = 0.0;
        // The owner's box height stands in only when the segment yields no scaled extent and the
        // counter mode is inactive.
        if (!s.getScaledExtendY(extent, 0.01) && !modeActive && parent != nullptr) {
            extent = dynamic_cast<AAdvancedElement*>(parent) != nullptr
                         ? static_cast<AAdvancedElement*>(parent)->getBoundingBox().getHeight()
                         : 0.0;
        }
        // Extents up to 0.001, negative ones included, are not divided by; count and ratio then
        // keep what earlier blocks set.
        if (extent > 0.001) {
            ratio = std::fabs(amount / extent);
            // A repeat once begun counts in full: 25 over 10 gives 2.5 and 3. An exact multiple
            // gets the extra one as well, so 20 over 10 also gives 3.
            count = truncatedCount(ratio) + 1;
        }
    }
    const PARI::CParameterRef segmentLength = parameterOf(s.findLink(Param::SEW_SEGMENT_LENGTH));
    if (hasValueSegmentRepeatControl(segmentLength)) {
        const double length = segmentLength->getValue()->getDouble();
        double height = s.getBoundingBox().getHeight();
        double factor = 1.0;
        // A scaler without a value leaves the height unscaled. With a length of 50, a height of 10
        // and a factor of 2 the ratio is 2.5 and the count 3.
        if (valueOf(s.getScalerY(), factor)) {
            height *= factor;
        }
        if (std::fabs(height) > 0.0) {
            ratio = std::fabs(length / height);
            count = truncatedCount(ratio) + 1;
        } else {
            // Only the count falls back; the ratio keeps its earlier value.
            count = kUnknownCount;
        }
    }
    // LMS has the last word: its result replaces count and ratio even when it found no length to
    // divide and returns 1.
    if (s.hasLmsParameter()) {
        ratio = 1.0;
        count = getLmsRepeatCountSnapshot(ratio);
    }
    // Blocks that set only a count leave the ratio at 0, and it is filled from the count here. A
    // negative LMS ratio is caught as well: -2.5 with a count of 2 ends as 2.
    if (ratio < 0.00001) {
        ratio = count;
    }
    return count;
}

// The lower bound of the segment's own feed range, if it has one, else the scaled Y length. A
// range without a minimum gives 0 and does not fall back to the scaled length, so the division is
// skipped and the count becomes 4.
double CSegmentRepeatControl::lmsStep()
{
    const PARI::CParameterRef range = m_segment.findOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE);
    if (range) {
        return range->getMin() != nullptr && !range->getMin()->isNull() ? range->getMin()->getDouble() : 0.0;
    }
    double step = 0.0;
    valueOf(m_segment.getScaledLengthY(), step);
    return step;
}

// Leaves the length alone when the inherited link has no value, so callers must put their default
// in first.
void CSegmentRepeatControl::takeCuttingSpaceLength(double& length)
{
    const PARI::CParameterRef space = parameterOf(m_segment.findInheritedLink(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH));
    if (hasValueSegmentRepeatControl(space)) {
        length = space->getValue()->getDouble();
    }
}

// Two sources, the second winning: the temporary length, for segments with both a current length
// and a change parameter of their own, then the extent reference. Both are divided by the same
// step. If neither applies, the count is 1 and the ratio 0.
std::uint32_t CSegmentRepeatControl::getLmsRepeatCountSnapshot(double& ratio)
{
    CSegment& s = m_segment;
    ratio = 0.0;
    std::uint32_t count = 1;
    // Keeps the sign in the ratio but not in the count, and adds nothing: 25 over 10 gives 2.5 and
    // 2.
    const auto divide = [&](double length) {
        const double step = lmsStep();
        if (std::fabs(step) > 0.0) {
            ratio = length / step;
            count = truncatedCount(ratio);
        } else {
            count = kUnknownCount;
        }
    };
    if (s.hasOwnParameter(Param::SEW_LMS_CURRENT_LENGTH) && s.hasOwnParameter(Param::SEW_SEGMENT_CHANGE)) {
        double length = 0.0;
        const PARI::CParameterRef programmed = parameterOf(s.findSecondaryLink(Param::SEW_LMS_LENGTH_TEMP));
        if (hasValueSegmentRepeatControl(programmed)) {
            length = programmed->getValue()->getDouble();
        }
        // Belongs between reading the length and dividing, because it replaces the length and does
        // not add to it.
        takeCuttingSpaceLength(length);
        divide(length);
    }
    if (s.getRefExtY()) {
        // The length used when the reference yields no value and no cutting space replaces it;
        // over a step of 10 it gives a count of 2.
        double length = 20.0;
        valueOf(s.getRefExtY(), length);
        takeCuttingSpaceLength(length);
        divide(length);
    }
    return count;
}

}  // namespace USP
