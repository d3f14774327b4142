/*
 * Writes either mirror request and, for the combination's mirror only, restarts sewing and selects
 * the combination again.
 */
#include "SWC/CInOpMirrorHorizontal.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

namespace SWC {

CInOpMirrorHorizontal::CInOpMirrorHorizontal(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpMirrorHorizontal::notifyChange(const PARI::CParameterRef& parameter)
{
    // Happens for both mirrors, before the new value is written.
    resetNeedlePositionCorrection();
    const bool written = CInOperation::notifyChange(parameter);
    if (parameter.isNull() || parameter->getId() != Param::SEW_COMBINATION_MIRROR_HORIZONTAL) {
        return written;
    }
    USPI::IUniversalSewingProcessor* usp = processor();
    // The restart comes first so that the reselection finds the new position; without a starter
    // the combination is still reselected.
    if (CSwcCombinationStarter* starter = m_controller->getCombinationStarter(); starter != nullptr) {
        starter->restartAt(CSWCHelper::getCurrentPatternIndex(), -1, -1, 0);
    }
    if (usp != nullptr) {
        usp->reactivateCombination();
    }
    return written;
}

}  // namespace SWC
