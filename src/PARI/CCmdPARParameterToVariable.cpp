/*
 * Copies a parameter's number into a session variable and can keep the two in step. `doExecute`
 * does the first copy and, if asked to, calls `listen`, which creates the receiver that feeds
 * `onParameterBroadcast`. The receiver's lifetime is the subscription: resetting or destroying it
 * ends the updates.
 */
#include "PARI/CCmdPARParameterToVariable.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/ParameterCommandValues.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace PARI {

CCmdPARParameterToVariable::CCmdPARParameterToVariable() : CCmdPARBase(EResolve::kLayered, EWriteName::kAsRead)
{
}

CCmdPARParameterToVariable::~CCmdPARParameterToVariable() = default;

void CCmdPARParameterToVariable::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UpdatePermanently", m_updatePermanently));
}

void CCmdPARParameterToVariable::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    const CParameterRef parameter = getParameter(m_id);
    if (hasNumberValue(parameter, m_layer)) {
        // `hasNumberValue` was asked for the same layer, so the pointer from `getValue` can be
        // dereferenced.
        getVariables(true)->setVariable(m_variable, parameter->getValue(m_layer, true)->getDouble());
        if (m_updatePermanently) {
            listen();
        }
        notifySuccessful();
        return;
    }
    traceText("Parameter: " + m_paramName + " is NULL or not numerical!", TCSI::kInfo);
    const CMDI::CCmdSession::CVariableContext* variables = getVariables(false);
    // Without a number the command can still succeed if it is to follow the parameter and the
    // variable already exists. A variable holding 7 keeps 7 until a broadcast brings a number, say
    // 12.
    if (m_updatePermanently && variables != nullptr && variables->hasVariable(m_variable)) {
        listen();
        notifySuccessful();
        return;
    }
    notifyFailed();
}

void CCmdPARParameterToVariable::onParameterBroadcast(const CParameterRef& parameter)
{
    // A broadcast without a number leaves the last stored number in place.
    if (hasNumberValue(parameter, m_layer)) {
        if (CMDI::CCmdSession::CVariableContext* variables = getVariables(true)) {
            variables->setVariable(m_variable, parameter->getValue(m_layer, true)->getDouble());
        }
    }
}

void CCmdPARParameterToVariable::onCancel()
{
    m_receiver.reset();
}

void CCmdPARParameterToVariable::listen()
{
    // Executing again keeps the existing receiver, so one broadcast is not handled twice. After
    // `onCancel` the pointer is null and a new one is made.
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CParamReceiver>(this);
        m_receiver->setListening(m_id, true);
    }
}

}  // namespace PARI
