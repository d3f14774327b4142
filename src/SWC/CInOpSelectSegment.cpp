#include "SWC/CInOpSelectSegment.h"

#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

namespace SWC {

CInOpSelectSegment::CInOpSelectSegment(ISewingController* controller)
    : CInOperation(controller), m_starter(controller != nullptr ? controller->getCombinationStarter() : nullptr)
{
}

bool CInOpSelectSegment::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        return false;
    }
    const std::int32_t segment = parameter->getValue()->getLong();
    const PARI::CParameterRef pattern = readStateOutput(Param::SEW_ELEMENT_PATTERN_INDEX);
    if (!PARI::isParameterValueSet(pattern) || m_starter == nullptr) {
        return false;
    }
    m_starter->restartAt(pattern->getValue()->getLong(), segment, -1, 0);
    return true;
}

}  // namespace SWC
