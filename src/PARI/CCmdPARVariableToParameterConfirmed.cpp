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
    if (!isNumberType(CParamInfo::getType(m_id))) {
        m_expected.reset();
        traceText("Param: " + m_paramName + " is not numerical!", TCSI::kError);
        notifyFailed();
        return;
    }
    // Of the id's type (a float rounded to single precision), as the owner
    // will hold it.
    m_expected = admitNumber(number);
    if (m_expected.isNull()) {
        notifyFailed();
        return;
    }
    listen();
    if (!sendMsgPARChangeParameter(
            CParameterRef(new CParameter(static_cast<std::uint16_t>(m_id), m_expected->clone())))) {
        stopListening();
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
