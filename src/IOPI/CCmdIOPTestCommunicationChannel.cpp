/*
 * Looks up a channel by name in forwardToChildren and asks it whether it is available; the answer
 * is dropped, and execution reports success without touching the channel.
 */
#include "IOPI/CCmdIOPTestCommunicationChannel.h"

#include "IOPI/ICommunicationChannel.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/ScriptPointAccess.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace IOPI {

void CCmdIOPTestCommunicationChannel::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Text", m_text));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

void CCmdIOPTestCommunicationChannel::forwardToChildren()
{
    m_channel = toCommunicationChannel(findRegisteredPoint(m_name));
    // An unknown name leaves the pointer null and only skips the question.
    if (m_channel != nullptr) {
        m_channel->isAvailable();
    }
}

}  // namespace IOPI
