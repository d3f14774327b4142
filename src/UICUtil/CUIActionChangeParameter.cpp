#include "UICUtil/CUIActionChangeParameter.h"

#include "OSSI/Assert.h"
#include "PARI/CParamInfo.h"
#include "UICI/CUIParamValues.h"

namespace UICUtil {

namespace {

constexpr const char* kCUIActionChangeParameterSource = "CUIActionAlterParameter";
constexpr std::int32_t kLineNoType = 113;

}  // namespace

CUIActionChangeParameter::CUIActionChangeParameter(std::int32_t parameterId, float value)
    : CUIActionAlterParameter(parameterId, value)
{
}

void CUIActionChangeParameter::run(float /*context*/)
{
    if (!isActive()) {
        return;
    }
    const std::uint32_t type = PARI::CParamInfo::getType(parameterId());
    const bool numeric = type == PARI::kVarBool || type == PARI::kVarLong || type == PARI::kVarFloat;
    if (!VXK_CHECK(numeric, kCUIActionChangeParameterSource, kLineNoType)) {
        return;
    }
    UICI::CUIParamValues::sendTyped(*this, parameterId(), actionValue());
}

}  // namespace UICUtil
