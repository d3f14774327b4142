/*
 * Refreshes the current stitch and the snapshot before the base publishes the parameter, for the
 * six events overridden here. The remaining events, such as a change of scope or a state output
 * entering or leaving its scope, go straight to the base's defaults.
 */
#include "SWC/COutOpUpdateSnapShot.h"

namespace SWC {

COutOpUpdateSnapShot::COutOpUpdateSnapShot(ISewingController* controller, bool wholeCombination)
    : COutOperation(controller), m_wholeCombination(wholeCombination)
{
}

void COutOpUpdateSnapShot::updateSnapshot(std::int32_t paramId)
{
    // The pattern index is looked up at each event, so the refresh follows the current pattern; -1
    // stands for the whole combination.
    updateStitchAndSnapshot(m_wholeCombination ? -1 : currentPatternIndex(), paramId, 0, false);
}

void COutOpUpdateSnapShot::onCLChangeRange(std::int32_t paramId)
{
    updateSnapshot(paramId);
    COutOperation::onCLChangeRange(paramId);
}

void COutOpUpdateSnapShot::onCLChangeValue(std::int32_t paramId)
{
    updateSnapshot(paramId);
    COutOperation::onCLChangeValue(paramId);
}

void COutOpUpdateSnapShot::onCLEnterScope(std::int32_t paramId)
{
    updateSnapshot(paramId);
    COutOperation::onCLEnterScope(paramId);
}

void COutOpUpdateSnapShot::onCLExitScope(std::int32_t paramId)
{
    updateSnapshot(paramId);
    COutOperation::onCLExitScope(paramId);
}

void COutOpUpdateSnapShot::onSOChangeRange(std::int32_t paramId)
{
    updateSnapshot(paramId);
    COutOperation::onSOChangeRange(paramId);
}

void COutOpUpdateSnapShot::onSOChangeValue(std::int32_t paramId)
{
    updateSnapshot(paramId);
    COutOperation::onSOChangeValue(paramId);
}

}  // namespace SWC
