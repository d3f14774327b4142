/*
 * Brings a scale request within the limits held in the combination and hands a corrected copy to
 * the base class to write. A request for X also updates the restricted range beforehand and resets
 * the needle position correction.
 */
#include "SWC/CInOpScaleXY.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

namespace SWC {

namespace {

// Scales are kept to four decimals.
constexpr double kScaleStep = 0.0001;

}  // namespace

CInOpScaleXY::CInOpScaleXY(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpScaleXY::notifyChange(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return false;
    }
    PARI::CParameterRef request(parameter->clone());
    const bool scaleX = parameter->getId() == Param::SEW_SCALE_X;
    if (scaleX && CSWCHelper::isScalingRestrictionIgnored()) {
        // Done before the limits are read, so the clamping below works with the limits as they
        // stand after the update.
        m_controller->updateRestrictedRangeX(!m_controller->isMachineRunning());
    }
    const PARI::CParameterRef limits = readControlLink(parameter->getId());
    if (PARI::isParameterValueSet(parameter) && CSWCHelper::hasValueAndLimits(limits)) {
        double value = parameter->getValue()->getDouble();
        const double min = limits->getMin()->getDouble();
        const double max = limits->getMax()->getDouble();
        // With limits 0.5 and 2.0, a request of 2.3 becomes 2.0 and 1.23456 becomes 1.2346. A
        // limit is taken unrounded, since rounding it could step outside the range.
        if (value < min) {
            value = min;
        } else if (value > max) {
            value = max;
        } else {
            value = CSWCHelper::roundToStep(value, kScaleStep);
        }
        request->setFloat(static_cast<float>(value));
    }
    if (scaleX) {
        resetNeedlePositionCorrection();
    }
    return CInOperation::notifyChange(request);
}

void CInOpScaleXY::onParameterChanged(const PARI::CParameterRef& /*parameter*/)
{
    ::assertionFailed("CInOpScaleXY", 109);
}

}  // namespace SWC
