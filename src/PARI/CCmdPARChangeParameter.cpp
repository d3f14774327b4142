#include "PARI/CCmdPARChangeParameter.h"

#include "PARI/CParameter.h"

namespace PARI {

CCmdPARChangeParameter::CCmdPARChangeParameter() : CCmdPARBase(EResolve::kReported, EWriteName::kKeyNameWithValue)
{
}

void CCmdPARChangeParameter::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    describeVariant(context, "ParamValue", m_paramValue);
}

void CCmdPARChangeParameter::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    CVariant* value = m_paramValue.isNull() ? nullptr : m_paramValue->clone();
    const CParameterRef request(new CParameter(static_cast<std::uint16_t>(m_id), value));
    if (sendMsgPARChangeParameter(request)) {
        notifySuccessful();
    } else {
        failWithName("No Receiver for ParamName: ");
    }
}

}  // namespace PARI
