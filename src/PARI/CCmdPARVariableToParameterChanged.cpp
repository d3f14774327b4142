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
    const CVariantRef value(convert(*variables, m_variable));
    const CVariantRef defaultValue(m_variableDefault.empty() ? nullptr : convert(*variables, m_variableDefault));
    const CVariantRef min(convert(*variables, m_variableMin));
    const CVariantRef max(convert(*variables, m_variableMax));
    const auto id = static_cast<std::uint16_t>(m_id);
    CParameterRef parameter;
    if (!defaultValue.isNull()) {
        parameter.reset(new CParameter(id, defaultValue.get(), min.get(), max.get()));
        parameter->setValue(value.isNull() ? nullptr : value->clone());
    } else {
        parameter.reset(new CParameter(id, value.get(), min.get(), max.get()));
    }
    sendMsgPARParameterChanged(parameter);
    notifySuccessful();
}

CVariant* CCmdPARVariableToParameterChanged::convert(const CMDI::CCmdSession::CVariableContext& variables,
                                                     const std::string& name) const
{
    double number = 0.0;
    if (!variables.getVariable(name, number)) {
        return nullptr;
    }
    CVariant* value = makeValueFromNumber(number, CParamInfo::getType(m_id));
    if (value == nullptr) {
        traceText("Param is not numerical!", TCSI::kError);
    }
    return value;
}

}  // namespace PARI
