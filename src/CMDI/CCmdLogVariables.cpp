/*
 * Builds a line of text from variable values and plain words and writes it out when a command
 * closes the line. The unfinished line lives in a session context, not in the command, so the next
 * log command can continue it. Without variables or file logging the command fails before it
 * touches the line.
 */
#include "CMDI/CCmdLogVariables.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/TraceCommandTexts.h"
#include "BTI/ITypedWriter.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

void CCmdLogVariables::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variables", m_variables));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("NewLine", m_newLine, false));
}

void CCmdLogVariables::doExecute()
{
    CCmdSession* session = getSession();
    const CCmdSession::CVariableContext* variables = session->getVariableContext(false);
    if (variables == nullptr || !TCSI::isLogToFileEnabled()) {
        traceText("error context", TCSI::kError);
        notifyFailed();
        return;
    }
    auto* log = session->findContext<CLogContext>();
    if (log == nullptr) {
        log = new CLogContext();
        session->addContext(log);
    }
    std::string& line = log->getLine();
    bool quoted = false;
    // The split runs once, before the first pass, so `quoted` is settled when the loop body reads
    // it.
    for (const std::string& item : splitVariableItems(m_variables, quoted)) {
        double value = 0.0;
        if (variables->getVariable(item, value)) {
            // For the items a, text, b with a = 3 and b = 2.5 the line grows by "3, text 2.50, ",
            // or by "3text2.50" when quoted.
            line += isWholeNumber(value) ? formatWhole(value) : formatDecimals(value, 2);
            line += quoted ? "" : ", ";
        } else {
            line += quoted ? item : item + " ";
        }
    }
    if (m_newLine) {
        MMU::CRcPtr<BTI::ITypedWriter> writer = TCSI::openLogToFileLine(m_fileName.c_str());
        if (!writer.isNull()) {
            writer->writeText(line.c_str());
        }
        // Cleared even when no writer was opened, so the next line starts empty.
        line.clear();
    }
    notifySuccessful();
}

}  // namespace CMDI
