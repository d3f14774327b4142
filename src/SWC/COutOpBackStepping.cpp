/*
 * Turns the scope and value events of the back-stepping link into calls on the sewing processor,
 * each followed by the base class's default for the same event. Changes and the exit go through
 * one helper that also has the current stitch recomputed; entering the scope leaves the stitch
 * alone.
 */
#include "SWC/COutOpBackStepping.h"

#include "SWC/CSwcConfiguration.h"
#include "SWC/ISewingController.h"

#include "USPI/IUniversalSewingProcessor.h"

namespace SWC {

COutOpBackStepping::COutOpBackStepping(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpBackStepping::applyBackStepping(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    // Without a processor only this helper ends early; the caller still runs its default.
    if (usp == nullptr) {
        return;
    }
    // The processor takes over the flag first, so that the stitch is recomputed under the new
    // setting. Without a configuration the recomputation is not requested as immediate.
    usp->setBackSteppingFromParameter(paramId);
    const CSwcConfiguration* configuration = m_controller->getConfiguration();
    m_controller->updateCurrentStitch(paramId,
                                      configuration != nullptr && configuration->getHandleBacksteppingImmediately());
}

void COutOpBackStepping::onCLChangeScope(std::int32_t paramId)
{
    applyBackStepping(paramId);
    COutOperation::onCLChangeScope(paramId);
}

void COutOpBackStepping::onCLChangeValue(std::int32_t paramId)
{
    applyBackStepping(paramId);
    COutOperation::onCLChangeValue(paramId);
}

void COutOpBackStepping::onCLEnterScope(std::int32_t paramId)
{
    if (USPI::IUniversalSewingProcessor* usp = processor(); usp != nullptr) {
        usp->setBackSteppingFromParameter(paramId);
    }
    COutOperation::onCLEnterScope(paramId);
}

void COutOpBackStepping::onCLExitScope(std::int32_t paramId)
{
    applyBackStepping(paramId);
    COutOperation::onCLExitScope(paramId);
}

}  // namespace SWC
