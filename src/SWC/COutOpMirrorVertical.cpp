/*
 * Has the stitches processed again before the base handler publishes the new mirroring. Both
 * helpers are fetched at construction from a controller that must not be null.
 */
#include "SWC/COutOpMirrorVertical.h"

#include "SWC/CStitchManager.h"
#include "SWC/ISewingController.h"

#include "TCSI/Assert.h"

namespace SWC {

COutOpMirrorVertical::COutOpMirrorVertical(ISewingController* controller)
    : COutOperation(controller),
      m_stitchManager(controller->getStitchManager()),
      m_starter(controller->getCombinationStarter())
{
    if (m_stitchManager == nullptr) {
        ::assertionFailed("COutOpMirrorVertical", 96);
    }
    if (m_starter == nullptr) {
        ::assertionFailed("COutOpMirrorVertical", 103);
    }
}

void COutOpMirrorVertical::onCLChangeValue(std::int32_t paramId)
{
    // Without a stitch manager the value is still published, just without the processing.
    if (m_stitchManager != nullptr) {
        m_stitchManager->requestPostProcessing(false);
    }
    COutOperation::onCLChangeValue(paramId);
}

}  // namespace SWC
