/*
 * Refreshes the stitch and the whole combination's snapshot on the link's scope and value events,
 * without any condition.
 */
#include "SWC/COutOpCombinationDistortionY.h"

namespace SWC {

COutOpCombinationDistortionY::COutOpCombinationDistortionY(ISewingController* controller)
    : COutOpControlLinkStep(controller)
{
}

void COutOpCombinationDistortionY::step(std::int32_t paramId)
{
    updateStitchAndSnapshot(-1, paramId, 0, false);
}

}  // namespace SWC
