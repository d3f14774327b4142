#include "CMDI/CCmdFunctionExecute.h"

#include "CMDI/CCmdFunctionTable.h"
#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

void CCmdFunctionExecute::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FunctionName", m_functionName));
}

void CCmdFunctionExecute::forwardToChildren()
{
    // Looked up afresh for every run: a body found for an earlier run may be
    // gone with its script.
    m_body = getSession() != nullptr ? CCmdFunctionTable::find(getSession()->getSessionId(), m_functionName) : nullptr;
}

void CCmdFunctionExecute::doExecute()
{
    if (m_body == nullptr) {
        traceText("No Function!", TCSI::kError);
        notifyFailed();
        return;
    }
    if (m_body->isRunning()) {
        traceText("Function is running already: " + m_functionName, TCSI::kError);
        notifyFailed();
        return;
    }
    executeChild(m_body);
}

}  // namespace CMDI
