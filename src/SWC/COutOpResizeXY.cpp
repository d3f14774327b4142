#include "SWC/COutOpResizeXY.h"

#include "SWC/CStitchManager.h"
#include "SWC/ISewingController.h"

namespace SWC {

COutOpResizeXY::COutOpResizeXY(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpResizeXY::requestPostProcessing()
{
    if (CStitchManager* stitchManager = m_controller->getStitchManager(); stitchManager != nullptr) {
        stitchManager->requestPostProcessing(false);
    }
}

void COutOpResizeXY::onCLChangeValue(std::int32_t paramId)
{
    requestPostProcessing();
    COutOperation::onCLChangeValue(paramId);
}

}  // namespace SWC
