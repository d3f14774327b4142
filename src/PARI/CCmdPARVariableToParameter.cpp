#include "PARI/CCmdPARVariableToParameter.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/ParameterCommandValues.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace PARI {

CCmdPARVariableToParameter::CCmdPARVariableToParameter() : CCmdPARBase(EResolve::kSilent, EWriteName::kAsRead)
{
}

void CCmdPARVariableToParameter::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdPARVariableToParameter::doExecute()
{
    const CMDI::CCmdSession::CVariableContext* variables = getVariables(false);
    double number = 0.0;
    if (variables == nullptr || !variables->getVariable(m_variable, number)) {
        traceText("Invalid VariableName: " + m_variable, TCSI::kError);
        notifyFailed();
        return;
    }
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    if (!isNumberType(CParamInfo::getType(m_id))) {
        traceText("Param: " + m_paramName + " is not numerical!", TCSI::kError);
        notifyFailed();
        return;
    }
    const CVariantRef value = admitNumber(number);
    if (value.isNull()) {
        notifyFailed();
        return;
    }
    if (sendMsgPARChangeParameter(CParameterRef(new CParameter(static_cast<std::uint16_t>(m_id), value->clone())))) {
        notifySuccessful();
    } else {
        failWithName("No Receiver for ParamName: ");
    }
}

}  // namespace PARI
