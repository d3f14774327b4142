/*
 * Turns an increment of the width into one combination write: the increment is snapped, added to
 * the width read from the combination, and the sum is written unforced. A change request is only
 * answered as handled.
 */
#include "SWC/CInOpPatternCuttingSpaceWidth.h"

#include "SWC/CSWCHelper.h"
#include "SWC/SwcParamIds.h"

#include "TCSI/Assert.h"

namespace SWC {

CInOpPatternCuttingSpaceWidth::CInOpPatternCuttingSpaceWidth(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpPatternCuttingSpaceWidth::notifyChange(const PARI::CParameterRef& /*parameter*/)
{
    return true;
}

void CInOpPatternCuttingSpaceWidth::onParameterChanged(const PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || parameter.isNull() || !isChangeAllowedWhileRunning()) {
        return;
    }
    const PARI::CParameterRef width = readControlLink(Param::SEW_PATTERN_CUTTING_SPACE_WIDTH);
    if (width.isNull()) {
        return;
    }
    if (width->getId() != parameter->getId()) {
        ::assertionFailed("CInOpPatternCuttingSpaceWidth", 77);
        return;
    }
    // Fitted on a clone, so the caller's parameter keeps the increment it came with.
    PARI::CParameterRef increment(parameter->clone());
    fitToResolution(increment);
    PARI::CParameterRef sum;
    CSWCHelper::addParameterValues(sum, width, increment, false);
    writeCombination(sum, false);
}

}  // namespace SWC
