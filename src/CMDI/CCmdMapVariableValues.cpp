/*
 * Passes the value of one session variable through a named mapping and stores the result in
 * another. A missing mapping, a missing input variable and a value the mapping does not cover each
 * end the command as failed, with the output variable unchanged.
 */
#include "CMDI/CCmdMapVariableValues.h"

#include "CMDI/CCmdValueMapping.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

void CCmdMapVariableValues::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MappingName", m_mappingName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable1", m_variable1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable2", m_variable2));
}

void CCmdMapVariableValues::doExecute()
{
    // A failed lookup leaves the pointer null, so a later run tries again and finds a mapping that
    // was set in the meantime.
    if (m_mapping == nullptr) {
        if (auto* mappings = getSession()->findContext<CCmdValueMapping::CValueMappingContext>()) {
            m_mapping = mappings->find(m_mappingName);
        }
    }
    if (m_mapping == nullptr) {
        traceText("MappingName: " + m_mappingName + " is not set!", TCSI::kError);
        notifyFailed();
        return;
    }
    CCmdSession::CVariableContext* variables = getSession()->getVariableContext(true);
    double input = 0.0;
    if (!variables->getVariable(m_variable1, input)) {
        traceText("Variable1: " + m_variable1 + " not found!", TCSI::kError);
        notifyFailed();
        return;
    }
    // The result goes to a local first, so "Variable2" is written only after a successful mapping;
    // it may name the same variable as "Variable1", whose value has been read by then.
    double output = 0.0;
    if (!m_mapping->map(input, output)) {
        traceText("Could not map value!", TCSI::kError);
        notifyFailed();
        return;
    }
    variables->setVariable(m_variable2, output);
    notifySuccessful();
}

}  // namespace CMDI
