#include "UICUtil/CUIActionIncrementParameter.h"

namespace UICUtil {

CUIActionIncrementParameter::CUIActionIncrementParameter(std::int32_t parameterId, float step)
    : CUIActionAlterParameter(parameterId, step)
{
}

void CUIActionIncrementParameter::run(float /*context*/)
{
    if (isActive()) {
        incrementParameter(parameterId(), actionValue());
    }
}

}  // namespace UICUtil
