/*
 * Sets the needle-bar clutch for the current action from the skip count, then refreshes the stitch
 * and its snapshot. Every handler first checks that the machine has a clutch; all but the range
 * handler go through applyCount before the base publishes. Only the change handlers ask for
 * post-processing, while entering or leaving the scope does not.
 */
#include "SWC/COutOpSkipStitches.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CStitchManager.h"
#include "SWC/ISewingController.h"

#include "PARI/CVariant.h"

namespace SWC {

// The controller is dereferenced here, so it must not be null; the stitch manager it answers may
// be.
COutOpSkipStitches::COutOpSkipStitches(ISewingController* controller)
    : COutOperation(controller), m_stitchManager(controller->getStitchManager())
{
}

bool COutOpSkipStitches::isStitchSkipped(std::int32_t count)
{
    // A count below 1 skips nothing; a pattern file may hold a negative one.
    if (count < 1) {
        return false;
    }
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    CSWCHelper::getElementCounts(patterns, segments, actions);
    const std::int32_t action = CSWCHelper::getCurrentActionIndex();
    // With a count of 2 and 7 actions, 0, 3 and 6 are sewn and 1, 2, 4 and 5 skipped; with only 2
    // actions none is skipped. Testing count < actions first also keeps count + 1 from
    // overflowing.
    return count < actions && action % (count + 1) != 0;
}

void COutOpSkipStitches::requestPostProcessing()
{
    if (m_stitchManager != nullptr) {
        m_stitchManager->requestPostProcessing(false);
    }
}

void COutOpSkipStitches::applyCount(std::int32_t paramId, bool postProcess)
{
    const PARI::CParameterRef count = readControlLink(paramId);
    if (!PARI::isParameterValueSet(count)) {
        return;
    }
    const std::int32_t n = count->getValue()->getLong();
    m_controller->setTransformationActive(n > 0);
    // The clutch state is set before the stitch update below is requested. A count of 0 or less
    // switches the transformation off and sets the clutch to not skipping.
    m_controller->setNeedleBarClutchState(isStitchSkipped(n));
    updateStitchAndSnapshot(CSWCHelper::getCurrentPatternIndex(), paramId, 0, false);
    if (postProcess) {
        requestPostProcessing();
    }
}

void COutOpSkipStitches::onCLChangeRange(std::int32_t paramId)
{
    if (m_controller->hasNeedleBarClutch()) {
        COutOperation::onCLChangeRange(paramId);
        requestPostProcessing();
    }
}

void COutOpSkipStitches::onCLChangeScope(std::int32_t paramId)
{
    if (m_controller->hasNeedleBarClutch()) {
        applyCount(paramId, true);
        COutOperation::onCLChangeScope(paramId);
    }
}

void COutOpSkipStitches::onCLChangeValue(std::int32_t paramId)
{
    if (m_controller->hasNeedleBarClutch()) {
        applyCount(paramId, true);
        COutOperation::onCLChangeValue(paramId);
    }
}

void COutOpSkipStitches::onCLEnterScope(std::int32_t paramId)
{
    if (m_controller->hasNeedleBarClutch()) {
        applyCount(paramId, false);
        COutOperation::onCLEnterScope(paramId);
    }
}

void COutOpSkipStitches::onCLExitScope(std::int32_t paramId)
{
    if (m_controller->hasNeedleBarClutch()) {
        applyCount(paramId, false);
        COutOperation::onCLExitScope(paramId);
    }
}

}  // namespace SWC
