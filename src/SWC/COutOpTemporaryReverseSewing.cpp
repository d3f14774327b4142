/*
 * Requests a new current stitch and snapshot on each step, provided there is a processor.
 */
#include "SWC/COutOpTemporaryReverseSewing.h"

#include "SWC/CSwcConfiguration.h"
#include "SWC/ISewingController.h"

namespace SWC {

COutOpTemporaryReverseSewing::COutOpTemporaryReverseSewing(ISewingController* controller)
    : COutOpControlLinkStep(controller)
{
}

void COutOpTemporaryReverseSewing::step(std::int32_t paramId)
{
    if (processor() == nullptr) {
        return;
    }
    const CSwcConfiguration* configuration = m_controller->getConfiguration();
    // The -1 selects the whole combination rather than one pattern; without a configuration the
    // update is not immediate.
    updateStitchAndSnapshot(-1, paramId, 0,
                            configuration != nullptr && configuration->getHandleReverseSewingImmediately());
}

}  // namespace SWC
