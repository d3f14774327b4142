#include "PARI/CCmdPARCheckParameter.h"

#include "PARI/ParameterCommandValues.h"

namespace PARI {

CCmdPARCheckParameter::CCmdPARCheckParameter() : CCmdPARWaitingBase(EResolve::kReported, EWriteName::kKeyNameWithValue)
{
}

void CCmdPARCheckParameter::describe(SERI::ISerContext& context)
{
    describeTimeout(context);
    describeParamName(context);
    describeVariant(context, "ParamValue", m_paramValue);
}

void CCmdPARCheckParameter::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    testOrWait();
}

bool CCmdPARCheckParameter::holdsFor(const CParameterRef& parameter)
{
    return matchesExpected(parameter, m_paramValue.get());
}

}  // namespace PARI
