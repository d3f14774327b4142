/*
 * Turns a false value of the bound control link into a notice to the securing chain, whose pointer
 * is taken from the controller once, at construction.
 */
#include "SWC/COutOpFunctionChainIsActive.h"

#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/ISewingController.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

namespace SWC {

COutOpFunctionChainIsActive::COutOpFunctionChainIsActive(ISewingController* controller)
    : COutOperation(controller), m_chain(controller->getFunctionChainSecuring())
{
    if (m_chain == nullptr) {
        ::assertionFailed("COutOpFunctionChainIsActive", 41);
    }
}

void COutOpFunctionChainIsActive::onCLChangeValue(std::int32_t paramId)
{
    const PARI::CParameterRef active = readControlLink(paramId);
    // The value is tested for being set before it is read, so a link without value is not taken
    // for false.
    if (m_chain != nullptr && PARI::isParameterValueSet(active) && !active->getValue()->getBool()) {
        m_chain->notifySWCPartFinished();
    }
}

}  // namespace SWC
