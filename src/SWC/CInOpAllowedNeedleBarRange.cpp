/*
 * Funnels broadcasts and refreshes into applyRanges, which works in a fixed order: the
 * controller's restricted range, the processor's check, then stitch and snapshot. The parameter
 * contributes only its id there. Only a broadcast also reports a successful activation to the
 * controller.
 */
#include "SWC/CInOpAllowedNeedleBarRange.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"

namespace SWC {

CInOpAllowedNeedleBarRange::CInOpAllowedNeedleBarRange(ISewingController* controller) : CInOperation(controller)
{
}

void CInOpAllowedNeedleBarRange::applyRanges(std::int32_t paramId)
{
    m_controller->updateRestrictedRangeX(false);
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp != nullptr) {
        usp->checkSewableRange();
    }
    updateStitchAndSnapshot(CSWCHelper::getCurrentPatternIndex(), paramId, 0, true);
}

bool CInOpAllowedNeedleBarRange::notifyChange(const PARI::CParameterRef& parameter)
{
    // A null broadcast still applies the ranges, under the default id.
    applyRanges(parameter.isNull() ? Param::VXK_ALLOWED_NEEDLE_BAR_RANGE : parameter->getId());
    m_controller->activationSucceeded();
    return true;
}

void CInOpAllowedNeedleBarRange::refresh()
{
    const PARI::CParameterRef current = PARI::getParameter(Param::VXK_ALLOWED_NEEDLE_BAR_RANGE);
    applyRanges(current.isNull() ? Param::VXK_ALLOWED_NEEDLE_BAR_RANGE : current->getId());
}

void CInOpAllowedNeedleBarRange::resynchronize()
{
    refresh();
}

void CInOpAllowedNeedleBarRange::applyNeedleBarRange(const PARI::CParameterRef& parameter)
{
    // Goes straight to the controller, past applyRanges, so no stitch or snapshot update is
    // requested here.
    m_controller->applyAllowedNeedleBarRange(parameter, false);
}

bool CInOpAllowedNeedleBarRange::notifyMachineStarted()
{
    // Nothing is changed on a start, hence false.
    return false;
}

bool CInOpAllowedNeedleBarRange::notifyMachineStopped()
{
    return false;
}

}  // namespace SWC
