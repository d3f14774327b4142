/*
 * Writes the request first, then derives the length-control mode from its value, and last lets the
 * starter move sewing, if there is one.
 */
#include "SWC/CInOpActivateMmCounter.h"

#include "SWC/CSwcCombinationStarter.h"
#include "SWC/SwcLengthControl.h"

#include "PARI/CVariant.h"

namespace SWC {

CInOpActivateMmCounter::CInOpActivateMmCounter(ISewingController* controller) : CInOpLengthControl(controller)
{
}

bool CInOpActivateMmCounter::notifyChange(const PARI::CParameterRef& parameter)
{
    const PARI::CParameterRef mode = readLengthControlMode();
    // The mode's value is not used, only whether the current element has one.
    if (processor() == nullptr || !PARI::isParameterValueSet(mode) || !PARI::isParameterValueSet(parameter)) {
        return false;
    }
    writeCombination(parameter, true);
    setLengthControlMode(isOn(parameter) ? LengthControl::kMmCounterCounting : LengthControl::kMmCounterReplay);
    if (m_starter != nullptr) {
        m_starter->startAtMmCounterPattern();
    }
    return true;
}

}  // namespace SWC
