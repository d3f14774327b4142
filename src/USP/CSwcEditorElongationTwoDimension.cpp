/*
 * Rebuilds the segments of a pattern with separate factors for the lateral moves and the feed.
 * elongateAllSegments reads both factors and the satin density, picks the style method for a
 * segment, and then transfers properties, runs the first long-stitch pass and applies the triple
 * stitch. The style methods pass both factors to the base class with the two-factor mark set,
 * which there selects other parameters, a different density bound and a split that does not ask
 * for the needle-bar clutch. A failed style step does not stop the steps after it.
 */
#include "USP/CSwcEditorElongationTwoDimension.h"

#include "USP/CSwcEditorHelper.h"
#include "USPModel/AElement.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <cmath>
#include <cstdint>

namespace USP {

namespace {

constexpr const char* kCSwcEditorElongationTwoDimensionSource = "CSwcEditorElongationTwoDimension";

// A missing property and one without a value both give 1, so a pattern with just one of the two
// factors stretches the other direction by 1.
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
    const SPatternRun run = beginPatternRun(pattern);
    const PARI::CParameterRef& skipCount = run.skipCount;
    const PARI::CParameterRef xProperty = pattern->findOwnParameter(Param::SEW_ELONGATION_X);
    const PARI::CParameterRef yProperty = pattern->findOwnParameter(Param::SEW_ELONGATION_Y);
    const PARI::CParameterRef densityProperty = pattern->findOwnParameter(Param::SEW_ELONGATION_SATIN_DENSITY);
    // Three cases: no property gives 0.3 as it stands, a property without a value gives 0.35, and
    // a set value is used unless its magnitude is below the minimal density. The last two pass
    // through that floor.
    float density = kDensityWithoutProperty;
    if (densityProperty) {
        density =
            atLeastMinimalDensity(PARI::isParameterValueSet(densityProperty) ? densityProperty->getValue()->getFloat()
                                                                             : kDensityWithoutValue);
    }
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
        if (beginSegment(segment, kCSwcEditorElongationTwoDimensionSource, 888) == nullptr) {
            continue;
        }
        // One factor is enough to enter the style steps. With neither, the stitches come back from
        // the sources and the style is not looked at.
        if (!xProperty && !yProperty) {
            tools.rebuildFromSources(segment, sum);
        } else {
            const float fx = factorOf(xProperty);
            const float fy = factorOf(yProperty);
            switch (style) {
            case 0:
                // The call comes first and result second, so a segment is rebuilt even when an
                // earlier one failed.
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
        // The transfer runs on both sides of the long-stitch pass: before it for the stitches the
        // style step left, after it for those the pass leaves.
        tools.transferSourceProperties(segment);
        tools.runLongStitchFirstPass(segment, skipCount, sum);
        tools.transferSourceProperties(segment);
        tools.applyTripleStitch(segment, run.tripleParameter);
    }

    keepLinkedValue(*pattern, Param::SEW_ELONGATION_X, &AElement::setEditorElongationX);
    keepLinkedValue(*pattern, Param::SEW_ELONGATION_Y, &AElement::setEditorElongationY);
    // The same kept density as the one-factor strategy's.
    keepLinkedValue(*pattern, Param::SEW_ELONGATION_SATIN_DENSITY, &AElement::setSatinDensity);
    return result;
}

bool CSwcEditorElongationTwoDimension::restoreSourceStitches(const CElementRef& segment, std::int32_t segmentIndex,
                                                             std::int32_t patternIndex)
{
    return putSourcesBack(segment, segmentIndex, patternIndex, kCSwcEditorElongationTwoDimensionSource, 146);
}

bool CSwcEditorElongationTwoDimension::toAbsolutePositions(CElementVector& list, float fx, float fy, double extraX,
                                                           double& minX, double& maxX, double& xEnd, double& yEnd,
                                                           double& lastY)
{
    return toStretchedPositions(list, fx, fy, extraX, minX, maxX, xEnd, yEnd, lastY);
}

bool CSwcEditorElongationTwoDimension::elongateAccordingSatinStyle(const CElementRef& segment, float fx, float fy,
                                                                   float density, double nextFirstX)
{
    CSegment* target = asSegment(segment);
    // A satin column is stretched if the pattern owns the feed factor: with just SEW_ELONGATION_X,
    // layOutSatinColumn puts the sources back and fx has no effect there.
    return target != nullptr && layOutSatinColumn(*target, SStretch{fx, fy, true}, density, nextFirstX);
}

bool CSwcEditorElongationTwoDimension::elongateBySubdivision(const CElementRef& segment, float fx, float fy,
                                                             std::int32_t segmentIndex, std::int32_t patternIndex,
                                                             double nextFirstX)
{
    CSegment* target = asSegment(segment);
    if (!VXK_CHECK(target != nullptr, kCSwcEditorElongationTwoDimensionSource, 516)) {
        return false;
    }
    return subdivide(*target, SStretch{fx, fy, true}, segmentIndex, patternIndex, nextFirstX);
}

}  // namespace USP
