#include "PARI/CCmdPARChangeParameterConfirmed.h"

#include "PARI/CParameter.h"
#include "PARI/ParameterCommandValues.h"

namespace PARI {

CCmdPARChangeParameterConfirmed::CCmdPARChangeParameterConfirmed()
    : CCmdPARWaitingBase(EResolve::kReported, EWriteName::kIdName)
{
}

void CCmdPARChangeParameterConfirmed::describe(SERI::ISerContext& context)
{
    describeTimeout(context);
    describeParamName(context);
    describeVariant(context, "ParamValue", m_paramValue);
}

void CCmdPARChangeParameterConfirmed::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    CVariant* value = m_paramValue.isNull() ? nullptr : m_paramValue->clone();
    if (!sendMsgPARChangeParameter(CParameterRef(new CParameter(static_cast<std::uint16_t>(m_id), value)))) {
        failWithName("No Receiver for ParamName: ");
        return;
    }
    testOrWait();
}

bool CCmdPARChangeParameterConfirmed::holdsFor(const CParameterRef& parameter)
{
    return matchesExpected(parameter, m_paramValue.get());
}

}  // namespace PARI
