/*
 * Builds a parameter from script values and broadcasts it once it has been admitted. The members
 * are only copied from, so a repeated execution starts from the same values. What goes out is the
 * parameter that `admitParameter` returns, not the one built here.
 */
#include "PARI/CCmdPARParameterChanged.h"

#include "PARI/CParameter.h"

namespace PARI {

namespace {

// Null stays null, so an absent value or limit reaches the constructor as nullptr.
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
    // The name check must come first: the cast would turn an id of -1 into 65535.
    const CParameterRef given(
        new CParameter(static_cast<std::uint16_t>(m_id), copyOf(m_paramValue), copyOf(m_minValue), copyOf(m_maxValue)));
    const CParameterRef checked = admitParameter(*given);
    if (checked.isNull()) {
        notifyFailed();
        return;
    }
    sendMsgPARParameterChanged(checked);
    notifySuccessful();
}

}  // namespace PARI
