#include "SWC/COutOpRestrictedRangeX.h"

namespace SWC {

COutOpRestrictedRangeX::COutOpRestrictedRangeX(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpRestrictedRangeX::onCLChangeRange(std::int32_t paramId)
{
    updateStitchAndSnapshot(-1, paramId, 0, false);
    COutOperation::onCLChangeRange(paramId);
}

void COutOpRestrictedRangeX::onCLChangeValue(std::int32_t paramId)
{
    updateStitchAndSnapshot(-1, paramId, 0, false);
    COutOperation::onCLChangeValue(paramId);
}

}  // namespace SWC
