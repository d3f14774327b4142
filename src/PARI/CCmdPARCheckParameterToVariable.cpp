#include "PARI/CCmdPARCheckParameterToVariable.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/ParameterCommandValues.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace PARI {

CCmdPARCheckParameterToVariable::CCmdPARCheckParameterToVariable()
    : CCmdPARBase(EResolve::kReported, EWriteName::kKeyNameWithValue)
{
}

CCmdPARCheckParameterToVariable::~CCmdPARCheckParameterToVariable() = default;

void CCmdPARCheckParameterToVariable::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    describeVariant(context, "ParamValue", m_paramValue);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdPARCheckParameterToVariable::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    setVariableFor(getParameter(m_id));
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CParamReceiver>(this);
    }
    m_receiver->setListening(m_id, true);
    notifySuccessful();
}

void CCmdPARCheckParameterToVariable::onParameterBroadcast(const CParameterRef& parameter)
{
    setVariableFor(parameter);
}

void CCmdPARCheckParameterToVariable::onCancel()
{
    if (m_receiver != nullptr) {
        m_receiver->setListening(m_id, false);
    }
}

void CCmdPARCheckParameterToVariable::setVariableFor(const CParameterRef& parameter)
{
    if (CMDI::CCmdSession::CVariableContext* variables = getVariables(true)) {
        variables->setVariable(m_variable, matchesExpected(parameter, m_paramValue.get()) ? 1.0 : 0.0);
    }
}

}  // namespace PARI
