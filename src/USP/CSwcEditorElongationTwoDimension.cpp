#include "USP/CSwcEditorElongationTwoDimension.h"

#include "USP/CSwcEditorHelper.h"
#include "USP/GridRounding.h"
#include "USPModel/AElement.h"
#include "USPModel/CElementVector.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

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

constexpr const char* kSource = "CSwcEditorElongationTwoDimension";
constexpr double kGrid = 0.001;
constexpr double kNoMove = 0.000001;

CSegment* asSegment(const CElementRef& element)
{
    return element && element->getLevel() == kLevelSegment ? static_cast<CSegment*>(element.get()) : nullptr;
}

void widenRange(double x, double& minX, double& maxX)
{
    if (x < minX) {
        minX = x;
    } else if (x > maxX) {
        maxX = x;
    }
}

float factorOf(const PARI::CParameterRef& property)
{
    return PARI::isParameterValueSet(property) ? property->getValue()->getFloat() : 1.0F;
}

}  // namespace

bool CSwcEditorElongationTwoDimension::elongateAllSegments(const CElementRef& pattern, std::int32_t patternIndex)
{
    bool result = true;
    if (!pattern) {
        return true;
    }
    CSwcEditorHelper& tools = helper();
    tools.takeMissingSources(pattern);
    const PARI::CParameterRef skipCount = tools.getEffectiveParameter(pattern, Param::SEW_SKIP_STITCHES_COUNT);
    const PARI::CParameterRef tripleParameter = tools.getEffectiveParameter(pattern, Param::SEW_PATTERN_TRIPLE_STITCH);
    const PARI::CParameterRef xProperty = pattern->findOwnParameter(Param::SEW_ELONGATION_X);
    const PARI::CParameterRef yProperty = pattern->findOwnParameter(Param::SEW_ELONGATION_Y);
    const PARI::CParameterRef densityProperty = pattern->findOwnParameter(Param::SEW_ELONGATION_SATIN_DENSITY);
    float density = kDensityWithoutProperty;
    if (densityProperty) {
        density =
            PARI::isParameterValueSet(densityProperty) ? densityProperty->getValue()->getFloat() : kDensityWithoutValue;
        if (std::fabs(density) < kMinimalDensity) {
            density = kMinimalDensity;
        }
    }
    tools.ensurePatternExtremaProperties(pattern);
    double sum = 0.0;

    for (std::int32_t s = 0; s < pattern->getChildCount(); ++s) {
        const CElementRef segment = tools.getSegment(patternIndex, s);
        if (segment && !hasEnoughSources(segment)) {
            continue;
        }
        const std::int32_t style = segment ? getElongationStyle(*segment) : 2;
        const double nextFirstX = getNextFirstX(*pattern, s);
        if (tools.isSkipStitchSegment(skipCount, segment)) {
            // The skip stitches are marked on the stitches the segment has.
            sum = 0.0;
            result = tools.runLongStitchSecondPass(segment, skipCount, sum);
            continue;
        }
        CSegment* target = asSegment(segment);
        if (!VXK_CHECK(target != nullptr, kSource, 888)) {
            continue;
        }
        target->setResizeX(1.0F);
        target->setResizeY(1.0F);
        if (!xProperty && !yProperty) {
            tools.rebuildFromSources(segment, sum);
        } else {
            const float fx = factorOf(xProperty);
            const float fy = factorOf(yProperty);
            switch (style) {
            case 0:
                result = restoreSourceStitches(segment, s, patternIndex) && result;
                break;
            case 1:
                result = elongateAccordingSatinStyle(segment, fx, fy, density, nextFirstX) && result;
                break;
            case 2:
                result = elongateBySubdivision(segment, fx, fy, s, patternIndex, nextFirstX) && result;
                break;
            default:
                break;
            }
        }
        tools.transferSourceProperties(segment);
        tools.runLongStitchFirstPass(segment, skipCount, sum);
        tools.transferSourceProperties(segment);
        tools.applyTripleStitch(segment, tripleParameter);
    }

    const PARI::CParameterRef linkedX = getLinkedValue(*pattern, Param::SEW_ELONGATION_X);
    if (linkedX) {
        pattern->setEditorElongationX(linkedX->getValue()->getDouble());
    }
    const PARI::CParameterRef linkedY = getLinkedValue(*pattern, Param::SEW_ELONGATION_Y);
    if (linkedY) {
        pattern->setEditorElongationY(linkedY->getValue()->getDouble());
    }
    const PARI::CParameterRef linkedDensity = getLinkedValue(*pattern, Param::SEW_ELONGATION_SATIN_DENSITY);
    if (linkedDensity) {
        pattern->setSatinDensity(linkedDensity->getValue()->getDouble());
    }
    return result;
}

bool CSwcEditorElongationTwoDimension::restoreSourceStitches(const CElementRef& segment, std::int32_t segmentIndex,
                                                             std::int32_t patternIndex)
{
    CSegment* target = asSegment(segment);
    if (!VXK_CHECK(target != nullptr, kSource, 146)) {
        return false;
    }
    if (target->getChildCount() < 2) {
        return false;
    }
    target->clearChildren();
    CSwcEditorHelper& tools = helper();
    for (std::int32_t i = 0; i < target->getWorkingActionCount(); ++i) {
        const AElement* source = target->getWorkingAction(i);
        if (source == nullptr) {
            return false;
        }
        tools.addElement(patternIndex, segmentIndex, i, source->getOwnParameters(), true);
        tools.setActionXY(patternIndex, segmentIndex, i, static_cast<double>(source->getFfx()) + source->getX(),
                          source->getY());
    }
    return true;
}

