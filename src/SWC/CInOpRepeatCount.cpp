/*
 * Leaves change requests to the inherited write; the increment path asserts and changes nothing in
 * the combination.
 */
#include "SWC/CInOpRepeatCount.h"

#include "TCSI/Assert.h"

namespace SWC {

CInOpRepeatCount::CInOpRepeatCount(ISewingController* controller) : CInOperation(controller)
{
}

void CInOpRepeatCount::onParameterChanged(const PARI::CParameterRef& /*parameter*/)
{
    ::assertionFailed("CInOpRepeatCount", 102);
}

}  // namespace SWC
