#include "USP/CSideWayMotionGenerator.h"

#include "USP/GridRounding.h"
#include "USP/IElementTreeEditor.h"
#include "USPModel/AElement.h"
#include "USPModel/CArgument.h"
#include "USPModel/CArgumentMap.h"
#include "USPModel/ElementTrace.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace USP {

namespace {

// Running sums and their extremes are compared on these grids.
constexpr double kSumGrid = 0.001;
constexpr double kPassGrid = 0.005;
constexpr double kPartialGrid = 0.01;
// An overshoot within this is no overshoot.
constexpr double kTolerance = 0.005;
// Absolute X may leave the range by this before the range analysis fails.
constexpr double kRangeSlack = 0.06;
// A remaining position sum within this needs no further pass.
constexpr double kClosedSum = 0.01;
// Values below this count as 0.
constexpr double kZero = 1e-13;
// From this pass on each pass also centres the motion.
constexpr std::int32_t kFirstCentringPass = 21;
// The centring is given up after this many passes.
constexpr std::int32_t kMaxPasses = 100;
// A remaining overshoot below this needs no centring.
constexpr double kCentred = 0.1;
// The editor tag of the balancing commands.
constexpr std::int32_t kAdjustTag = 1;

double positionX(const AElement& e)
{
    return e.getX();
}

void setPositionX(AElement& e, double value)
{
    e.setX(static_cast<float>(value));
}

void setFeedX(AElement& e, double value)
{
    e.setFfx(static_cast<float>(value));
}

// The working values of one pass over the run.
struct SPass {
    CElementVector& elements;
    double r{0.0};
    double v{0.0};
    bool changed{false};
    bool notDone{false};

