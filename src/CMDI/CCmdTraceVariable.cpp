/*
 * Builds one line from two texts and a variable's value and hands it to the inherited output; an
 * undefined variable fails the command before anything is sent.
 */
#include "CMDI/CCmdTraceVariable.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/TraceCommandTexts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

void CCmdTraceVariable::describe(SERI::ISerContext& context)
{
    // Level goes into the base's member, while Text fills this class's own field, as the base's is
    // private.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Level", m_level));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Text", m_text));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TextAfter", m_textAfter));
}

void CCmdTraceVariable::doExecute()
{
    const CCmdSession::CVariableContext* variables = getSession()->getVariableContext(false);
    double value = 0.0;
    if (variables == nullptr || !variables->getVariable(m_variable, value)) {
        traceText("Context contains no variable: " + m_variable, TCSI::kError);
        notifyFailed();
        return;
    }
    const std::string number = isWholeNumber(value) ? formatWhole(value) : formatDecimals(static_cast<float>(value), 2);
    // The blanks are fixed: "Count", 3 and "items" give "Count 3 items", and an empty TextAfter
    // leaves a blank at the end.
    output(m_text + " " + number + " " + m_textAfter, traceLevelOf(m_level));
    notifySuccessful();
}

}  // namespace CMDI
