/*
 * Keeps a pattern's offset and the balances belonging to it consistent, both in the processor and
 * in what is published. The events sort the id into offset or balance, and a balance passes only
 * while an offset is active. The test for that also clears the balances, so calling it changes
 * state.
 */
#include "SWC/COutOpChangePatternOffset.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"

namespace SWC {

namespace {

using namespace Param;

bool isBalance(std::int32_t paramId)
{
    return paramId == SEW_CHANGE_PATTERN_OFFSET_BALANCE_X || paramId == SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y;
}

bool isOffset(std::int32_t paramId)
{
    return paramId == SEW_CHANGE_PATTERN_OFFSET_X || paramId == SEW_CHANGE_PATTERN_OFFSET_Y;
}

bool holdsNonZero(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter) && parameter->getValue()->getLong() != 0;
}

}  // namespace

COutOpChangePatternOffset::COutOpChangePatternOffset(ISewingController* controller) : COutOperation(controller)
{
}

bool COutOpChangePatternOffset::isOffsetActive()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return false;
    }
    // One offset other than 0 is enough for both axes: with X at 0 and Y at 3 the offset is active
    // and neither balance is cleared.
    if (holdsNonZero(readControlLink(SEW_CHANGE_PATTERN_OFFSET_X)) ||
        holdsNonZero(readControlLink(SEW_CHANGE_PATTERN_OFFSET_Y))) {
        return true;
    }
    // Both balances go back to 0 together, whichever id caused the test, and then leave their
    // scope so that no stale balance stays published.
    for (std::int32_t balance : {SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        usp->setControlLinkValue(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(balance), new PARI::CVariant(0))),
            nullptr, false, false, false, PARI::kLayerTemp);
        exitControlLinkScope(balance);
    }
    return false;
}

void COutOpChangePatternOffset::handleChange(std::int32_t paramId)
{
    // An offset is published whether active or not; the test is called here only for its clearing
    // of the balances, and its result is dropped.
    if (isOffset(paramId)) {
        isOffsetActive();
    } else if (!isBalance(paramId) || !isOffsetActive()) {
        // Reached for foreign ids and for a balance without active offset. The latter was already
        // reset and taken out of scope by the test, so publishing it would undo that.
        return;
    }
    refreshSnapshot(CSWCHelper::getCurrentPatternIndex());
    publishControlLink(paramId);
}

void COutOpChangePatternOffset::onCLChangeScope(std::int32_t paramId)
{
    handleChange(paramId);
}

void COutOpChangePatternOffset::onCLChangeValue(std::int32_t paramId)
{
    handleChange(paramId);
}

void COutOpChangePatternOffset::onCLEnterScope(std::int32_t paramId)
{
    if (isOffset(paramId) || (isBalance(paramId) && isOffsetActive())) {
        enterControlLinkScope(paramId);
    }
    // The snapshot is refreshed even if a balance was refused its scope above.
    refreshSnapshot(CSWCHelper::getCurrentPatternIndex());
}

void COutOpChangePatternOffset::onCLExitScope(std::int32_t paramId)
{
    exitControlLinkScope(paramId);
    // An offset that leaves takes the balance of its own axis along; the other axis keeps its
    // balance.
    if (paramId == SEW_CHANGE_PATTERN_OFFSET_X) {
        exitControlLinkScope(SEW_CHANGE_PATTERN_OFFSET_BALANCE_X);
    } else if (paramId == SEW_CHANGE_PATTERN_OFFSET_Y) {
        exitControlLinkScope(SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y);
    }
}

}  // namespace SWC
