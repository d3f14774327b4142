/*
 * Applies a new orientation angle to the controller's derived data and then publishes it. Each
 * control-link event first asks for a fabric feed in X and does nothing without one, not even the
 * base handling. Change and entry of the scope share a path that also looks at the pattern type.
 */
#include "SWC/COutOpOrientationAngle.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

namespace SWC {

COutOpOrientationAngle::COutOpOrientationAngle(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpOrientationAngle::applyAngle(std::int32_t paramId)
{
    m_controller->updatePatternHasSidewayMotion(false);
    m_controller->setTransformationActive(false);
    updatePresserFootRecommendation();
    // The combination's angle concerns all its patterns, so -1 stands in for the index; another
    // angle updates the current pattern alone.
    updateStitchAndSnapshot(
        paramId == Param::SEW_COMBINATION_ORIENTATION_ANGLE ? -1 : CSWCHelper::getCurrentPatternIndex(), paramId, 0,
        false);
    m_controller->requestMaxDifferenceCoordsRecalculation(0);
    m_controller->setTransformationActive(false);
    const PARI::CParameterRef angle = readControlLink(paramId);
    // The updates above have run by now even if the link is missing; just the angle and the thread
    // tension are left out.
    if (angle.isNull()) {
        return;
    }
    if (angle->getId() != paramId) {
        ::assertionFailed("COutOpOrientationAngle", 226);
    }
    // The worker reads the angle from the combination itself.
    m_controller->applyOrientationParameter();
    m_controller->publishThreadTension();
}

bool COutOpOrientationAngle::isPatternWithoutOrientation()
{
    const PARI::CParameterRef type = readStateOutput(Param::SEW_PATTERN_TYPE);
    return PARI::isParameterValueSet(type) && type->getValue()->getLong() == kPatternTypeWithoutOrientation;
}

// `entered` selects entry or plain publication, but a pattern type without orientation overrides
// both.
void COutOpOrientationAngle::applyAngleInScope(std::int32_t paramId, bool entered)
{
    if (!m_controller->hasFabricFeedX()) {
        return;
    }
    applyAngle(paramId);
    // For such a pattern the angle is handled as having left its scope, although the event was an
    // entry or a change.
    if (isPatternWithoutOrientation()) {
        exitControlLinkScope(paramId);
    } else if (entered) {
        enterControlLinkScope(paramId);
    } else {
        publishControlLink(paramId);
    }
}

void COutOpOrientationAngle::onCLChangeScope(std::int32_t paramId)
{
    applyAngleInScope(paramId, false);
}

void COutOpOrientationAngle::onCLChangeValue(std::int32_t paramId)
{
    if (m_controller->hasFabricFeedX()) {
        applyAngle(paramId);
        publishControlLink(paramId);
    }
}

void COutOpOrientationAngle::onCLEnterScope(std::int32_t paramId)
{
    applyAngleInScope(paramId, true);
}

void COutOpOrientationAngle::onCLExitScope(std::int32_t paramId)
{
    if (m_controller->hasFabricFeedX()) {
        // The derived data is updated on exit too, so that it does not keep the state of the angle
        // that leaves. The pattern type is not asked for, as either answer would end in the exit.
        applyAngle(paramId);
        exitControlLinkScope(paramId);
    }
}

}  // namespace SWC
