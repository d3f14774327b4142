/*
 * Passes the tie-up strategy on to the controller as its securing-stitch mode before the base
 * publishes it. A strategy without a value is not passed on, so the earlier mode stays in force.
 */
#include "SWC/COutOpTieUpStrategy.h"

#include "SWC/ISewingController.h"

namespace SWC {

COutOpTieUpStrategy::COutOpTieUpStrategy(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpTieUpStrategy::followStrategy(std::int32_t paramId)
{
    if (const PARI::CParameterRef strategy = readStateOutput(paramId); PARI::isParameterValueSet(strategy)) {
        m_controller->setSecuringStitchMode(strategy);
    }
}

void COutOpTieUpStrategy::onSOChangeValue(std::int32_t paramId)
{
    followStrategy(paramId);
    COutOperation::onSOChangeValue(paramId);
}

void COutOpTieUpStrategy::onSOEnterScope(std::int32_t paramId)
{
    followStrategy(paramId);
    COutOperation::onSOEnterScope(paramId);
}

void COutOpTieUpStrategy::onSOExitScope(std::int32_t paramId)
{
    // A null reference clears the mode, which would otherwise outlive the strategy's scope.
    m_controller->setSecuringStitchMode(PARI::CParameterRef());
    COutOperation::onSOExitScope(paramId);
}

}  // namespace SWC
