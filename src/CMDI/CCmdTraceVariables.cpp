/*
 * Splits the scripted list into items, replaces those that name a variable by their value, and
 * sends the joined line through the inherited output.
 */
#include "CMDI/CCmdTraceVariables.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/TraceCommandTexts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

void CCmdTraceVariables::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Level", m_level));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variables", m_variables));
}

void CCmdTraceVariables::doExecute()
{
    const CCmdSession::CVariableContext* variables = getSession()->getVariableContext(false);
    if (variables == nullptr) {
        traceText("error context", TCSI::kError);
        notifyFailed();
        return;
    }
    bool quoted = false;
    std::string line;
    // The split runs once before the loop body and sets quoted, which the body then relies on.
    for (const std::string& item : splitVariableItems(m_variables, quoted)) {
        double value = 0.0;
        if (variables->getVariable(item, value)) {
            // The added blank belongs to the decimal branch only: 3 becomes "3" when quoted,
            // otherwise "3.0000 ".
            line += quoted && isWholeNumber(value) ? formatWhole(value) : formatDecimals(value, 4) + " ";
        } else {
            // An unknown name is no error; it appears in the line as plain text.
            line += quoted ? item : item + " ";
        }
    }
    output(line, traceLevelOf(m_level));
    notifySuccessful();
}

}  // namespace CMDI
