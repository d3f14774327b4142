/*
 * Puts one line out twice, as a trace and as an output message; derived commands build their own
 * line and pass it through the same output method.
 */
#include "CMDI/CCmdTrace.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/TraceCommandTexts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

void CCmdTrace::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Level", m_level));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Text", m_text));
}

void CCmdTrace::doExecute()
{
    output(m_text, traceLevelOf(m_level));
    notifySuccessful();
}

void CCmdTrace::output(const std::string& line, std::int32_t level)
{
    traceText(line, level);
    const CCmdSession* session = getSession();
    // Session ids start at 1, so 0 stands for a line without a session.
    sendMsgCMDOutput(session != nullptr ? static_cast<std::int32_t>(session->getSessionId()) : 0, line);
}

}  // namespace CMDI
