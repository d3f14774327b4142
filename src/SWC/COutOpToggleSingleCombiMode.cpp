/*
 * Switches combination mode to match the flag, and publishes the flag only afterwards. Only a
 * change of value does this; entering or leaving the scope takes the base's default path and
 * leaves the mode alone.
 */
#include "SWC/COutOpToggleSingleCombiMode.h"

#include "SWC/ISewingController.h"

#include "PARI/CVariant.h"

namespace SWC {

COutOpToggleSingleCombiMode::COutOpToggleSingleCombiMode(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpToggleSingleCombiMode::onCLChangeValue(std::int32_t paramId)
{
    const PARI::CParameterRef combination = readControlLink(paramId, "COutOpToggleSingleCombiMode", 85);
    if (PARI::isParameterValueSet(combination)) {
        if (combination->getValue()->getBool()) {
            m_controller->enterCombinationMode();
        } else {
            m_controller->leaveCombinationMode();
        }
    }
    COutOperation::onCLChangeValue(paramId);
}

}  // namespace SWC
