#include "SWC/CInOpChangePatternOffset.h"

#include "SWC/ISewingController.h"

#include "PARI/CVariant.h"

namespace SWC {

CInOpChangePatternOffset::CInOpChangePatternOffset(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpChangePatternOffset::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter) || !m_controller->isCombinationMode()) {
        return false;
    }
    applyPatternOffset(parameter);
    return true;
}

void CInOpChangePatternOffset::applyPatternOffset(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return;
    }
    m_controller->changeParameter(parameter);
    writeCombination(PARI::CParameterRef(new PARI::CParameter(parameter->getId(),
                                                              new PARI::CVariant(parameter->getValue()->getLong()))),
                     true);
}

}  // namespace SWC
