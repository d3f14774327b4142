/*
 * Holds the stitch geometry that the one-factor and two-factor strategies share: putting sources
 * back, laying a satin column out anew and splitting stretched stitches. For satin,
 * makeWorkingList copies the sources, toStretchedPositions turns their moves into positions,
 * countSatinStitches chooses a count, and layOutSatinStitches walks along the feed and asks
 * satinXAt for the X at each step. For subdivision, subdivide rebuilds the segment and splitStitch
 * inserts the sub-stitches through the helper. Both ways set the last stitch from the X sum of the
 * sources, so that stretching does not shift where the segment ends sideways.
 */
#include "USP/CSwcEditorElongator.h"

#include "USP/CSwcEditorHelper.h"
#include "USP/GridRounding.h"
#include "USPModel/AElement.h"
#include "USPModel/CElementVector.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/IOperand.h"

#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace USP {

namespace {

constexpr double kGrid = 0.001;
// A stitch whose feed is below this counts as sideways only.
constexpr double kNoFeed = 0.01;
constexpr double kNoSatinFeed = 0.05;
constexpr double kNoMove = 0.000001;

void widenRange(double x, double& minX, double& maxX)
{
    if (x < minX) {
        minX = x;
    } else if (x > maxX) {
        maxX = x;
    }
}

}  // namespace

void CSwcEditorElongator::selectLongStitchStrategy()
{
    myHelper->chooseLongStitchStrategy(false);
}

bool CSwcEditorElongator::getPointOf(std::uint32_t index, const CElementVector& list, double& x, double& y)
{
    if (index >= static_cast<std::uint32_t>(list.size())) {
        return false;
    }
    const AElement* entry = list.at(static_cast<std::int32_t>(index));
    if (entry == nullptr) {
        return false;
    }
    x = entry->getX();
    y = entry->getY();
    return true;
}

// Picks two entries two apart, which on a zig-zag lie on the same edge. With edgeFlag equal to
// flag they have the parity of i, otherwise the other parity; near the end the pair slides back to
// stay inside a long enough list. For n = 10 and equal flags, i = 4 gives 4 and 6, i = 8 gives 6
// and 8, i = 9 gives 5 and 7; with different flags i = 4 gives 3 and 5. A point that is not found
// keeps the values the caller put there.
bool CSwcEditorElongator::pickSameEdgePair(bool edgeFlag, bool flag, std::uint32_t i, const CElementVector& list,
                                           double& x1, double& y1, double& x2, double& y2)
{
    // Unsigned on purpose: on a short list the bounds wrap and the indices
    // past the end simply find no point.
    const auto n = static_cast<std::uint32_t>(list.size());
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    if (edgeFlag == flag) {
        if (i == 0) {
            first = 0;
            second = 2;
        } else if (i <= n - 4) {
            first = i;
            second = i + 2;
        } else if (i == n - 3 || i == n - 2) {
            first = i - 2;
            second = i;
        } else if (i == n - 1) {
            first = i - 4;
            second = i - 2;
        } else {
            return true;
        }
    } else {
        if (i == 0) {
            first = 1;
            second = 3;
        } else if (i <= n - 3) {
            first = i - 1;
            second = i + 1;
        } else if (i == n - 2 || i == n - 1) {
            first = i - 3;
            second = i - 1;
        } else {
            return true;
        }
    }
    const bool firstRead = getPointOf(first, list, x1, y1);
    const bool secondRead = getPointOf(second, list, x2, y2);
    return firstRead && secondRead;
}

// Acts on a stitch that passes the test for sideways moves: the count falls until a sub-stitch is
// at least minStep wide or 1 is left. With X 1.0, minStep 0.4 and count 4 the widths are 0.25,
// 0.33 and 0.5, so 2 is returned.
std::int32_t CSwcEditorElongator::reduceSubstitchCount(const AElement* action, double minStep, std::int32_t count)
{
    if (action == nullptr || count == 0) {
        return count;
    }
    if (std::fabs(static_cast<double>(action->getFfx()) + action->getY()) < kNoFeed) {
        while (minStep > std::fabs(action->getX() / static_cast<double>(count)) && count > 1) {
            --count;
        }
    }
    return count;
}

