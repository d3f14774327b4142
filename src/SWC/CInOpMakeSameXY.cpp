/*
 * Makes patterns equal along one axis in one of two ways, chosen per request. The scale way writes
 * one common scale to the patterns; the size way finds the largest overall size and gives each
 * pattern the resize factor that reaches it. Both fix their target before the loop, so that
 * writing one pattern does not shift the goal for the next. Both end by reporting a successful
 * activation, unless they returned early for want of a value.
 */
#include "SWC/CInOpMakeSameXY.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"

#include <algorithm>

namespace SWC {

namespace {

// Sizes and factors are compared in thousandths of a millimetre.
constexpr double kSizeStep = 0.001;

// The ids one axis of the request works with.
struct SAxisIds {
    std::int32_t resize;
    std::int32_t overall;
    std::int32_t extent;
    std::int32_t scale;
};

// Any id other than the width request gets the length ids.
SAxisIds idsOf(std::int32_t requestId)
{
    if (requestId == Param::SEW_MAKE_SAME_WIDTH) {
        return {Param::SEW_PATTERN_RESIZE_X, Param::SEW_PATTERN_OVERALL_WIDTH, Param::SEW_PATTERN_EXTREMA_X,
                Param::SEW_SCALE_X};
    }
    return {Param::SEW_PATTERN_RESIZE_Y, Param::SEW_PATTERN_OVERALL_LENGTH, Param::SEW_PATTERN_EXTREMA_Y,
            Param::SEW_SCALE_Y};
}

std::int32_t patternCount()
{
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    CSWCHelper::getElementCounts(patterns, segments, actions);
    return patterns;
}

}  // namespace

CInOpMakeSameXY::CInOpMakeSameXY(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpMakeSameXY::notifyChange(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return false;
    }
    const bool sideways = m_controller->hasSidewayMotionOrRotation(false);
    // The scale way needs both a width request and no sideways motion or rotation; everything else
    // is resized.
    if (parameter->getId() == Param::SEW_MAKE_SAME_WIDTH && !sideways) {
        makeSameScale(parameter);
    } else {
        makeSameSize(parameter);
    }
    return true;
}

void CInOpMakeSameXY::makeSameScale(const PARI::CParameterRef& request)
{
    if (!PARI::isParameterValueSet(request)) {
        return;
    }
    const std::int32_t scaleId = idsOf(request->getId()).scale;
    PARI::CParameterRef common(new PARI::CParameter(static_cast<std::uint16_t>(scaleId), new PARI::CVariant(0.0F),
                                                    new PARI::CVariant(0.0F), new PARI::CVariant(0.0F)));
    CSWCHelper::combineScaleRange(common);
    if (!PARI::isParameterValueSet(common)) {
        return;
    }
    const double value = common->getValue()->getDouble();
    const std::int32_t patterns = patternCount();
    for (std::int32_t pattern = 0; pattern < patterns; ++pattern) {
        const PARI::CParameterRef own = readPattern(scaleId, pattern);
        // Patterns without a scale of their own are left out rather than given one.
        if (PARI::isParameterValueSet(own)) {
            writeAtPattern(copyWithValue(own, value), pattern);
        }
    }
    m_controller->activationSucceeded();
}

void CInOpMakeSameXY::makeSameSize(const PARI::CParameterRef& request)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr || !PARI::isParameterValueSet(request)) {
        return;
    }
    const SAxisIds ids = idsOf(request->getId());
    const std::int32_t current = CSWCHelper::getCurrentPatternIndex();
    PARI::CParameterRef largest(new PARI::CParameter(static_cast<std::uint16_t>(ids.overall)));
    CSWCHelper::maxOverPatterns(largest);
    if (!PARI::isParameterValueSet(largest)) {
        return;
    }
    const double target = CSWCHelper::roundToStep(largest->getValue()->getFloat(), kSizeStep);
    const std::int32_t patterns = patternCount();
    for (std::int32_t pattern = 0; pattern < patterns; ++pattern) {
        // Stays 1.0 when the pattern has no overall size or too small a one, and is then written
        // as such, replacing the earlier factor.
        double factor = 1.0;
        double resize = 1.0;
        const PARI::CParameterRef resizeFactor = readPattern(ids.resize, pattern);
        if (PARI::isParameterValueSet(resizeFactor)) {
            resize = resizeFactor->getValue()->getDouble();
        }
        if (const PARI::CParameterRef overall = readPattern(ids.overall, pattern); PARI::isParameterValueSet(overall)) {
            double size = overall->getValue()->getDouble();
            if (resize > 0.0) {
                // Takes the present resize factor out of the size, because the new factor replaces
                // it instead of multiplying it. With overall 30, resize 1.5 and target 40, the
                // size is 20 and the factor 2.0.
                size /= resize;
                const PARI::CParameterRef extent = readPattern(ids.extent, pattern);
                const PARI::CParameterRef scale = readPattern(ids.scale, pattern);
                if (PARI::isParameterValueSet(extent) && PARI::isParameterValueSet(scale)) {
                    // The larger size wins: in that example an extent of 25 at scale 1.0 raises
                    // the size from 20 to 25, and the factor becomes 1.6.
                    size = std::max(size, extent->getValue()->getDouble() * scale->getValue()->getDouble());
                }
            }
            size = CSWCHelper::roundToStep(size, kSizeStep);
            // Keeps the division away from zero and from sizes of a single step or less.
            if (size > kSizeStep) {
                factor = CSWCHelper::roundToStep(target / size, kSizeStep);
            }
        }
        // Such a pattern cannot be resized, though its overall size may still have set the target.
        if (!PARI::isParameterValueSet(resizeFactor)) {
            continue;
        }
        const PARI::CParameterRef changed = copyWithValue(resizeFactor, factor);
        // The current pattern is changed through the processor in the temporary layer, the others
        // by their index.
        if (pattern == current) {
            usp->setControlLinkValue(changed, nullptr, true, true, true, PARI::kLayerTemp);
        } else {
            writeAtPattern(changed, pattern);
        }
    }
    m_controller->activationSucceeded();
}

}  // namespace SWC
