#include "USP/CSwcEditorElongationOneDimension.h"

#include "USP/CSwcEditorHelper.h"
#include "USP/GridRounding.h"
#include "USPModel/AElement.h"
#include "USPModel/CElementVector.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace USP {

namespace {

constexpr const char* kSource = "CSwcEditorElongationOneDimension";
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

}  // namespace

bool CSwcEditorElongationOneDimension::elongateAllSegments(const CElementRef& pattern, std::int32_t patternIndex)
{
    bool result = true;
    if (!pattern) {
        return true;
    }
    CSwcEditorHelper& tools = helper();
    tools.takeMissingSources(pattern);
    const PARI::CParameterRef skipCount = tools.getEffectiveParameter(pattern, Param::SEW_SKIP_STITCHES_COUNT);
    const PARI::CParameterRef tripleParameter = tools.getEffectiveParameter(pattern, Param::SEW_PATTERN_TRIPLE_STITCH);
    const PARI::CParameterRef sizeFactor = pattern->findOwnParameter(Param::SEW_ELONGATION_SIZE_FACTOR);
    float density = kDefaultDensity;
    const PARI::CParameterRef densityProperty = pattern->findOwnParameter(Param::SEW_STITCH_DENSITY);
    if (PARI::isParameterValueSet(densityProperty)) {
        density = densityProperty->getValue()->getFloat();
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
            sum = 0.0;
            result = tools.insertSkipStitches(segment, skipCount, 0) && result;
            continue;
        }
        CSegment* target = asSegment(segment);
        if (!VXK_CHECK(target != nullptr, kSource, 957)) {
            continue;
        }
        target->setResizeX(1.0F);
        target->setResizeY(1.0F);
        if (!sizeFactor) {
            // Not guarded: a failure before does not keep the segment from its sources.
            tools.rebuildFromSources(segment, sum);
            result = tools.runLongStitchFirstPass(segment, skipCount, sum) && result;
        } else {
            const float factor = PARI::isParameterValueSet(sizeFactor) ? sizeFactor->getValue()->getFloat() : 1.0F;
            switch (style) {
            case 0:
                result = result && tools.transferSourceProperties(segment);
                result = result && tools.runLongStitchFirstPass(segment, skipCount, sum);
                result = result && restoreSourceStitches(segment, s, patternIndex);
                break;
            case 1:
                result = result && tools.transferSourceProperties(segment);
                result = result && elongateAccordingSatinStyle(segment, factor, density, nextFirstX);
                result = result && tools.runLongStitchFirstPass(segment, skipCount, sum);
                break;
            case 2:
                result = result && tools.transferSourceProperties(segment);
                result = result && elongateBySubdivision(segment, factor, s, patternIndex, nextFirstX);
                break;
            default:
                break;
            }
        }
        result = result && tools.transferSourceProperties(segment);
        if (result) {
            sum = 0.0;
            result = tools.runLongStitchSecondPass(segment, skipCount, sum);
        }
        result = result && tools.applyTripleStitch(segment, tripleParameter);
    }

    tools.recalculatePattern(pattern);
    const PARI::CParameterRef linkedFactor = getLinkedValue(*pattern, Param::SEW_ELONGATION_SIZE_FACTOR);
    if (linkedFactor) {
        pattern->setEditorElongationSizeFactor(linkedFactor->getValue()->getDouble());
    }
    const PARI::CParameterRef linkedDensity = getLinkedValue(*pattern, Param::SEW_STITCH_DENSITY);
    if (linkedDensity) {
        pattern->setSatinDensity(linkedDensity->getValue()->getDouble());
    }
    return result;
}

