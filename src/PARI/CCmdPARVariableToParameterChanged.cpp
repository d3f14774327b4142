#include "PARI/CCmdPARVariableToParameterChanged.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/ParameterCommandValues.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace PARI {

CCmdPARVariableToParameterChanged::CCmdPARVariableToParameterChanged()
    : CCmdPARBase(EResolve::kSilent, EWriteName::kAsRead)
{
}

void CCmdPARVariableToParameterChanged::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("VariableDefault", m_variableDefault, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("VariableMin", m_variableMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("VariableMax", m_variableMax));
}

void CCmdPARVariableToParameterChanged::doExecute()
{
    const CMDI::CCmdSession::CVariableContext* variables = getVariables(false);
    if (variables == nullptr) {
        notifyFailed();
        return;
    }
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    // Held, so that every value made is freed whichever way it is used.
    bool refused = false;
    const CVariantRef value = convert(*variables, m_variable, refused);
    const CVariantRef defaultValue =
        m_variableDefault.empty() ? CVariantRef() : convert(*variables, m_variableDefault, refused);
    const CVariantRef min = convert(*variables, m_variableMin, refused);
    const CVariantRef max = convert(*variables, m_variableMax, refused);
    if (refused) {
        notifyFailed();
        return;
    }
    const auto id = static_cast<std::uint16_t>(m_id);
    CParameterRef parameter;
    if (!defaultValue.isNull()) {
        parameter.reset(new CParameter(id, defaultValue.get(), min.get(), max.get()));
        parameter->setValue(value.isNull() ? nullptr : value->clone());
    } else {
        parameter.reset(new CParameter(id, value.get(), min.get(), max.get()));
    }
    const CParameterRef checked = admitParameter(*parameter);
    if (checked.isNull()) {
        notifyFailed();
        return;
    }
    sendMsgPARParameterChanged(checked);
    notifySuccessful();
}

CVariantRef CCmdPARVariableToParameterChanged::convert(const CMDI::CCmdSession::CVariableContext& variables,
                                                       const std::string& name, bool& refused) const
{
    double number = 0.0;
    if (!variables.getVariable(name, number)) {
        return {};
    }
    if (!isNumberType(CParamInfo::getType(m_id))) {
        traceText("Param is not numerical!", TCSI::kError);
        return {};
    }
    CVariantRef value = admitNumber(number);
    refused = refused || value.isNull();
    return value;
}

}  // namespace PARI
