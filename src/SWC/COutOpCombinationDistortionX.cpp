/*
 * Reacts to the combination's sideways distortion, but only with a fabric feed X.
 */
#include "SWC/COutOpCombinationDistortionX.h"

#include "SWC/ISewingController.h"

#include "PARI/CVariant.h"

#include <cmath>

namespace SWC {

COutOpCombinationDistortionX::COutOpCombinationDistortionX(ISewingController* controller)
    : COutOpControlLinkStep(controller)
{
}

bool COutOpCombinationDistortionX::serves()
{
    return m_controller->hasFabricFeedX();
}

void COutOpCombinationDistortionX::step(std::int32_t paramId)
{
    if (const PARI::CParameterRef distortion = readControlLink(paramId); PARI::isParameterValueSet(distortion)) {
        // The size counts, not the direction: -0.5 updates both states, while 0.00005 skips them
        // and still leads to a new presser foot recommendation.
        if (std::abs(distortion->getValue()->getDouble()) > kNoDistortion) {
            m_controller->updatePatternHasSidewayMotion(false);
            m_controller->setTransformationActive(false);
        }
        updatePresserFootRecommendation();
    }
    // The refresh also runs when the link holds no value.
    updateStitchAndSnapshot(-1, paramId, 0, false);
}

}  // namespace SWC
