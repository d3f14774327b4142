#include "UICI/CUIGenericParameters.h"

namespace UICI {

CUIGenericParameters::CUIGenericParameters() = default;

CUIGenericParameters::~CUIGenericParameters() = default;

CUIGenericParamAdapter* CUIGenericParameters::adapter(std::int32_t id, const std::string& format)
{
    return findOrMake(id, [id, &format] { return new CUIGenericParamAdapter(id, format); });
}

}  // namespace UICI
