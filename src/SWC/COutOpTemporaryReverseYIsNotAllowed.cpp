/*
 * Switches the virtual functions of the temporary reverse key on or off as the state output that
 * forbids it comes, changes and goes. Each handler settles the key first and then lets the base
 * publish the state output.
 */
#include "SWC/COutOpTemporaryReverseYIsNotAllowed.h"

#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

namespace SWC {

COutOpTemporaryReverseYIsNotAllowed::COutOpTemporaryReverseYIsNotAllowed(ISewingController* controller)
    : COutOperation(controller)
{
}

void COutOpTemporaryReverseYIsNotAllowed::followNotAllowed(std::int32_t paramId)
{
    if (const PARI::CParameterRef notAllowed = readStateOutput(paramId); PARI::isParameterValueSet(notAllowed)) {
        // The flag is inverted: a value of true deactivates the functions. Without a value they
        // stay as they are.
        m_controller->activateVirtualFunction(Param::SEW_TEMPORARY_REVERSE_Y, !notAllowed->getValue()->getBool());
    }
}

void COutOpTemporaryReverseYIsNotAllowed::onSOChangeValue(std::int32_t paramId)
{
    followNotAllowed(paramId);
    COutOperation::onSOChangeValue(paramId);
}

void COutOpTemporaryReverseYIsNotAllowed::onSOEnterScope(std::int32_t paramId)
{
    followNotAllowed(paramId);
    COutOperation::onSOEnterScope(paramId);
}

void COutOpTemporaryReverseYIsNotAllowed::onSOExitScope(std::int32_t paramId)
{
    // Once the ban is gone, the permanent reverse flag decides; if it has no value, the last
    // activation stands.
    if (const PARI::CParameterRef reverse = readControlLink(Param::SEW_PERMANENT_REVERSE_Y);
        PARI::isParameterValueSet(reverse)) {
        m_controller->activateVirtualFunction(Param::SEW_TEMPORARY_REVERSE_Y, reverse->getValue()->getBool());
    }
    COutOperation::onSOExitScope(paramId);
}

}  // namespace SWC
