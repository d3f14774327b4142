/*
 * Writes each accepted elongation request and copies a changed factor to the size factor, if the
 * current element has one.
 */
#include "SWC/CInOpElongation.h"

#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

namespace SWC {

CInOpElongation::CInOpElongation(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpElongation::notifyChange(const PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || m_controller->isMachineRunning()) {
        return false;
    }
    // Written before the value is tested, so a request without value is still passed on and only
    // the mirroring is skipped.
    const bool written = writeCombination(parameter, false);
    if (parameter.isNull() || parameter->getId() != Param::SEW_ELONGATION_FACTOR ||
        !PARI::isParameterValueSet(parameter)) {
        return written;
    }
    const auto factor = static_cast<float>(parameter->getValue()->getLong());
    const PARI::CParameterRef sizeFactor = readControlLink(Param::SEW_ELONGATION_SIZE_FACTOR);
    if (PARI::isParameterValueSet(sizeFactor)) {
        writeCombination(copyWithValue(sizeFactor, factor), false);
    }
    // The result of the mirrored write is not reported.
    return written;
}

}  // namespace SWC
