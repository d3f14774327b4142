/*
 * Stores the scripted number in the session's variable context and reports success in the same
 * call.
 */
#include "CMDI/CCmdSetVariable.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

void CCmdSetVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
}

void CCmdSetVariable::doExecute()
{
    // Passing true creates a missing context, so the result needs no null check.
    getSession()->getVariableContext(true)->setVariable(m_name, m_value);
    notifySuccessful();
}

}  // namespace CMDI
