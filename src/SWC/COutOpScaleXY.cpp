#include "SWC/COutOpScaleXY.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

namespace SWC {

COutOpScaleXY::COutOpScaleXY(ISewingController* controller) : COutOperation(controller)
{
}

PARI::CParameterRef COutOpScaleXY::buildScale(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return {};
    }
    PARI::CParameterRef scale = usp->getControlLinkParameter(paramId, -1, -1, -1);
    if (!scale.isNull()) {
        if (scale->getId() != paramId) {
            ::assertionFailed("COutOpScaleXY", 115);
        }
        scale = PARI::CParameterRef(scale->clone());
        fitToResolution(scale);
        m_controller->changeThreadTension(scale);
    }

    PARI::CParameterRef common(new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(0.0F),
                                                    new PARI::CVariant(0.0F), new PARI::CVariant(0.0F)));
    CSWCHelper::combineScaleRange(common);
    float min = 0.0F;
    float max = 1.0F;
    float value = 1.0F;
    if (CSWCHelper::hasValueAndLimits(common)) {
        min = common->getMin()->getFloat();
        max = common->getMax()->getFloat();
        value = common->getValue()->getFloat();
    }
    const std::int32_t combinationId =
        paramId == Param::SEW_SCALE_X ? Param::SEW_COMBINATION_SCALE_X : Param::SEW_COMBINATION_SCALE_Y;
    m_controller->queueParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(combinationId), new PARI::CVariant(value),
                                                 new PARI::CVariant(min), new PARI::CVariant(max))));

    if (CSWCHelper::hasValueAndLimits(scale)) {
        scale = PARI::CParameterRef(scale->clone());
        const PARI::CVariant* defaultValue = scale->getValue(PARI::kLayerDefault, false);
        if (defaultValue != nullptr && defaultValue->isNumeric()) {
            auto clamped = static_cast<float>(defaultValue->getDouble());
            if (clamped > scale->getMax()->getFloat()) {
                clamped = scale->getMax()->getFloat();
            } else if (clamped < scale->getMin()->getFloat()) {
                clamped = scale->getMin()->getFloat();
            }
            scale->setDefault(new PARI::CVariant(clamped));
        }
    }
    return scale;
}

void COutOpScaleXY::publishScale(std::int32_t paramId)
{
    setCurrent(buildScale(paramId));
    updateStitchAndSnapshot(currentPatternIndex(), paramId, 0, false);
    publishCurrent();
}

void COutOpScaleXY::onCLChangeRange(std::int32_t paramId)
{
    publishScale(paramId);
}

void COutOpScaleXY::onCLChangeScope(std::int32_t paramId)
{
    publishScale(paramId);
}

void COutOpScaleXY::onCLChangeValue(std::int32_t paramId)
{
    publishScale(paramId);
}

void COutOpScaleXY::onCLEnterScope(std::int32_t paramId)
{
    if (paramId == Param::SEW_SCALE_X) {
        m_controller->resetScaleXReference();
    }
    setCurrent(buildScale(paramId));
    publishCurrent();
    m_controller->activateVirtualFunction(paramId, true);
}

}  // namespace SWC
