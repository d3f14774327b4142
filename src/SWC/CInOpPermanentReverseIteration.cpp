/*
 * Translates a request for one parameter into a write of another: the value is reduced to a flag,
 * wrapped in a new parameter and handed to the base class, whose result the caller gets.
 */
#include "SWC/CInOpPermanentReverseIteration.h"

#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

namespace SWC {

CInOpPermanentReverseIteration::CInOpPermanentReverseIteration(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpPermanentReverseIteration::notifyChange(const PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || !PARI::isParameterValueSet(parameter)) {
        return false;
    }
    return CInOperation::notifyChange(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_PERMANENT_REVERSE_Y),
                                                 new PARI::CVariant(parameter->getValue()->getBool()))));
}

}  // namespace SWC