// Gives the X of one edge of the column at feed position yAcc. k is a cursor into the list that
// the caller keeps between calls: it moves forward and not back, so yAcc must grow in magnitude
// from call to call. flag names the wanted edge, true for the one with the smaller X.
double CSwcEditorElongator::satinXAt(double yAcc, double step, bool flag, const CElementVector& list,
                                     std::int32_t& k) const
{
    const std::int32_t n = list.size();
    std::int32_t i = k;
    if (i <= n - 2) {
        for (;;) {
            const AElement* entry = list.at(i);
            if (entry != nullptr) {
                // Magnitudes are compared so that a column fed backwards is searched the same way.
                // The search stops at the first entry beyond yAcc, or at once while yAcc is still
                // 0.
                const double t = roundToGrid(std::fabs(yAcc), kGrid);
                const double s = roundToGrid(std::fabs(static_cast<double>(entry->getY())), kGrid);
                if (t < kGrid || s > t) {
                    break;
                }
            }
            ++i;
            if (i >= n - 3) {
                break;
            }
        }
    }
    k = i;
    std::int32_t a = i;
    std::int32_t b = i + 1;
    // The last entry has no following one, so it is compared with the one before; edgeFlag then
    // still tells whether entry i has the smaller X of the two.
    if (i >= n - 1) {
        a = n - 1;
        b = n - 2;
    }
    const AElement* first = list.at(a);
    const AElement* second = list.at(b);
    const bool edgeFlag = first != nullptr && second != nullptr && second->getX() > first->getX();
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    pickSameEdgePair(edgeFlag, flag, static_cast<std::uint32_t>(i), list, x1, y1, x2, y2);
    return CSwcEditorHelper::getXAtY(yAcc, step, x1, x2, y1, y2);
}

CSwcEditorElongator::SPatternRun CSwcEditorElongator::beginPatternRun(const CElementRef& pattern)
{
    SPatternRun run;
    myHelper->takeMissingSources(pattern);
    run.skipCount = myHelper->getEffectiveParameter(pattern, Param::SEW_SKIP_STITCHES_COUNT);
    run.tripleParameter = myHelper->getEffectiveParameter(pattern, Param::SEW_PATTERN_TRIPLE_STITCH);
    myHelper->ensurePatternExtremaProperties(pattern);
    return run;
}

CSegment* CSwcEditorElongator::beginSegment(const CElementRef& segment, const char* source, std::int32_t line)
{
    CSegment* target = asSegment(segment);
    if (!VXK_CHECK(target != nullptr, source, line)) {
        return nullptr;
    }
    target->setResizeX(1.0F);
    target->setResizeY(1.0F);
    return target;
}

// The magnitude is compared, so a small negative density becomes the positive minimum while a
// larger negative one keeps its sign.
float CSwcEditorElongator::atLeastMinimalDensity(float density)
{
    return std::fabs(density) < kMinimalDensity ? kMinimalDensity : density;
}

// The level is tested before the cast because static_cast makes no check of its own; null stands
// for an empty reference as well as for another kind of element.
CSegment* CSwcEditorElongator::asSegment(const CElementRef& element)
{
    return element && element->getLevel() == kLevelSegment ? static_cast<CSegment*>(element.get()) : nullptr;
}

bool CSwcEditorElongator::hasEnoughSources(const CElementRef& segment)
{
    return segment && segment->getLevel() == kLevelSegment &&
           static_cast<const CSegment*>(segment.get())->getWorkingActionCount() >= 2;
}

std::int32_t CSwcEditorElongator::getElongationStyle(AElement& segment)
{
    const PARI::CParameterRef style = segment.findInheritedParameter(Param::SEW_ELONGATION_STYLE);
    return PARI::isParameterValueSet(style) ? style->getValue()->getLong() : 2;
}

// The last segment looks to segment 0: with three segments index 2 gives 0, and a lone segment
// gives itself. The X is read from the working actions, not from the rebuilt stitches, so it does
// not depend on which segments were already elongated.
double CSwcEditorElongator::getNextFirstX(const AElement& pattern, std::int32_t segmentIndex)
{
    const std::int32_t next = segmentIndex + 1 < pattern.getChildCount() ? segmentIndex + 1 : 0;
    const AElement* child = pattern.getChild(next);
    if (child == nullptr || child->getLevel() != kLevelSegment) {
        return 0.0;
    }
    const AElement* first = static_cast<const CSegment*>(child)->getWorkingAction(0);
    return first != nullptr ? first->getX() : 0.0;
}

void CSwcEditorElongator::keepLinkedValue(AElement& pattern, std::int32_t id, void (AElement::*store)(double))
{
    const PARI::CParameterRef parameter = pattern.findLinkParameter(id);
    if (PARI::isParameterValueSet(parameter)) {
        (pattern.*store)(parameter->getValue()->getDouble());
    }
}

