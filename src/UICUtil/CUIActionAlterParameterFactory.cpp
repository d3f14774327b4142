#include "UICUtil/CUIActionAlterParameterFactory.h"

#include "PARI/CParamInfo.h"
#include "UICI/CUIParamValues.h"

namespace UICUtil {

namespace {

constexpr std::int32_t kNoId = -1;

}  // namespace

void CUIActionAlterParameterFactory::CActionChangeParameter::run(float /*context*/)
{
    UICI::CUIParamValues::sendTyped(*this, m_parameterId, m_value);
}

void CUIActionAlterParameterFactory::CActionIncrementParameter::step(std::int32_t id, float amount)
{
    if (id == kNoId) {
        return;
    }
    if (PARI::CParamInfo::getType(id) == PARI::kVarLong) {
        incrementParameter(id, UICI::CUIParamValues::truncate(amount));
    } else {
        incrementParameter(id, amount);
    }
}

void CUIActionAlterParameterFactory::CActionIncrementParameter::run(float /*context*/)
{
    step(m_firstId, m_firstStep);
    step(m_secondId, m_secondStep);
}

CUIActionAlterParameterFactory::CActionChangeParameter* CUIActionAlterParameterFactory::createActionChangeParameter(
    std::int32_t parameterId, float value)
{
    return new CActionChangeParameter(parameterId, value);
}

CUIActionAlterParameterFactory::CActionIncrementParameter*
CUIActionAlterParameterFactory::createActionIncrementParameter(std::int32_t firstId, float firstStep,
                                                               std::int32_t secondId, float secondStep)
{
    return new CActionIncrementParameter(firstId, firstStep, secondId, secondStep);
}

void CUIActionAlterParameterFactory::terminate()
{
    delete this;
}

}  // namespace UICUtil
