#include "SWC/CInOpCombinationScaleXY.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

#include <cmath>

namespace SWC {

namespace {

// Scales are compared and rescaled in thousandths.
constexpr double kPerMille = 1000.0;
// Below ten thousandths a request counts as eleven.
constexpr double kSmallestTarget = 10.0;
constexpr double kSmallTargetReplacement = 11.0;
// The precision the target is compared in.
constexpr double kTargetStep = 0.001;
// A common scale below this many thousandths is not rescaled.
constexpr double kSmallestCurrent = 9.0;
// A new scale is rounded to whole hundredths.
constexpr double kRescaledStep = 10.0;
// Limits this close make a fixed scale.
constexpr double kFixedScale = 0.01;

}  // namespace

CInOpCombinationScaleXY::CInOpCombinationScaleXY(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpCombinationScaleXY::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    float scale = parameter->getValue()->getFloat();
    rescalePatterns(parameter->getId() == Param::SEW_COMBINATION_SCALE_X ? Param::SEW_SCALE_X : Param::SEW_SCALE_Y,
                    scale);
    const PARI::CParameterRef combination(new PARI::CParameter(parameter->getId(), new PARI::CVariant(scale),
                                                               new PARI::CVariant(0.0F), new PARI::CVariant(1.0F)));
    return writeCombination(combination, false);
}

void CInOpCombinationScaleXY::rescalePatterns(std::int32_t scaleId, float& scale)
{
    PARI::CParameterRef common(new PARI::CParameter(static_cast<std::uint16_t>(scaleId), new PARI::CVariant(0.0F),
                                                    new PARI::CVariant(0.0F), new PARI::CVariant(0.0F)));
    CSWCHelper::combineScaleRange(common);
    if (!CSWCHelper::hasValueAndLimits(common) ||
        std::fabs(common->getMin()->getDouble() - common->getMax()->getDouble()) <= kFixedScale) {
        return;
    }
    // A float request of 0.01 is a little below it: thousandths are compared
    // as the request meant them.
    double target = CSWCHelper::roundToStep(static_cast<double>(scale) * kPerMille, kTargetStep);
    if (target < kSmallestTarget) {
        target = kSmallTargetReplacement;
    }
    const double current = common->getValue()->getDouble() * kPerMille;
    if (current >= kSmallestCurrent && target > kSmallestTarget) {
        const double ratio = target / current;
        std::int32_t patterns = 0;
        std::int32_t segments = 0;
        std::int32_t actions = 0;
        CSWCHelper::getElementCounts(patterns, segments, actions);
        for (std::int32_t pattern = 0; pattern < patterns; ++pattern) {
            const PARI::CParameterRef own = readPattern(scaleId, pattern);
            if (!PARI::isParameterValueSet(own)) {
                continue;
            }
            const double rescaled =
                CSWCHelper::roundToStep(own->getValue()->getDouble() * kPerMille * ratio, kRescaledStep) / kPerMille;
            writeAtPattern(copyWithValue(own, rescaled), pattern);
        }
    }
    scale = static_cast<float>(current / kPerMille);
    m_controller->activationSucceeded();
}

}  // namespace SWC
