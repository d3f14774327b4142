/*
 * Looks the named variable up in the session, sends its name and value, and fails with an error
 * line when it is not defined.
 */
#include "CMDI/CCmdSendVariable.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

void CCmdSendVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
}

void CCmdSendVariable::doExecute()
{
    // Reading creates no context; a session without one counts as lacking the variable.
    CCmdSession::CVariableContext* variables = getSession()->getVariableContext(false);
    double value = 0.0;
    if (variables == nullptr || !variables->getVariable(m_name, value)) {
        traceText("VariableName: " + m_name + " not defined!", TCSI::kError);
        notifyFailed();
        return;
    }
    sendMsgValue(m_name, value);
    notifySuccessful();
}

}  // namespace CMDI
