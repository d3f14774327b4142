/*
 * Checks the baseline position on the value, enter and exit events of the state output it serves,
 * and runs the default afterwards.
 */
#include "SWC/COutOpBaselinePosition.h"

#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

#include <cmath>

namespace SWC {

COutOpBaselinePosition::COutOpBaselinePosition(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpBaselinePosition::checkBaseline()
{
    const PARI::CParameterRef baseline = readStateOutput(Param::SEW_BASELINE_POSITION);
    // A baseline without value leaves the remembered position alone, so a later return to the same
    // place invalidates nothing.
    if (!PARI::isParameterValueSet(baseline)) {
        return;
    }
    const double position = baseline->getValue()->getDouble();
    // The reference moves only together with an invalidation, so small drifts add up: from 0.0,
    // positions 0.0004 and 0.0008 pass unnoticed and 0.0012 triggers.
    if (std::abs(position - m_lastBaselinePosition) >= kBaselineResolution) {
        m_controller->activationSucceeded();
        m_lastBaselinePosition = position;
    }
}

void COutOpBaselinePosition::onSOChangeValue(std::int32_t paramId)
{
    checkBaseline();
    COutOperation::onSOChangeValue(paramId);
}

void COutOpBaselinePosition::onSOEnterScope(std::int32_t paramId)
{
    checkBaseline();
    COutOperation::onSOEnterScope(paramId);
}

void COutOpBaselinePosition::onSOExitScope(std::int32_t paramId)
{
    checkBaseline();
    COutOperation::onSOExitScope(paramId);
}

}  // namespace SWC
