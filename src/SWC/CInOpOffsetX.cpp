/*
 * Puts the running-machine test in front of the generic handling of requests and increments.
 */
#include "SWC/CInOpOffsetX.h"

namespace SWC {

CInOpOffsetX::CInOpOffsetX(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpOffsetX::notifyChange(const PARI::CParameterRef& parameter)
{
    // Tested before the reset, so a refused request leaves the needle position correction as it
    // was.
    if (!isChangeAllowedWhileRunning()) {
        return false;
    }
    resetNeedlePositionCorrection();
    return CInOperation::notifyChange(parameter);
}

void CInOpOffsetX::onParameterChanged(const PARI::CParameterRef& parameter)
{
    if (isChangeAllowedWhileRunning()) {
        CInOperation::onParameterChanged(parameter);
    }
}

}  // namespace SWC
