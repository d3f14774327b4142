#include "CMDI/CMsgCMDOutput.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(CMDI::CMsgCMDOutput, "CMsgCMDOutput", 32);

namespace CMDI {

std::uint32_t CMsgCMDOutput::CMsgCMDOutputSender::sendMsgCMDOutput(std::int32_t sessionId, const std::string& text)
{
    auto* message = new CMsgCMDOutput();
    message->m_sessionId = sessionId;
    message->m_text = text;
    return send(message);
}

void CMsgCMDOutput::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SessionId", m_sessionId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Text", m_text));
}

}  // namespace CMDI
