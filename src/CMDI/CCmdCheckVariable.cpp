/*
 * Tests a session variable for one exact value, using the new value when a change is being
 * reported and the stored one otherwise.
 */
#include "CMDI/CCmdCheckVariable.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

void CCmdCheckVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
}

bool CCmdCheckVariable::evaluate(CCmdSession::CVariableContext& variables, const std::string* changedName,
                                 double changedValue)
{
    // The changed name is not compared with m_name here, so callers must ask dependsOn first. The
    // match has no tolerance: with "Value" 3, a change to 3.001 fails.
    if (changedName != nullptr) {
        return changedValue == m_value;
    }
    return variables.isEqual(m_name, m_value);
}

}  // namespace CMDI
