#include "UICI/CUIParameters.h"

#include "PARI/CCurrentValueTable.h"

namespace UICI {

CUIParameters::CUIParameters() = default;

CUIParameters::~CUIParameters() = default;

PARI::CParameterRef CUIParameters::currentParameter(std::int32_t id)
{
    return PARI::getParameter(id);
}

CUIParamAdapter* CUIParameters::adapter(std::int32_t id)
{
    return findOrMake(id, [id] { return new CUIParamAdapter(id); });
}

}  // namespace UICI
