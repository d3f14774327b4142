/*
 * Rebuilds the stitches of a pattern segment by segment from their source actions, lengthened
 * along the feed by one factor. elongateAllSegments drives the run: it reads the pattern's factor
 * and density, sends a segment to one of three style methods, and lets the helper apply long
 * stitches and the triple stitch around them. The style methods fix the lateral stretch at 1 and
 * hand over to the base class, which holds the geometry. One result flag runs through the loop,
 * and where the pattern has a factor a failure holds back the later style steps.
 */
#include "USP/CSwcEditorElongationOneDimension.h"

#include "USP/CSwcEditorHelper.h"
#include "USPModel/AElement.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <cmath>
#include <cstdint>

namespace USP {

namespace {

constexpr const char* kCSwcEditorElongationOneDimensionSource = "CSwcEditorElongationOneDimension";

}  // namespace

bool CSwcEditorElongationOneDimension::elongateAllSegments(const CElementRef& pattern, std::int32_t patternIndex)
{
    bool result = true;
    if (!pattern) {
        return true;
    }
    CSwcEditorHelper& tools = helper();
    const SPatternRun run = beginPatternRun(pattern);
    const PARI::CParameterRef& skipCount = run.skipCount;
    const PARI::CParameterRef sizeFactor = pattern->findOwnParameter(Param::SEW_ELONGATION_SIZE_FACTOR);
    float density = kDefaultDensity;
    const PARI::CParameterRef densityProperty = pattern->findOwnParameter(Param::SEW_STITCH_DENSITY);
    // The property may exist without a value, in which case kDefaultDensity stays. A value close
    // to 0 is raised to the minimal density, since the satin layout divides by it.
    if (PARI::isParameterValueSet(densityProperty)) {
        density = atLeastMinimalDensity(densityProperty->getValue()->getFloat());
    }
    double sum = 0.0;

    for (std::int32_t s = 0; s < pattern->getChildCount(); ++s) {
        const CElementRef segment = tools.getSegment(patternIndex, s);
        // A segment with fewer than two working actions is passed over. A null one gets past this
        // test, which is why style has its fallback of 2 below.
        if (segment && !hasEnoughSources(segment)) {
            continue;
        }
        const std::int32_t style = segment ? getElongationStyle(*segment) : 2;
        const double nextFirstX = getNextFirstX(*pattern, s);
        if (tools.isSkipStitchSegment(skipCount, segment)) {
            sum = 0.0;
            // The call stands left of && so that the skip stitches go in even after an earlier
            // failure, while the flag keeps that failure.
            result = tools.insertSkipStitches(segment, skipCount, 0) && result;
            continue;
        }
        if (beginSegment(segment, kCSwcEditorElongationOneDimensionSource, 957) == nullptr) {
            continue;
        }
        if (!sizeFactor) {
            // Not guarded: a failure before does not keep the segment from its sources.
            tools.rebuildFromSources(segment, sum);
            result = tools.runLongStitchFirstPass(segment, skipCount, sum) && result;
        } else {
            const float factor = PARI::isParameterValueSet(sizeFactor) ? sizeFactor->getValue()->getFloat() : 1.0F;
            switch (style) {
            case 0:
                // With result on the left, a failure here or in an earlier segment skips the calls
                // that follow, so a style step does not run on a segment whose property transfer
                // failed.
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
            // The second pass starts from a sum of 0, not from what the first pass left there.
            sum = 0.0;
            result = tools.runLongStitchSecondPass(segment, skipCount, sum);
        }
        result = result && tools.applyTripleStitch(segment, run.tripleParameter);
    }

    // Runs whatever the result, as segments handled before a failure have already changed.
    tools.recalculatePattern(pattern);
    keepLinkedValue(*pattern, Param::SEW_ELONGATION_SIZE_FACTOR, &AElement::setEditorElongationSizeFactor);
    keepLinkedValue(*pattern, Param::SEW_STITCH_DENSITY, &AElement::setSatinDensity);
    return result;
}

bool CSwcEditorElongationOneDimension::restoreSourceStitches(const CElementRef& segment, std::int32_t segmentIndex,
                                                             std::int32_t patternIndex)
{
    return putSourcesBack(segment, segmentIndex, patternIndex, kCSwcEditorElongationOneDimensionSource, 241);
}

bool CSwcEditorElongationOneDimension::toAbsolutePositions(CElementVector& list, double factor, double extraX,
                                                           double& minX, double& maxX, double& xEnd, double& yEnd,
                                                           double& lastY)
{
    return toStretchedPositions(list, 1.0F, static_cast<float>(factor), extraX, minX, maxX, xEnd, yEnd, lastY);
}

bool CSwcEditorElongationOneDimension::elongateAccordingSatinStyle(const CElementRef& segment, float factor,
                                                                   float density, double nextFirstX)
{
    CSegment* target = asSegment(segment);
    // SStretch takes the lateral factor, the feed factor and the two-factor mark; 1.0F leaves the
    // width of the column alone.
    return target != nullptr && layOutSatinColumn(*target, SStretch{1.0F, factor, false}, density, nextFirstX);
}

bool CSwcEditorElongationOneDimension::elongateBySubdivision(const CElementRef& segment, float factor,
                                                             std::int32_t segmentIndex, std::int32_t patternIndex,
                                                             double nextFirstX)
{
    CSegment* target = asSegment(segment);
    if (!VXK_CHECK(target != nullptr, kCSwcEditorElongationOneDimensionSource, 607)) {
        return false;
    }
    return subdivide(*target, SStretch{1.0F, factor, false}, segmentIndex, patternIndex, nextFirstX);
}

}  // namespace USP
