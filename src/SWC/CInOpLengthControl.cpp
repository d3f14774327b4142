/*
 * Gives the derived in-operations shared access to the length-control mode and to the starter.
 */
#include "SWC/CInOpLengthControl.h"

#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

namespace SWC {

// The starter is fetched once, here, and can be null, so derived classes test it before use.
CInOpLengthControl::CInOpLengthControl(ISewingController* controller)
    : CInOperation(controller), m_starter(controller != nullptr ? controller->getCombinationStarter() : nullptr)
{
}

PARI::CParameterRef CInOpLengthControl::readLengthControlMode()
{
    return readControlLink(Param::SEW_LENGTH_CONTROL_MODE);
}

void CInOpLengthControl::setLengthControlMode(std::int32_t mode)
{
    // The qualified call bypasses the derived class's override, which would otherwise be entered
    // again with the mode as its request.
    CInOperation::notifyChange(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_LENGTH_CONTROL_MODE), new PARI::CVariant(mode))));
}

void CInOpLengthControl::publishLengthControlModeUnset()
{
    m_controller->queueParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_LENGTH_CONTROL_MODE))));
}

PARI::CParameterRef CInOpLengthControl::withValue(const PARI::CParameterRef& request, bool on)
{
    // Cloned so that the caller's request keeps its value.
    PARI::CParameterRef copy(request->clone());
    copy->setBool(on);
    return copy;
}

bool CInOpLengthControl::isOn(const PARI::CParameterRef& request)
{
    // The request must have a value; callers check that first.
    return request->getValue()->getBool();
}

}  // namespace SWC
