/*
 * Takes a start time when the script is prepared and stores the time elapsed since then when
 * executed.
 */
#include "CMDI/CCmdTimeToVariable.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "OSSI/IOSServiceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

void CCmdTimeToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
}

void CCmdTimeToVariable::forwardToChildren()
{
    OSSI::getTimeStamp(m_start);
    m_started = true;
}

void CCmdTimeToVariable::doExecute()
{
    std::uint64_t now = 0;
    OSSI::getTimeStamp(now);
    // Without a prior forwardToChildren the first execution becomes the start and stores 0.
    if (!m_started) {
        m_start = now;
        m_started = true;
    }
    // Prevents an unsigned wrap if the clock reads earlier than the start; 1999 microseconds are
    // stored as 1.
    const std::uint64_t elapsedMicros = now >= m_start ? now - m_start : 0;
    getSession()->getVariableContext(true)->setVariable(m_name, static_cast<double>(elapsedMicros / 1000U));
    notifySuccessful();
}

}  // namespace CMDI