    AElement& at(std::int32_t index) const { return *elements.at(index); }
};

bool isBelow(double amount)
{
    return amount < 0.0;
}

// Whether `v` is back within the tolerance on the side the amount corrects.
bool isWithinTolerance(double v, double amount)
{
    return isBelow(amount) ? v > -kTolerance : v < kTolerance;
}

// From `start`, adding the position X of the elements `from` .. `to` - 1,
// the sum stays within half the width about 0.
bool isPartialRangeInside(const CElementVector& elements, double start, std::int32_t from, std::int32_t to,
                          double width)
{
    for (std::int32_t index = from; index < to; ++index) {
        start = roundToGrid(start + positionX(*elements.at(index)), kPartialGrid);
        if (start < -width / 2.0 || start > width / 2.0) {
            return false;
        }
    }
    return true;
}

// Walks back from `last` and moves the amount into the feed X of an earlier
// stitch whose feed X is still free. True when that brought the overshoot
// back within the tolerance.
bool redistributeBackward(SPass& pass, std::int32_t last, double amount, double width)
{
    const bool below = isBelow(amount);
    bool answer = false;
    std::int32_t index = last;
    for (;;) {
        if (index < 1) {
            return false;
        }
        AElement& current = pass.at(index);
        const double target = current.getNpx() - amount;
        const std::int32_t before = index - 1;
        const bool beyond = below ? target > width / 2.0 : target < -width / 2.0;
        if (beyond) {
            if (before < 1) {
                return false;
            }
        } else {
            if (before == 0) {
                return false;
            }
            AElement& previous = pass.at(before);
            const double feedX = previous.getFfx();
            if (std::fabs(feedX) < kTolerance) {
                const double moved = previous.getNpx() - amount;
                const bool inside = below ? moved < width / 2.0 : moved > -width / 2.0;
                if (std::fabs(positionX(previous) - amount) < width && inside) {
                    if (!isPartialRangeInside(pass.elements, moved, index, last, width)) {
                        return false;
                    }
                    previous.setNpx(moved);
                    setPositionX(previous, positionX(previous) - amount);
                    setFeedX(previous, amount);
                    pass.changed = true;
                    current.setNpx(target);
                    pass.v -= amount;
                    pass.r -= amount;
                    answer = below ? pass.v >= -kTolerance : pass.v <= kTolerance;
                }
            } else if ((below && feedX > kTolerance) || (!below && feedX < -kTolerance)) {
                return false;
            }
        }
        if (below ? pass.v < -kTolerance : pass.v > kTolerance) {
            index = before;
            continue;
        }
        return answer;
    }
}

// Moves the overshoot `pass.v` at element `index` into its feed X, `amount`
// at a time (negative raises the needle position, positive lowers it); in
// modulo mode a first step takes the remainder of the overshoot by the amount.
void shiftAt(SPass& pass, std::int32_t index, double amount, double width, bool modulo)
{
    const bool below = isBelow(amount);
    AElement& element = pass.at(index);
    double step = amount;
    for (;;) {
        if (modulo && (below ? amount > pass.v : amount < pass.v)) {
            step = pass.v - std::trunc(pass.v / amount) * amount;
            if (std::fabs(step) < kSumGrid) {
                step = amount;
            }
        }
        element.setNpx(element.getNpx() - step);
        setPositionX(element, positionX(element) - step);
        setFeedX(element, element.getFfx() + step);
        pass.v -= step;
        pass.r -= step;
        pass.changed = true;
        if (isWithinTolerance(pass.v, amount) || redistributeBackward(pass, index, amount, width)) {
            return;
        }
    }
}

// The element that went out of range by `pass.v`: a step wider than the
// range puts the whole overshoot into its feed X, otherwise it is shifted.
void correctAt(SPass& pass, std::int32_t index, double amount, double lower, double upper)
{
    if (std::fabs(amount) > std::fabs(upper - lower)) {
        AElement& element = pass.at(index);
        element.setNpx(0.0);
        setPositionX(element, 0.0);
        setFeedX(element, pass.v);
        pass.v = 0.0;
        pass.r = 0.0;
        pass.changed = true;
    } else {
        shiftAt(pass, index, amount, upper - lower, false);
    }
    pass.notDone = true;
}

// As `analyzeAndFixOverall` keeping feed X; false when an element before
// the last ends outside the range.
bool analyzeRange(CElementVector& elements, double lower, double upper, CSideWayMotionGenerator::SOverall& overall)
{
    overall = CSideWayMotionGenerator::analyzeAndFixOverall(elements, true);
    for (std::int32_t index = 0; index + 1 < elements.size(); ++index) {
        const double x = elements.at(index)->getNpx();
        if (x < lower - kRangeSlack || x > upper + kRangeSlack) {
            return false;
        }
    }
    return true;
}

// Without a correction step the motion is scaled into [lower, upper] and
// centred on 0.
bool scaleIntoRange(CElementVector& elements, double min, double max, double lower, double upper)
{
    if (upper - min <= 0.0) {
        return false;
    }
    const double factor = max - min > upper - lower ? (upper - lower) / (max - min) : 1.0;
    double running = 0.0;
    double lowest = 0.0;
    double highest = 0.0;
    for (std::int32_t index = 0; index < elements.size(); ++index) {
        AElement& element = *elements.at(index);
        setPositionX(element, positionX(element) * factor);
        running += positionX(element);
        lowest = std::min(lowest, running);
        highest = std::max(highest, running);
    }
    if (elements.isEmpty()) {
        return true;
    }
    const double centre = (highest + lowest) / 2.0;
    AElement& first = *elements.at(0);
    setPositionX(first, positionX(first) - centre);
    AElement& last = *elements.at(elements.size() - 1);
    setPositionX(last, positionX(last) + centre);
    return true;
}

bool isTraceOn()
{
    return TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kInfo);
}

void traceTable(const CElementVector& elements, const char* caption)
{
    if (!isTraceOn()) {
        return;
    }
    double running = 0.0;
    char line[160];
    for (std::int32_t index = 0; index < elements.size(); ++index) {
        const AElement& element = *elements.at(index);
        running += static_cast<double>(element.getX()) + element.getFfx();
        std::snprintf(line, sizeof(line), "%d: %.3f %.3f %.3f %.3f %.3f", index, element.getNpx(), running,
                      element.getX(), element.getFfx(), element.getY());
        traceElementInfo(line);
    }
    traceElementInfo(caption);
}

}  // namespace

