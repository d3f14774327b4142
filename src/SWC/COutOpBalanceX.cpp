/*
 * Brings the sideways-motion state up to date and then the stitch and snapshot of the current
 * pattern, provided the controller reports a fabric feed X.
 */
#include "SWC/COutOpBalanceX.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"

namespace SWC {

COutOpBalanceX::COutOpBalanceX(ISewingController* controller) : COutOpControlLinkStep(controller)
{
}

bool COutOpBalanceX::serves()
{
    return m_controller->hasFabricFeedX();
}

void COutOpBalanceX::step(std::int32_t paramId)
{
    m_controller->updatePatternHasSidewayMotion(false);
    updateStitchAndSnapshot(CSWCHelper::getCurrentPatternIndex(), paramId, 0, false);
}

}  // namespace SWC