void CSwcEditorElongator::restoreSourceCopies(CSegment& segment)
{
    segment.clearChildren();
    for (std::int32_t i = 0; i < segment.getWorkingActionCount(); ++i) {
        AElement* source = segment.getWorkingAction(i);
        if (source != nullptr) {
            segment.insertChild(source->makeDeepCopy(), segment.getChildCount());
        }
    }
}

// Ffx is folded into X on the copy, so X 1.5 with Ffx 0.5 becomes X 2.0 and Ffx 0. The returned
// sum is that of the unstretched moves, which the new column still has to end on.
double CSwcEditorElongator::makeWorkingList(const CSegment& segment, CElementVector& list)
{
    double sumX = 0.0;
    for (std::int32_t i = 0; i < segment.getWorkingActionCount(); ++i) {
        AElement* source = segment.getWorkingAction(i);
        if (source == nullptr) {
            continue;
        }
        CElementRef copy = source->makeDeepCopy();
        copy->setX(copy->getX() + copy->getFfx());
        copy->setFfx(0.0F);
        sumX += copy->getX();
        list.append(copy);
    }
    return sumX;
}

bool CSwcEditorElongator::putSourcesBack(const CElementRef& segment, std::int32_t segmentIndex,
                                         std::int32_t patternIndex, const char* source, std::int32_t line)
{
    CSegment* target = asSegment(segment);
    if (!VXK_CHECK(target != nullptr, source, line)) {
        return false;
    }
    if (target->getChildCount() < 2) {
        return false;
    }
    target->clearChildren();
    for (std::int32_t i = 0; i < target->getWorkingActionCount(); ++i) {
        const AElement* action = target->getWorkingAction(i);
        if (action == nullptr) {
            // A gap ends the work here, whereas restoreSourceCopies skips it, since i is both the
            // source index and the place of insertion. The stitches added so far remain.
            return false;
        }
        myHelper->addElement(patternIndex, segmentIndex, i, action->getOwnParameters(), true);
        myHelper->setActionXY(patternIndex, segmentIndex, i, static_cast<double>(action->getFfx()) + action->getX(),
                              action->getY());
    }
    return true;
}

// Turns moves into positions in place by running sums. With fx 1, fy 2 and extraX 1, the moves (0,
// 0), (3, 0.2), (-3, 0.2) become (0, 0), (3, 0.4), (1, 0.8), and lastY is 0.2, the feed before the
// stretch.
bool CSwcEditorElongator::toStretchedPositions(CElementVector& list, float fx, float fy, double extraX, double& minX,
                                               double& maxX, double& xEnd, double& yEnd, double& lastY)
{
    if (list.isEmpty()) {
        return false;
    }
    // The first entry counts in the sums but is not rewritten; layOutSatinColumn relies on that
    // when it scales the X of its own copy.
    double x = fx * list.at(0)->getX();
    double y = list.at(0)->getY();
    widenRange(x, minX, maxX);
    const std::int32_t n = list.size();
    for (std::int32_t i = 1; i < n; ++i) {
        AElement* entry = list.at(i);
        double dX = entry->getX();
        // extraX joins the move before the scaling, so fx stretches it too.
        if (i == n - 1) {
            dX += extraX;
            lastY = entry->getY();
        }
        x += fx * dX;
        y += static_cast<double>(fy) * entry->getY();
        entry->setX(static_cast<float>(x));
        entry->setY(static_cast<float>(y));
        widenRange(x, minX, maxX);
    }
    xEnd = x;
    yEnd = y;
    return true;
}

