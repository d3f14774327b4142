/*
 * Reads a session variable, adds the script's value and writes the sum back under the same name.
 * It creates neither a variable context nor a variable: when either is absent, the command traces
 * an error and fails.
 */
#include "CMDI/CCmdIncrementVariable.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

void CCmdIncrementVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
}

void CCmdIncrementVariable::doExecute()
{
    CCmdSession::CVariableContext* variables = getSession()->getVariableContext(false);
    if (variables == nullptr) {
        traceText("No Variable-Context available. Missing CCmdSetVariable", TCSI::kError);
        notifyFailed();
        return;
    }
    double value = 0.0;
    if (!variables->getVariable(m_name, value)) {
        traceText("Variable not found!", TCSI::kError);
        notifyFailed();
        return;
    }
    // With 5 stored and a value of -2 the variable becomes 3, so a negative value counts down.
    variables->setVariable(m_name, value + m_value);
    notifySuccessful();
}

}  // namespace CMDI