CSideWayMotionGenerator::SOverall CSideWayMotionGenerator::analyzeAndFixOverall(CElementVector& elements,
                                                                                bool keepFeedX)
{
    SOverall overall;
    double running = 0.0;
    for (std::int32_t index = 0; index < elements.size(); ++index) {
        AElement& element = *elements.at(index);
        if (!keepFeedX) {
            setPositionX(element, positionX(element) + element.getFfx());
            setFeedX(element, 0.0);
        }
        running += static_cast<double>(element.getFfx()) + positionX(element);
        overall.min = std::min(overall.min, running);
        overall.max = std::max(overall.max, running);
        overall.sumPos += positionX(element);
        element.setNpx(overall.sumPos);
        overall.sumFeed += element.getFfx();
    }
    overall.sumPos = roundToGrid(overall.sumPos, kSumGrid);
    overall.sumFeed = roundToGrid(overall.sumFeed, kSumGrid);
    overall.min = roundToGrid(overall.min, kSumGrid);
    overall.max = roundToGrid(overall.max, kSumGrid);
    return overall;
}

bool CSideWayMotionGenerator::normalizeSideWayMotion(CElementVector& elements, std::uint8_t& changed,
                                                     const PARI::CParameterRef& parameter, double lower, double upper,
                                                     double step, double /*unused*/, bool keepFeedX,
                                                     double /*unusedToo*/)
{
    // The sewable range may be narrower than the machine's.
    double low = lower;
    double high = upper;
    if (PARI::isParameterValueSet(parameter) && parameter->getMin() != nullptr && parameter->getMax() != nullptr) {
        const double parameterLow = parameter->getMin()->getFloat();
        const double parameterHigh = parameter->getMax()->getFloat();
        if (parameterLow > low) {
            low = parameterLow;
        }
        if (parameterHigh < high) {
            high = parameterHigh;
        }
    }

    traceTable(elements, "sideways motion as given");
    const SOverall start = analyzeAndFixOverall(elements, keepFeedX);
    bool result = true;
    traceTable(elements, "sideways motion with its feed X resolved");
    if (std::fabs(start.sumPos) < kZero && lower <= start.min && start.max <= upper) {
        return result;
    }
    if (std::fabs(step) < kZero) {
        return scaleIntoRange(elements, start.min, start.max, low, high) && result;
    }

    // The step's sign comes from the direction of each correction; a
    // negative step would correct away from the range and never end.
    step = std::fabs(step);
    changed = 0;
    const std::int32_t count = elements.size();
    const bool traceOn = isTraceOn();
    double remaining = 0.0;
    std::int32_t passes = 0;
    std::int64_t visited = 0;
    SPass pass{elements};
    for (;;) {
        ++passes;
        pass.notDone = false;
        const bool centring = passes >= kFirstCentringPass && count > 0;
        pass.r = 0.0;
        for (std::int32_t index = 0; index + 1 < count; ++index) {
            ++visited;
            if (traceOn) {
                traceElementInfo("sideways motion at " + std::to_string(index));
            }
            AElement& element = pass.at(index);
            pass.r += positionX(element);
            element.setNpx(pass.r);
            pass.r = roundToGrid(pass.r, kPassGrid);
            const bool point = std::fabs(high - low) < kPartialGrid;
            const bool below = point ? pass.r < -kTolerance : pass.r < low - kTolerance;
            const bool above = point ? pass.r > kTolerance : pass.r > high + kTolerance;
            if (below || above) {
                pass.changed = false;
                pass.v = pass.r - (below ? low : high);
                correctAt(pass, index, below ? -step : step, low, high);
                remaining = pass.v;
                changed |= pass.changed ? 1 : 0;
            }
        }
        if (count > 0) {
            ++visited;
            SOverall now;
            if (!analyzeRange(elements, low, high, now)) {
                pass.notDone = true;
            } else {
                const double open = start.sumPos - now.sumFeed;
                if (std::fabs(open) > kClosedSum) {
                    pass.r = 0.0;
                    pass.v = open;
                    pass.changed = false;
                    shiftAt(pass, count - 1, open < 0.0 ? std::max(open, -step) : std::min(open, step), high - low,
                            true);
                    changed |= pass.changed ? 1 : 0;
                }
                pass.notDone = false;
            }
        }
        bool again = pass.notDone;
        if (centring) {
            if (std::fabs(remaining) < kCentred) {
                break;
            }
            // Half the remaining overshoot moves the whole run the other way.
            AElement& first = pass.at(0);
            const double x = positionX(first) - remaining / 2.0;
            if (!(low < x && x < high)) {
                result = false;
                break;
            }
            setPositionX(first, x);
            again = true;
        }
        if (!again) {
            break;
        }
        if (passes >= kMaxPasses) {
            result = false;
            break;
        }
    }

    double sum = 0.0;
    adjustSideWayMotion(elements, sum);
    if (traceOn) {
        traceElementInfo("sideways motion: " + std::to_string(passes) + " passes over " + std::to_string(visited) +
                         " elements");
    }
    traceTable(elements, "sideways motion normalised");
    return result;
}