bool CSwcEditorElongator::layOutSatinColumn(CSegment& segment, const SStretch& stretch, float density,
                                            double nextFirstX)
{
    const double rounded = roundToGrid(nextFirstX, kGrid);
    // One factor stretches the column by the size factor; of two, only the
    // feed factor stretches a satin column.
    const std::int32_t stretchId = stretch.twoFactors ? Param::SEW_ELONGATION_Y : Param::SEW_ELONGATION_SIZE_FACTOR;
    const AElement* pattern = segment.getOwner();
    if (pattern == nullptr || !pattern->hasOwnParameter(stretchId)) {
        restoreSourceCopies(segment);
        return true;
    }
    CElementVector list(&segment.getElementFactory());
    const double sumX = makeWorkingList(segment, list);
    SSatinRun run;
    run.nextFirstX = nextFirstX;
    // Taken from the unstretched moves: the column may grow in length, but its lateral end stays
    // where the sources put it.
    run.totalX = nextFirstX + sumX;
    double xEnd = 0.0;
    const bool ok =
        toStretchedPositions(list, stretch.x, stretch.y, rounded, run.minX, run.maxX, xEnd, run.length, run.lastY);
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kInfo)) {
        const std::string where = stretch.twoFactors
                                      ? "CSwcEditorElongationTwoDimension::elongateAccordingSatinStyle()  "
                                      : "CSwcEditorElongationOneDimension::elongateAccordingSatinStyle()  ";
        if (stretch.twoFactors) {
            TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kProcessing,
                        where + "fx = " + std::to_string(stretch.x) + ", end X = " + std::to_string(xEnd));
            TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kProcessing,
                        where + "fy = " + std::to_string(stretch.y) + ", length = " + std::to_string(run.length));
        } else {
            TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kProcessing,
                        where + "factor = " + std::to_string(stretch.y) + ", length = " + std::to_string(run.length));
        }
    }
    run.length = roundToGrid(run.length, kGrid);
    run.lastY = roundToGrid(run.lastY, kGrid);
    run.minX = roundToGrid(run.minX, kGrid);
    run.maxX = roundToGrid(run.maxX, kGrid);
    double d = density;
    if (run.length < 0.0) {
        d = -d;
    }
    d = static_cast<float>(roundToGrid(d, kGrid));
    const AElement* firstSource = segment.getWorkingAction(0);
    run.xPrev = firstSource != nullptr ? static_cast<double>(stretch.x * firstSource->getX()) : 0.0;

    limitDensityBound(segment, stretch, run.length);
    run.count = countSatinStitches(run.length, d, !stretch.twoFactors);
    // The sources hold one stitch fewer than entries, as the first entry is the start. With 7
    // entries that is 6, so a count of 29 becomes 30; for a length of 10 the step is then 0.333
    // instead of 0.345.
    if (((list.size() - 1) & 1) != (run.count & 1)) {
        // The new zig-zag ends on the edge the sources end on.
        ++run.count;
    }
    // countSatinStitches returns at least 2, so the division is defined, and the step carries the
    // sign of the length.
    run.step = run.length / run.count;
    if (list.isEmpty()) {
        return ok;
    }
    CElementRef first = list.at(0)->makeDeepCopy();
    first->setX(stretch.x * first->getX());
    layOutSatinStitches(segment, list, first, run);
    return ok;
}

// Lowers the upper bound of the density to half the column's length, at which two stitches fill
// it: a length of 10 gives 5. A numeric bound already at or below that stays, so with one factor
// the shortest satin column of the pattern decides.
void CSwcEditorElongator::limitDensityBound(CSegment& segment, const SStretch& stretch, double length)
{
    const auto half = static_cast<float>(std::fabs(length) * 0.5);
    const auto above = [half](const PARI::CParameterRef& parameter) {
        const PARI::CVariant* upper = parameter->getMax();
        return upper == nullptr || !upper->isNumeric() || upper->getFloat() > half;
    };
    if (stretch.twoFactors) {
        // Of two factors the bound goes to the processor's knob only.
        const PARI::CParameterRef link = myHelper->getProcessorParameter(Param::SEW_STITCH_DENSITY);
        if (link && above(link)) {
            // The bound is set on a clone rather than on the processor's parameter; the one-factor
            // path below changes the pattern's own property directly.
            const PARI::CParameterRef bounded(link->clone());
            bounded->setMax(new PARI::CVariant(half));
            myHelper->setControlLinkRange(bounded);
        }
        return;
    }
    AElement* pattern = segment.getOwner();
    const PARI::CParameterRef property =
        pattern != nullptr ? pattern->findOwnParameter(Param::SEW_STITCH_DENSITY) : PARI::CParameterRef();
    if (property && above(property)) {
        property->setMax(new PARI::CVariant(half));
    }
}

