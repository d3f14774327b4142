#include "PARI/CCmdPARParameterChanged.h"

#include "PARI/CParameter.h"

namespace PARI {

namespace {

CVariant* copyOf(const CVariantRef& value)
{
    return value.isNull() ? nullptr : value->clone();
}

}  // namespace

CCmdPARParameterChanged::CCmdPARParameterChanged() : CCmdPARBase(EResolve::kReported, EWriteName::kKeyNameWithValue)
{
}

void CCmdPARParameterChanged::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    describeVariant(context, "ParamValue", m_paramValue);
    describeVariant(context, "ParamMinValue", m_minValue);
    describeVariant(context, "ParamMaxValue", m_maxValue);
}

void CCmdPARParameterChanged::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    sendMsgPARParameterChanged(CParameterRef(new CParameter(static_cast<std::uint16_t>(m_id), copyOf(m_paramValue),
                                                            copyOf(m_minValue), copyOf(m_maxValue))));
    notifySuccessful();
}

}  // namespace PARI
