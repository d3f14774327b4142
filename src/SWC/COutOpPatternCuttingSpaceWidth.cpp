#include "SWC/COutOpPatternCuttingSpaceWidth.h"

#include "SWC/ISewingController.h"

#include "TCSI/Assert.h"

namespace SWC {

COutOpPatternCuttingSpaceWidth::COutOpPatternCuttingSpaceWidth(ISewingController* controller)
    : COutOperation(controller)
{
}

void COutOpPatternCuttingSpaceWidth::publishSnapped(std::int32_t paramId)
{
    const PARI::CParameterRef link = readControlLink(paramId);
    if (link.isNull()) {
        setCurrent(PARI::CParameterRef());
    } else {
        if (link->getId() != paramId) {
            ::assertionFailed("COutOpPatternCuttingSpaceWidth", 83);
        }
        PARI::CParameterRef snapped(link->clone());
        fitToResolution(snapped);
        setCurrent(snapped);
    }
    updateStitchAndSnapshot(currentPatternIndex(), paramId, 0, false);
    publishCurrent();
}

void COutOpPatternCuttingSpaceWidth::onCLChangeRange(std::int32_t paramId)
{
    publishSnapped(paramId);
}

void COutOpPatternCuttingSpaceWidth::onCLChangeValue(std::int32_t paramId)
{
    publishSnapped(paramId);
}

void COutOpPatternCuttingSpaceWidth::onCLEnterScope(std::int32_t paramId)
{
    publishSnapped(paramId);
    m_controller->activateVirtualFunction(paramId, true);
}

}  // namespace SWC