// Works on the segment's own stitches, not on a separate list: it rebuilds them, lends the last
// one the next segment's first X, scales or splits the stitches from index 1 on, and finally sets
// the last X from the source sum.
bool CSwcEditorElongator::subdivide(CSegment& segment, const SStretch& stretch, std::int32_t segmentIndex,
                                    std::int32_t patternIndex, double nextFirstX)
{
    bool result = true;
    if (segment.getChildCount() <= 1) {
        return false;
    }
    const CElementRef target(&segment);
    // The correction at the end aims at the X sum of the sources alone; the
    // long-stitch pass adds up its own.
    double sum = 0.0;
    myHelper->rebuildFromSources(target, sum);
    if (!stretch.twoFactors) {
        double passSum = 0.0;
        const PARI::CParameterRef skipCount =
            myHelper->getEffectiveParameter(CElementRef(segment.getOwner()), Param::SEW_SKIP_STITCHES_COUNT);
        myHelper->runLongStitchFirstPass(target, skipCount, passSum);
    }
    AElement* last = segment.getChild(segment.getChildCount() - 1);
    if (last != nullptr) {
        last->setX(static_cast<float>(last->getX() + nextFirstX));
    }
    const float larger = std::max(stretch.x, stretch.y);
    // The whole part of the larger factor is the number of sub-stitches: one factor of 2.7 gives
    // 2, with 1.35 times the old feed in each. Below 2 the stitches are scaled and not split.
    const std::int32_t repeats = larger > 1.0F ? static_cast<std::int32_t>(larger) : 1;
    const std::int32_t p = patternIndex;
    const std::int32_t s = segmentIndex;
    if (stretch.twoFactors) {
        if (const CElementRef firstAction = myHelper->getAction(p, s, 0); firstAction) {
            firstAction->setX(stretch.x * firstAction->getX());
        }
    }
    std::int32_t count = segment.getChildCount();
    for (std::int32_t i = 1; i < count; ++i) {
        const CElementRef action = myHelper->getAction(p, s, i);
        if (repeats <= 1) {
            if (action) {
                result =
                    myHelper->setActionXY(p, s, i, stretch.x * action->getX(), stretch.y * action->getY()) && result;
            }
            continue;
        }
        if (!action) {
            break;
        }
        const std::int32_t k = reduceSubstitchCount(action.get(), kMinimalSubstitchStep, repeats);
        if (k == 1 && !stretch.twoFactors) {
            // One factor keeps a stitch it does not split.
            continue;
        }
        const float x = stretch.x * action->getX();
        const double dx = std::fabs(x) > kNoMove ? static_cast<double>(x) / k : 0.0;
        const double dy = static_cast<double>(stretch.y * action->getY()) / k;
        // i and count are changed through references: i ends on the last sub-stitch and count
        // takes in the inserted ones, so the loop goes on with the next stitch instead of
        // splitting the pieces again.
        result = splitStitch(p, s, i, count, action, k, dx, dy, !stretch.twoFactors) && result;
    }
    double npxAcc = 0.0;
    // Read again because splitting has added children. With a source sum of 2 and 5 reached before
    // the last stitch, that stitch gets X -3 and Npx 2.
    const std::int32_t children = segment.getChildCount();
    for (std::int32_t c = 0; c + 1 < children; ++c) {
        AElement* child = segment.getChild(c);
        child->releaseOwnParameters();
        npxAcc += child->getX();
        child->setNpx(npxAcc);
    }
    last = segment.getChild(children - 1);
    if (last != nullptr) {
        // The children's X add up to the sources' X sum, whatever the stretch.
        if (!stretch.twoFactors) {
            last->releaseOwnParameters();
        }
        last->setX(static_cast<float>(sum - npxAcc));
        last->setNpx(sum);
    }
    return result;
}

// Rounds length over density to the nearest whole number: 10 at 0.35 is 28.57 and gives 29. A
// length of up to twice the density gives 2, so the result does not fall below 2.
std::int32_t CSwcEditorElongator::countSatinStitches(double length, double density, bool lowerByBound)
{
    if (std::fabs(length) > 2.0 * std::fabs(density)) {
        return static_cast<std::int32_t>((std::fabs(density) * 0.5 + std::fabs(length)) / std::fabs(density));
    }
    // Too short for the density: the knob shows the density the two
    // stitches really have.
    float halfLength = static_cast<float>(length * 0.5);
    const PARI::CParameterRef link = myHelper->getProcessorParameter(Param::SEW_STITCH_DENSITY);
    if (link) {
        const PARI::CVariant* upper = link->getMax();
        // For a length of 0.6 at density 0.35 the knob shows 0.3, or the parameter's upper bound
        // where that is lower and lowerByBound is set.
        if (lowerByBound && upper != nullptr && upper->isNumeric() && upper->getFloat() < halfLength) {
            halfLength = upper->getFloat();
        }
        const PARI::CParameterRef value(link->clone());
        value->setFloat(halfLength);
        myHelper->setControlLinkValue(value);
    }
    return 2;
}

