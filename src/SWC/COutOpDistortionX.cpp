/*
 * Reacts to a pattern's sideways distortion, but only with a fabric feed X.
 */
#include "SWC/COutOpDistortionX.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"

namespace SWC {

COutOpDistortionX::COutOpDistortionX(ISewingController* controller) : COutOpControlLinkStep(controller)
{
}

bool COutOpDistortionX::serves()
{
    return m_controller->hasFabricFeedX();
}

void COutOpDistortionX::step(std::int32_t paramId)
{
    // Only the presence of a value is tested, not its size, so a distortion of 0 also updates the
    // states and the recommendation.
    if (PARI::isParameterValueSet(readControlLink(paramId))) {
        m_controller->updatePatternHasSidewayMotion(false);
        m_controller->setTransformationActive(false);
        updatePresserFootRecommendation();
    }
    updateStitchAndSnapshot(CSWCHelper::getCurrentPatternIndex(), paramId, 0, false);
}

}  // namespace SWC
