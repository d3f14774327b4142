/*
 * Switches the function chains by the value of the control link before the base handler publishes
 * it. The pattern check guards change and entry of the scope, while value changes and the exit
 * pass without it.
 */
#include "SWC/COutOpInsertSecuringStitchesInSingleMode.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"

#include "PARI/CVariant.h"

namespace SWC {

COutOpInsertSecuringStitchesInSingleMode::COutOpInsertSecuringStitchesInSingleMode(ISewingController* controller)
    : COutOperation(controller)
{
}

bool COutOpInsertSecuringStitchesInSingleMode::isHeldByCurrentPattern(std::int32_t paramId)
{
    // A parameter that is there but has no value still counts as held, since the reference alone
    // is tested.
    return !CSWCHelper::getElementParameter(CSWCHelper::getCurrentPatternIndex(), -1, -1, paramId).isNull();
}

void COutOpInsertSecuringStitchesInSingleMode::onCLChangeScope(std::int32_t paramId)
{
    if (isHeldByCurrentPattern(paramId)) {
        COutOperation::onCLChangeScope(paramId);
    }
}

void COutOpInsertSecuringStitchesInSingleMode::onCLChangeValue(std::int32_t paramId)
{
    // A link without value leaves the chains as they are, yet the change is still published below.
    if (const PARI::CParameterRef insert = readControlLink(paramId); PARI::isParameterValueSet(insert)) {
        if (insert->getValue()->getBool()) {
            m_controller->cancelFunctionChains();
        } else {
            m_controller->attachFunctionChainSecuring();
        }
    }
    COutOperation::onCLChangeValue(paramId);
}

void COutOpInsertSecuringStitchesInSingleMode::onCLEnterScope(std::int32_t paramId)
{
    if (isHeldByCurrentPattern(paramId)) {
        COutOperation::onCLEnterScope(paramId);
    }
}

void COutOpInsertSecuringStitchesInSingleMode::onCLExitScope(std::int32_t paramId)
{
    // Runs even if the entry was not published, so that chains cancelled by an earlier true do not
    // stay cancelled past the scope.
    m_controller->attachFunctionChainSecuring();
    COutOperation::onCLExitScope(paramId);
}

}  // namespace SWC