bool CSideWayMotionGenerator::limitSideWayMotion(CElementVector& elements, const PARI::CParameterRef& parameter,
                                                 double width)
{
    const std::int32_t count = elements.size();
    double running = 0.0;
    double min = 0.0;
    double max = 0.0;
    for (std::int32_t index = 0; index < count; ++index) {
        running += positionX(*elements.at(index));
        min = std::min(min, running);
        max = std::max(max, running);
    }
    const double range = max - min;
    if (min >= -width / 2.0 && max <= width / 2.0) {
        return true;
    }
    double shift = 0.0;
    if (PARI::isParameterValueSet(parameter)) {
        const double position = parameter->getValue()->getDouble();
        shift = -range / 2.0 - position * (width - range) / 2.0;
    }
    if (std::fabs(max + min) > kSumGrid && count > 0) {
        AElement& first = *elements.at(0);
        setPositionX(first, positionX(first) + shift);
        first.setNpx(positionX(first));
        double sum = 0.0;
        for (std::int32_t index = 0; index + 1 < count; ++index) {
            AElement& element = *elements.at(index);
            sum += positionX(element);
            element.setNpx(sum);
        }
        AElement& last = *elements.at(count - 1);
        setPositionX(last, -sum);
        last.setNpx(0.0);
    }
    // Every segment ends where it started; the next one's first step takes
    // up the difference.
    double open = 0.0;
    std::int32_t index = 0;
    while (index < count) {
        AElement& element = *elements.at(index);
        const AElement* owner = element.getOwner();
        const bool endsSegment = owner != nullptr && owner->indexOfChild(&element) == owner->getChildCount() - 1;
        if (endsSegment && index + 1 < count) {
            const double old = positionX(element);
            setPositionX(element, -open);
            element.setNpx(0.0);
            AElement& next = *elements.at(index + 1);
            setPositionX(next, positionX(next) - (-open - old));
            next.setNpx(positionX(next));
            open = positionX(next);
            index += 2;
        } else {
            open += positionX(element);
            index += 1;
        }
    }
    return false;
}

bool CSideWayMotionGenerator::adjustSideWayMotion(CElementVector& elements, double& sum)
{
    if (elements.isEmpty()) {
        return false;
    }
    double total = 0.0;
    for (std::int32_t index = 0; index < elements.size(); ++index) {
        total += positionX(*elements.at(index));
    }
    total = roundToGrid(total, kSumGrid);
    // Without an edited combination the editor cannot run the commands: the
    // preparation of a loaded combination may call this before the editor
    // has one, and the remainder then stays rather than reporting a state
    // error for a step the caller does not check.
    if (std::fabs(total) > 0.0 && myEditor->canApplyCommand("select element")) {
        AElement* last = elements.at(elements.size() - 1);
        CArgumentMap selection;
        selection.setArgument(CArgumentRef(new CArgument("SelectElement", CElementRef(last))));
        myEditor->applyCommand("select element", selection, kAdjustTag);
        CArgumentMap move;
        move.setArgument(CArgumentRef(new CArgument("SingleElementMove", true)));
        move.setArgument(CArgumentRef(new CArgument("Resolution", 0.001)));
        move.setArgument(CArgumentRef(new CArgument("OldPositionX", positionX(*last))));
        move.setArgument(CArgumentRef(new CArgument("OldFeedY", static_cast<double>(last->getY()))));
        move.setArgument(CArgumentRef(new CArgument("NewPositionX", positionX(*last) - total)));
        move.setArgument(CArgumentRef(new CArgument("NewFeedY", static_cast<double>(last->getY()))));
        myEditor->applyCommand("track point selection", move, kAdjustTag);
        sum = total;
    }
    return true;
}

bool CSideWayMotionGenerator::resolveFeedX(CElementVector& elements)
{
    double running = 0.0;
    for (std::int32_t index = 0; index < elements.size(); ++index) {
        AElement& element = *elements.at(index);
        element.setX(element.getX() + element.getFfx());
        running += positionX(element);
        element.setNpx(running);
        element.setFfx(0.0F);
    }
    return true;
}

}  // namespace USP
