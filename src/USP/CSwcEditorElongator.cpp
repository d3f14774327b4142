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

#include <cmath>
#include <cstdint>

namespace USP {

namespace {

constexpr double kGrid = 0.001;
// A stitch whose feed is below this counts as sideways only.
constexpr double kNoFeed = 0.01;
constexpr double kNoSatinFeed = 0.05;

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

double CSwcEditorElongator::satinXAt(double yAcc, double step, bool flag, const CElementVector& list,
                                     std::int32_t& k) const
{
    const std::int32_t n = list.size();
    std::int32_t i = k;
    if (i <= n - 2) {
        for (;;) {
            const AElement* entry = list.at(i);
            if (entry != nullptr) {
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

PARI::CParameterRef CSwcEditorElongator::getLinkedValue(const AElement& element, std::int32_t id)
{
    const PARI::CParameterRef parameter = element.findLinkParameter(id);
    return PARI::isParameterValueSet(parameter) ? parameter : PARI::CParameterRef();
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

double CSwcEditorElongator::makeWorkingList(const CSegment& segment, CElementVector& list) const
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
        if (lowerByBound && upper != nullptr && upper->isNumeric() && upper->getFloat() < halfLength) {
            halfLength = upper->getFloat();
        }
        const PARI::CParameterRef value(link->clone());
        value->setFloat(halfLength);
        myHelper->setControlLinkValue(value);
    }
    return 2;
}

void CSwcEditorElongator::layOutSatinStitches(CSegment& segment, const CElementVector& list, const CElementRef& first,
                                              const SSatinRun& run) const
{
    const double length = run.length;
    const double step = run.step;
    const double totalX = run.totalX;
    double xPrev = run.xPrev;
    segment.clearChildren();
    segment.addChild(first);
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
        last->setX(static_cast<float>(before - run.nextFirstX));
        last->setNpx(acc - before + last->getX());
    }
}

bool CSwcEditorElongator::splitStitch(std::int32_t p, std::int32_t s, std::int32_t& i, std::int32_t& count,
                                      const CElementRef& action, std::int32_t k, double dx, double dy, bool askClutch)
{
    bool result = true;
    std::int32_t extra = 0;
    const bool outOfRange = dy < myHelper->getMinY() || dy > myHelper->getMaxY();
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
        if (myHelper->getAction(p, s, i)) {
            result = myHelper->setActionXY(p, s, i, dx, dy) && result;
        }
    }
    return result;
}

}  // namespace USP
