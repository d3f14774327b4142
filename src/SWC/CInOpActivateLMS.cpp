/*
 * Turns a change of an on/off parameter into a length-control mode and restarts sewing if the mode
 * differs. All checks come before the first write, so a false return has changed nothing.
 */
#include "SWC/CInOpActivateLMS.h"

#include "SWC/CSwcCombinationStarter.h"
#include "SWC/SwcLengthControl.h"

#include "PARI/CVariant.h"

namespace SWC {

CInOpActivateLMS::CInOpActivateLMS(ISewingController* controller) : CInOpLengthControl(controller)
{
}

bool CInOpActivateLMS::notifyChange(const PARI::CParameterRef& parameter)
{
    const PARI::CParameterRef mode = readLengthControlMode();
    if (processor() == nullptr || !PARI::isParameterValueSet(mode) || !PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const std::int32_t target = isOn(parameter) ? LengthControl::kLmsMeasuring : LengthControl::kLmsReplay;
    // Switching on in mode 5, or off in mode 1, stops here and so does not restart the pattern.
    if (mode->getValue()->getLong() == target) {
        return false;
    }
    writeCombination(parameter, true);
    setLengthControlMode(target);
    if (m_starter != nullptr) {
        m_starter->startAtLmsPattern();
    }
    return true;
}

}  // namespace SWC
