/*
 * Switches manual length control on or off. Switching on starts the manual pattern and then sets
 * the mode; switching off leaves the change to the base operation and lets the starter apply the
 * mode. Both ways report success to the controller, even without a starter.
 */
#include "SWC/CInOpActivateManual.h"

#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcLengthControl.h"

#include "PARI/CVariant.h"

namespace SWC {

CInOpActivateManual::CInOpActivateManual(ISewingController* controller) : CInOpLengthControl(controller)
{
}

bool CInOpActivateManual::notifyChange(const PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || readLengthControlMode().isNull() || !PARI::isParameterValueSet(parameter)) {
        return false;
    }
    if (isOn(parameter)) {
        if (m_starter != nullptr) {
            // Asked for before kManual is set below, while the earlier mode is still in force.
            m_starter->readLengthControlMode();
            m_starter->startAtManualPattern();
        }
        m_controller->activationSucceeded();
        setLengthControlMode(LengthControl::kManual);
        return true;
    }
    // The qualified name calls the base version directly; an unqualified call would enter this
    // override again.
    CInOperation::notifyChange(parameter);
    if (m_starter != nullptr) {
        m_starter->applyLengthControlMode();
    }
    m_controller->activationSucceeded();
    return true;
}

}  // namespace SWC
