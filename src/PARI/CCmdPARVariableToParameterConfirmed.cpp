#include "PARI/CCmdPARVariableToParameterConfirmed.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/ParameterCommandValues.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace PARI {

CCmdPARVariableToParameterConfirmed::CCmdPARVariableToParameterConfirmed()
    : CCmdPARWaitingBase(EResolve::kSilent, EWriteName::kAsRead)
{
}

void CCmdPARVariableToParameterConfirmed::describe(SERI::ISerContext& context)
{
    describeTimeout(context);
    describeParamName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdPARVariableToParameterConfirmed::doExecute()
{
    const CMDI::CCmdSession::CVariableContext* variables = getVariables(false);
    double number = 0.0;
    if (variables == nullptr || !variables->getVariable(m_variable, number)) {
        notifyFailed();
        return;
    }
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    // Rounded to single precision first, as the float the owner would hold.
    m_expected.reset(makeValueFromNumber(static_cast<float>(number), CParamInfo::getType(m_id)));
    if (m_expected.isNull()) {
        traceText("Param: " + m_paramName + " is not numerical!", TCSI::kError);
        notifyFailed();
        return;
    }
    if (!sendMsgPARChangeParameter(
            CParameterRef(new CParameter(static_cast<std::uint16_t>(m_id), m_expected->clone())))) {
        m_expected.reset();
        failWithName("No Receiver for ParamName: ");
        return;
    }
    testOrWait();
}

bool CCmdPARVariableToParameterConfirmed::holdsFor(const CParameterRef& parameter)
{
    return matchesExpected(parameter, m_expected.get());
}

}  // namespace PARI
