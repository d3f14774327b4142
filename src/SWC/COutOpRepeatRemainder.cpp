#include "SWC/COutOpRepeatRemainder.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

namespace SWC {

COutOpRepeatRemainder::COutOpRepeatRemainder(ISewingController* controller)
    : COutOperation(controller), m_chain(controller->getFunctionChainSecuring())
{
    if (m_chain == nullptr) {
        ::assertionFailed("COutOpRepeatRemainder", 42);
    }
}

void COutOpRepeatRemainder::onSOChangeValue(std::int32_t paramId)
{
    COutOperation::onSOChangeValue(paramId);
    if (processor() == nullptr || m_chain == nullptr) {
        return;
    }
    const bool combination = m_controller->isCombinationMode();
    const PARI::CParameterRef remainder =
        readStateOutput(combination ? Param::SEW_COMBINATION_REPEAT_REMAINDER : Param::SEW_PATTERN_REPEAT_REMAINDER);
    if (PARI::isParameterValueSet(remainder) && remainder->getValue()->getLong() <= 1 && m_chain->isTriggerPending()) {
        m_chain->startFunctionChain(combination ? -1 : CSWCHelper::getCurrentPatternIndex());
    }
}

}  // namespace SWC
