/*
 * Mirrors the control link's value into a switch on the controller before the base handler runs,
 * on entry as on a later change. The exit sets the switch to false without reading the link.
 */
#include "SWC/COutOpInsertZRGSecuringStitches.h"

#include "SWC/ISewingController.h"

#include "PARI/CVariant.h"

namespace SWC {

COutOpInsertZRGSecuringStitches::COutOpInsertZRGSecuringStitches(ISewingController* controller)
    : COutOperation(controller)
{
}

void COutOpInsertZRGSecuringStitches::followValue(std::int32_t paramId)
{
    // A link without value leaves the switch at its last state, which is not the same as a value
    // of false.
    if (const PARI::CParameterRef insert = readControlLink(paramId); PARI::isParameterValueSet(insert)) {
        m_controller->setZRGInsertSecuringStitchesIsActive(insert->getValue()->getBool());
    }
}

void COutOpInsertZRGSecuringStitches::onCLChangeValue(std::int32_t paramId)
{
    followValue(paramId);
    COutOperation::onCLChangeValue(paramId);
}

void COutOpInsertZRGSecuringStitches::onCLEnterScope(std::int32_t paramId)
{
    followValue(paramId);
    COutOperation::onCLEnterScope(paramId);
}

void COutOpInsertZRGSecuringStitches::onCLExitScope(std::int32_t paramId)
{
    m_controller->setZRGInsertSecuringStitchesIsActive(false);
    COutOperation::onCLExitScope(paramId);
}

}  // namespace SWC
