#include "SWC/CInOpChangePatternOffset.h"

#include "SWC/ISewingController.h"

#include "PARI/CParamInfo.h"
#include "PARI/CVariant.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"

#include <string>

namespace SWC {

namespace {

// Offsets and balances are numbers; a request of another type (it may come
// from a host or a script) is refused before it is read as one.
bool isOffsetValue(const PARI::CParameterRef& parameter)
{
    if (parameter->getValue()->isScalar()) {
        return true;
    }
    static TCSI::COutsideDoor door(TCSI::Channel::SWC, "Pattern offset");
    door.refuse(std::string(PARI::CParamInfo::getName(parameter->getId())) + " needs a number");
    return false;
}

}  // namespace

CInOpChangePatternOffset::CInOpChangePatternOffset(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpChangePatternOffset::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter) || !m_controller->isCombinationMode() || !isOffsetValue(parameter)) {
        return false;
    }
    applyPatternOffset(parameter);
    return true;
}

void CInOpChangePatternOffset::applyPatternOffset(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        return;
    }
    m_controller->changeParameter(parameter);
    writeCombination(PARI::CParameterRef(new PARI::CParameter(parameter->getId(),
                                                              new PARI::CVariant(parameter->getValue()->getLong()))),
                     true);
}

}  // namespace SWC
