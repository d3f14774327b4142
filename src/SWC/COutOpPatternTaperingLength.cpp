#include "SWC/COutOpPatternTaperingLength.h"

#include "SWC/CSWCHelper.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"

#include <algorithm>
#include <cmath>

namespace SWC {

namespace {

// Without a maximum the length may grow up to this.
constexpr double kNoMaximum = 10000.0;
// The published length is rounded to tenths.
constexpr double kPublishedStep = 0.1;

// To the nearest multiple of the step, halves upward.
double toGridHalfUp(double value, double step)
{
    return std::floor(value / step + 0.5) * step;
}

}  // namespace

COutOpPatternTaperingLength::COutOpPatternTaperingLength(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpPatternTaperingLength::recomputeLimits()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    const PARI::CParameterRef link = usp->getControlLinkParameter(Param::SEW_PATTERN_TAPERING_LENGTH, -1, -1, -1);
    if (link.isNull()) {
        return;
    }
    PARI::CParameterRef a(link->clone());
    const PARI::CParameterRef b(link->clone());
    // The first and the last segment of the first pattern keep at least the
    // middle's shortest length each, the middle keeps it too.
    double total = 0.0;
    const PARI::CParameterRef first = usp->getControlLinkParameter(Param::SEW_SEGMENT_LENGTH, 0, 0, -1);
    if (PARI::isParameterValueSet(first)) {
        total = std::max(kMinLength, first->getValue()->getDouble());
    }
    total += kMinLength;
    const PARI::CParameterRef last = usp->getControlLinkParameter(Param::SEW_SEGMENT_LENGTH, 0, 2, -1);
    if (PARI::isParameterValueSet(last)) {
        total += std::max(kMinLength, last->getValue()->getDouble());
    }
    CSWCHelper::setMinLimit(*a, static_cast<float>(total));
    CSWCHelper::setMinLimit(*b, static_cast<float>(total));

    if (PARI::isParameterValueSet(a) && PARI::isParameterValueSet(b)) {
        const PARI::CVariant* defaultVariant = a->getValue(PARI::kLayerDefault, true);
        // Read in single precision: the limit just set must come back as it was set.
        double defaultValue =
            defaultVariant != nullptr && defaultVariant->isNumeric() ? defaultVariant->getFloat() : 0.0;
        double value = a->getValue(PARI::kLayerTemp, true)->getFloat();
        double lower = b->getMin() != nullptr && !b->getMin()->isNull() ? b->getMin()->getFloat() : 0.0;
        lower = std::max(lower, 0.0);
        const double upper = b->getMax() != nullptr && !b->getMax()->isNull() ? b->getMax()->getFloat() : kNoMaximum;
        value = toGridHalfUp(value, kMinLength);
        defaultValue = toGridHalfUp(defaultValue, kMinLength);
        value = std::max(std::min(value, upper), lower);
        value = CSWCHelper::roundToStep(value, kPublishedStep);
        defaultValue = CSWCHelper::roundToStep(defaultValue, kPublishedStep);
        a = PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_PATTERN_TAPERING_LENGTH),
                                                     new PARI::CVariant(static_cast<float>(value)),
                                                     new PARI::CVariant(static_cast<float>(lower)),
                                                     new PARI::CVariant(static_cast<float>(upper))));
        a->setFloat(static_cast<float>(value));
        a->setDefault(new PARI::CVariant(static_cast<float>(defaultValue)));
    }
    usp->setControlLinkValue(PARI::CParameterRef(a->clone()), nullptr, false, false, false, PARI::kLayerTemp);
}

void COutOpPatternTaperingLength::onCLChangeRange(std::int32_t paramId)
{
    recomputeLimits();
    COutOperation::onCLChangeRange(paramId);
    updateStitchAndSnapshot(-1, -1, 0, false);
}

void COutOpPatternTaperingLength::onCLChangeScope(std::int32_t paramId)
{
    recomputeLimits();
    COutOperation::onCLChangeScope(paramId);
    updateStitchAndSnapshot(-1, -1, 0, false);
}

void COutOpPatternTaperingLength::onCLChangeValue(std::int32_t paramId)
{
    recomputeLimits();
    COutOperation::onCLChangeValue(paramId);
    updateStitchAndSnapshot(-1, -1, 0, false);
}

void COutOpPatternTaperingLength::onCLEnterScope(std::int32_t paramId)
{
    const PARI::CParameterRef manual = readControlLink(Param::SEW_MANUAL_IS_ACTIVE);
    if (PARI::isParameterValueSet(manual) && manual->getValue()->getBool()) {
        publishLost(Param::SEW_PATTERN_TAPERING_LENGTH);
    } else {
        recomputeLimits();
        COutOperation::onCLEnterScope(paramId);
    }
    updateStitchAndSnapshot(-1, -1, 0, false);
}

void COutOpPatternTaperingLength::onCLExitScope(std::int32_t paramId)
{
    recomputeLimits();
    COutOperation::onCLExitScope(paramId);
    updateStitchAndSnapshot(-1, -1, 0, false);
}

}  // namespace SWC