bool CSwcEditorElongationOneDimension::restoreSourceStitches(const CElementRef& segment, std::int32_t segmentIndex,
                                                             std::int32_t patternIndex)
{
    CSegment* target = asSegment(segment);
    if (!VXK_CHECK(target != nullptr, kSource, 241)) {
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

bool CSwcEditorElongationOneDimension::toAbsolutePositions(CElementVector& list, double factor, double extraX,
                                                           double& minX, double& maxX, double& xEnd, double& yEnd,
                                                           double& lastY)
{
    if (list.isEmpty()) {
        return false;
    }
    double x = list.at(0)->getX();
    double y = list.at(0)->getY();
    widenRange(x, minX, maxX);
    const std::int32_t n = list.size();
    for (std::int32_t i = 1; i < n; ++i) {
        AElement* entry = list.at(i);
        x += entry->getX();
        if (i == n - 1) {
            x += extraX;
            lastY = entry->getY();
        }
        y += factor * entry->getY();
        entry->setX(static_cast<float>(x));
        entry->setY(static_cast<float>(y));
        widenRange(x, minX, maxX);
    }
    xEnd = x;
    yEnd = y;
    return true;
}

bool CSwcEditorElongationOneDimension::elongateAccordingSatinStyle(const CElementRef& segment, float factor,
                                                                   float density, double nextFirstX)
{
    CSegment* target = asSegment(segment);
    if (target == nullptr) {
        return false;
    }
    const double rounded = roundToGrid(nextFirstX, kGrid);
    AElement* pattern = target->getOwner();
    if (pattern == nullptr || !pattern->hasOwnParameter(Param::SEW_ELONGATION_SIZE_FACTOR)) {
        restoreSourceCopies(*target);
        return true;
    }
    CElementVector list(&target->getElementFactory());
    const double sumX = makeWorkingList(*target, list);
    SSatinRun run;
    run.nextFirstX = nextFirstX;
    run.totalX = nextFirstX + sumX;
    double xEnd = 0.0;
    const bool ok = toAbsolutePositions(list, factor, rounded, run.minX, run.maxX, xEnd, run.length, run.lastY);
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kProcessing,
                    "CSwcEditorElongationOneDimension::elongateAccordingSatinStyle()  factor = " +
                        std::to_string(factor) + ", length = " + std::to_string(run.length));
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
    run.xPrev = firstSource != nullptr ? firstSource->getX() : 0.0;

    // The density knob cannot go beyond two stitches over the whole column.
    const auto half = static_cast<float>(std::fabs(run.length) * 0.5);
    const PARI::CParameterRef densityProperty = pattern->findOwnParameter(Param::SEW_STITCH_DENSITY);
    if (densityProperty) {
        const PARI::CVariant* upper = densityProperty->getMax();
        if (upper == nullptr || !upper->isNumeric() || upper->getFloat() > half) {
            densityProperty->setMax(new PARI::CVariant(half));
        }
    }
    run.count = countSatinStitches(run.length, d, true);
    if (((list.size() - 1) & 1) != (run.count & 1)) {
        // The new zig-zag ends on the edge the sources end on.
        ++run.count;
    }
    run.step = run.length / run.count;
    if (list.isEmpty()) {
        return ok;
    }
    layOutSatinStitches(*target, list, CElementRef(list.at(0)), run);
    return ok;
}

bool CSwcEditorElongationOneDimension::elongateBySubdivision(const CElementRef& segment, float factor,
                                                             std::int32_t segmentIndex, std::int32_t patternIndex,
                                                             double nextFirstX)
{
    CSegment* target = asSegment(segment);
    if (!VXK_CHECK(target != nullptr, kSource, 607)) {
        return false;
    }
    bool result = true;
    if (target->getChildCount() <= 1) {
        return false;
    }
    CSwcEditorHelper& tools = helper();
    // The correction at the end aims at the X sum of the sources alone; the
    // long-stitch pass adds up its own.
    double sum = 0.0;
    tools.rebuildFromSources(segment, sum);
    double passSum = 0.0;
    const PARI::CParameterRef skipCount =
        tools.getEffectiveParameter(CElementRef(target->getOwner()), Param::SEW_SKIP_STITCHES_COUNT);
    tools.runLongStitchFirstPass(segment, skipCount, passSum);
    AElement* last = target->getChild(target->getChildCount() - 1);
    if (last != nullptr) {
        last->setX(static_cast<float>(last->getX() + nextFirstX));
    }
    const std::int32_t repeats = factor > 1.0F ? static_cast<std::int32_t>(factor) : 1;
    const std::int32_t p = patternIndex;
    const std::int32_t s = segmentIndex;
    std::int32_t count = target->getChildCount();
    for (std::int32_t i = 1; i < count; ++i) {
        if (repeats <= 1) {
            const CElementRef action = tools.getAction(p, s, i);
            if (action) {
                result =
                    tools.setActionXY(p, s, i, action->getX(), static_cast<double>(action->getY()) * factor) && result;
            }
            continue;
        }
        const CElementRef action = tools.getAction(p, s, i);
        if (!action) {
            break;
        }
        const std::int32_t k = reduceSubstitchCount(action.get(), kMinimalSubstitchStep, repeats);
        if (k == 1) {
            result = tools.setActionXY(p, s, i, action->getX(), action->getY()) && result;
            continue;
        }
        const double x = action->getX();
        const double dx = std::fabs(x) > kNoMove ? x / k : 0.0;
        const double dy = static_cast<double>(action->getY()) * factor / k;
        result = splitStitch(p, s, i, count, action, k, dx, dy, true) && result;
    }
    double npxAcc = 0.0;
    for (std::int32_t c = 0; c < target->getChildCount(); ++c) {
        AElement* child = target->getChild(c);
        child->releaseOwnParameters();
        npxAcc += child->getX();
        child->setNpx(npxAcc);
    }
    last = target->getChild(target->getChildCount() - 1);
    if (last != nullptr) {
        last->setX(static_cast<float>(last->getX() - npxAcc + sum));
        last->setNpx(sum);
    }
    return result;
}

}  // namespace USP
