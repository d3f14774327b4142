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
    const CVariantRef value = admitValue(m_paramValue.get());
    if (value.isNull() && !m_paramValue.isNull()) {
        notifyFailed();
        return;
    }
    const CParameterRef request(
        new CParameter(static_cast<std::uint16_t>(m_id), value.isNull() ? nullptr : value->clone()));
    if (sendMsgPARChangeParameter(request)) {
        notifySuccessful();
    } else {
        failWithName("No Receiver for ParamName: ");
    }
}

}  // namespace PARI
