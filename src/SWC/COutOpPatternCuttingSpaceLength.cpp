#include "SWC/COutOpPatternCuttingSpaceLength.h"

#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"

namespace SWC {

COutOpPatternCuttingSpaceLength::COutOpPatternCuttingSpaceLength(ISewingController* controller)
    : COutOperation(controller)
{
}

std::int32_t COutOpPatternCuttingSpaceLength::redirectToDarningLength(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return paramId;
    }
    const PARI::CParameterRef darning = usp->getControlLinkParameter(Param::SEW_PATTERN_DARNING_LENGTH, -1, -1, -1);
    if (!PARI::isParameterValueSet(darning)) {
        return paramId;
    }
    const PARI::CParameterRef cutting =
        usp->getControlLinkParameter(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH, -1, -1, -1);
    if (cutting.isNull()) {
        return Param::SEW_PATTERN_DARNING_LENGTH;
    }
    const PARI::CParameterRef copy(darning->clone());
    const auto layerValue = [&cutting](PARI::EParamLayer layer) -> const PARI::CVariant* {
        const PARI::CVariant* value = cutting->getValue(layer, true);
        return value != nullptr && value->isNumeric() ? value : nullptr;
    };
    if (const PARI::CVariant* temp = layerValue(PARI::kLayerTemp)) {
        copy->setFloat(temp->getFloat());
    }
    if (const PARI::CVariant* user = layerValue(PARI::kLayerUser)) {
        copy->setUserFloat(user->getFloat());
    }
    if (const PARI::CVariant* defaultValue = layerValue(PARI::kLayerDefault)) {
        copy->setDefault(new PARI::CVariant(defaultValue->getFloat()));
    }
    for (const PARI::EParamLayer layer : {PARI::kLayerTemp, PARI::kLayerUser, PARI::kLayerDefault}) {
        if (darning->hasLayer(layer)) {
            usp->setControlLinkValue(copy, nullptr, true, true, false, layer);
        }
    }
    return Param::SEW_PATTERN_DARNING_LENGTH;
}

void COutOpPatternCuttingSpaceLength::onCLChangeRange(std::int32_t paramId)
{
    refreshSnapshot(currentPatternIndex());
    COutOperation::onCLChangeRange(redirectToDarningLength(paramId));
}

void COutOpPatternCuttingSpaceLength::onCLChangeScope(std::int32_t paramId)
{
    COutOperation::onCLChangeScope(redirectToDarningLength(paramId));
}

void COutOpPatternCuttingSpaceLength::onCLChangeValue(std::int32_t paramId)
{
    COutOperation::onCLChangeValue(redirectToDarningLength(paramId));
}

void COutOpPatternCuttingSpaceLength::onCLEnterScope(std::int32_t paramId)
{
    COutOperation::onCLEnterScope(redirectToDarningLength(paramId));
}

}  // namespace SWC
