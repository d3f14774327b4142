#include "EMMCmd/CCmdEMMSetEepromParameter.h"

#include "EMMCmd/IModuleParameterList.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMSetEepromParameter::describe(SERI::ISerContext& context)
{
    describeName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ParamValue", m_paramValue));
}

bool CCmdEMMSetEepromParameter::request(IModuleParameterList& list)
{
    return list.requestWrite(m_paramName, m_paramValue);
}

}  // namespace EMMCmd
