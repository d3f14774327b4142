/*
 * Requests post-processing before publishing, and calls COutOperation's handlers directly, so
 * nothing COutOpResizeXY might do for these two events is run.
 */
#include "SWC/COutOpStitchDensity.h"

namespace SWC {

COutOpStitchDensity::COutOpStitchDensity(ISewingController* controller) : COutOpResizeXY(controller)
{
}

void COutOpStitchDensity::onCLChangeRange(std::int32_t paramId)
{
    requestPostProcessing();
    COutOperation::onCLChangeRange(paramId);
}

void COutOpStitchDensity::onCLChangeScope(std::int32_t paramId)
{
    requestPostProcessing();
    COutOperation::onCLChangeScope(paramId);
}

}  // namespace SWC