// Replaces the children with first and up to run.count stitches that alternate between the two
// edges, one step of feed apart. satinXAt gives positions, and xPrev turns them back into relative
// moves.
void CSwcEditorElongator::layOutSatinStitches(CSegment& segment, const CElementVector& list, const CElementRef& first,
                                              const SSatinRun& run) const
{
    const double length = run.length;
    const double step = run.step;
    const double totalX = run.totalX;
    double xPrev = run.xPrev;
    segment.clearChildren();
    segment.addChild(first);
    // The first new stitch leaves the edge of entry 0: if entry 1 lies at a smaller X, flag starts
    // true and asks for that edge.
    bool flag = list.size() > 2 && list.at(1)->getX() - list.at(0)->getX() < 0.0F;
    double yAcc = 0.0;
    std::int32_t i = 1;
    std::int32_t k = 0;
    bool done = false;
    while (!done && std::fabs(length) > std::fabs(yAcc)) {
        double xNew = satinXAt(yAcc, step, flag, list, k);
        if (xNew < run.minX) {
            xNew = run.minX;
        }
        if (xNew > run.maxX) {
            xNew = run.maxX;
        }
        double dx = xNew - xPrev;
        xPrev = xNew;
        double dy = step;
        if (i >= run.count) {
            done = true;
            // lastY is the last source's own feed: below 0.05 that stitch went sideways, and the
            // new last one then does too.
            if (-kNoSatinFeed < run.lastY && run.lastY < kNoSatinFeed) {
                dy = 0.0;
            }
            // The last stitch ends where the next segment takes over.
            dx = totalX - (xPrev - dx);
        }
        CElementRef stitch = first->makeDeepCopy();
        stitch->setX(static_cast<float>(dx));
        stitch->setY(static_cast<float>(dy));
        stitch->setFfx(0.0F);
        segment.addChild(stitch);
        yAcc += step;
        ++i;
        flag = !flag;
    }
    double acc = 0.0;
    for (std::int32_t c = 0; c < segment.getChildCount(); ++c) {
        AElement* child = segment.getChild(c);
        child->releaseOwnParameters();
        acc += child->getX();
        child->setNpx(acc);
        child->setFfx(0.0F);
    }
    AElement* last = segment.getChild(segment.getChildCount() - 1);
    if (last != nullptr) {
        const float before = last->getX();
        // totalX included the next segment's first X to aim the last stitch, and here it comes off
        // again: with totalX 4 and nextFirstX 1 the column ends at 3. Npx is corrected by the same
        // amount.
        last->setX(static_cast<float>(before - run.nextFirstX));
        last->setNpx(acc - before + last->getX());
    }
}

// Spreads one stretched stitch over k pieces of dx and dy. New elements go in before the action,
// which itself becomes the last piece: with i = 1 and k = 3 the new ones stand at 1 and 2, the
// action moves to 3, and i ends there.
bool CSwcEditorElongator::splitStitch(std::int32_t p, std::int32_t s, std::int32_t& i, std::int32_t& count,
                                      const CElementRef& action, std::int32_t k, double dx, double dy, bool askClutch)
{
    bool result = true;
    std::int32_t extra = 0;
    const bool outOfRange = dy < myHelper->getMinY() || dy > myHelper->getMaxY();
    // With k = 2 and a dy of 6 out of range, a third piece makes dy 4 and the total stays 12. If
    // askClutch is set and the needle-bar clutch is available, no piece is added.
    if (outOfRange && (!askClutch || !myHelper->isNeedleBarClutchAvailable())) {
        // One more sub-stitch brings the feed back into the machine's range.
        extra = 1;
        dx = dx * k / (k + 1);
        dy = dy * k / (k + 1);
    }
    const std::int32_t inserts = k - 1 + extra;
    if (inserts <= 0) {
        return true;
    }
    count += inserts;
    const PARI::IParameterSet* properties = action->getOwnParameters();
    for (std::int32_t r = 0; r < inserts; ++r) {
        result = myHelper->addElement(p, s, i, properties, true) && result;
        if (myHelper->getAction(p, s, i)) {
            result = myHelper->setActionXY(p, s, i, dx, dy) && result;
        }
        ++i;
        // After the increment i is the original action, pushed back by the insertion; it takes the
        // same share of the move as the new pieces.
        if (myHelper->getAction(p, s, i)) {
            result = myHelper->setActionXY(p, s, i, dx, dy) && result;
        }
    }
    return result;
}

}  // namespace USP