bool CSwcEditorElongationTwoDimension::toAbsolutePositions(CElementVector& list, float fx, float fy, double extraX,
                                                           double& minX, double& maxX, double& xEnd, double& yEnd,
                                                           double& lastY)
{
    if (list.isEmpty()) {
        return false;
    }
    double x = fx * list.at(0)->getX();
    double y = list.at(0)->getY();
    widenRange(x, minX, maxX);
    const std::int32_t n = list.size();
    for (std::int32_t i = 1; i < n; ++i) {
        AElement* entry = list.at(i);
        double dX = entry->getX();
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

bool CSwcEditorElongationTwoDimension::elongateAccordingSatinStyle(const CElementRef& segment, float fx, float fy,
                                                                   float density, double nextFirstX)
{
    CSegment* target = asSegment(segment);
    if (target == nullptr) {
        return false;
    }
    const double rounded = roundToGrid(nextFirstX, kGrid);
    const AElement* pattern = target->getOwner();
    if (pattern == nullptr || !pattern->hasOwnParameter(Param::SEW_ELONGATION_Y)) {
        // A satin column is only ever stretched along the feed.
        restoreSourceCopies(*target);
        return true;
    }
    CElementVector list(&target->getElementFactory());
    const double sumX = makeWorkingList(*target, list);
    SSatinRun run;
    run.nextFirstX = nextFirstX;
    run.totalX = nextFirstX + sumX;
    double xEnd = 0.0;
    const bool ok = toAbsolutePositions(list, fx, fy, rounded, run.minX, run.maxX, xEnd, run.length, run.lastY);
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kProcessing,
                    "CSwcEditorElongationTwoDimension::elongateAccordingSatinStyle()  fx = " + std::to_string(fx) +
                        ", end X = " + std::to_string(xEnd));
        TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kProcessing,
                    "CSwcEditorElongationTwoDimension::elongateAccordingSatinStyle()  fy = " + std::to_string(fy) +
                        ", length = " + std::to_string(run.length));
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
    const AElement* firstSource = target->getWorkingAction(0);
    run.xPrev = firstSource != nullptr ? static_cast<double>(fx * firstSource->getX()) : 0.0;

    // The density knob cannot go beyond two stitches over the whole column.
    const auto half = static_cast<float>(std::fabs(run.length) * 0.5);
    const PARI::CParameterRef link = helper().getProcessorParameter(Param::SEW_STITCH_DENSITY);
    if (link) {
        const PARI::CVariant* upper = link->getMax();
        if (upper == nullptr || !upper->isNumeric() || upper->getFloat() > half) {
            const PARI::CParameterRef bounded(link->clone());
            bounded->setMax(new PARI::CVariant(half));
            helper().setControlLinkRange(bounded);
        }
    }
    run.count = countSatinStitches(run.length, d, false);
    if (((list.size() - 1) & 1) != (run.count & 1)) {
        ++run.count;
    }
    run.step = run.length / run.count;
    if (list.isEmpty()) {
        return ok;
    }
    CElementRef first = list.at(0)->makeDeepCopy();
    first->setX(fx * first->getX());
    layOutSatinStitches(*target, list, first, run);
    return ok;
}

bool CSwcEditorElongationTwoDimension::elongateBySubdivision(const CElementRef& segment, float fx, float fy,
                                                             std::int32_t segmentIndex, std::int32_t patternIndex,
                                                             double nextFirstX)
{
    CSegment* target = asSegment(segment);
    if (!VXK_CHECK(target != nullptr, kSource, 516)) {
        return false;
    }
    bool result = true;
    if (target->getChildCount() <= 1) {
        return false;
    }
    CSwcEditorHelper& tools = helper();
    double sum = 0.0;
    tools.rebuildFromSources(segment, sum);
    AElement* last = target->getChild(target->getChildCount() - 1);
    if (last != nullptr) {
        last->setX(static_cast<float>(last->getX() + nextFirstX));
    }
    const float larger = std::max(fx, fy);
    const std::int32_t repeats = larger > 1.0F ? static_cast<std::int32_t>(larger) : 1;
    const std::int32_t p = patternIndex;
    const std::int32_t s = segmentIndex;
    const CElementRef firstAction = tools.getAction(p, s, 0);
    if (firstAction) {
        firstAction->setX(fx * firstAction->getX());
    }
    std::int32_t count = target->getChildCount();
    for (std::int32_t i = 1; i < count; ++i) {
        if (repeats <= 1) {
            const CElementRef action = tools.getAction(p, s, i);
            if (action) {
                result = tools.setActionXY(p, s, i, fx * action->getX(), fy * action->getY()) && result;
            }
            continue;
        }
        const CElementRef action = tools.getAction(p, s, i);
        if (!action) {
            break;
        }
        const std::int32_t k = reduceSubstitchCount(action.get(), kMinimalSubstitchStep, repeats);
        const float x = fx * action->getX();
        const double dx = std::fabs(x) > kNoMove ? static_cast<double>(x) / k : 0.0;
        const double dy = static_cast<double>(fy * action->getY()) / k;
        result = splitStitch(p, s, i, count, action, k, dx, dy, false) && result;
    }
    double npxAcc = 0.0;
    const std::int32_t children = target->getChildCount();
    for (std::int32_t c = 0; c + 1 < children; ++c) {
        AElement* child = target->getChild(c);
        child->releaseOwnParameters();
        npxAcc += child->getX();
        child->setNpx(npxAcc);
    }
    last = target->getChild(children - 1);
    if (last != nullptr) {
        // The children's X add up to the sources' X sum, whatever fx is.
        last->setX(static_cast<float>(sum - npxAcc));
        last->setNpx(sum);
    }
    return result;
}

}  // namespace USP
