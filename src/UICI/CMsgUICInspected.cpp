/*
 * Defines the answer message and its sender, which echoes the asker's number so that the right
 * command ends.
 */
#include "UICI/CMsgUICInspected.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UICI::CMsgUICInspected, "CMsgUICInspected", 8);

namespace UICI {

std::uint32_t CMsgUICInspected::CMsgUICInspectedSender::sendMsgUICInspected(std::uint32_t request, bool found)
{
    auto* message = new CMsgUICInspected();
    message->m_request = request;
    // The flag travels as a 32-bit number, 1 or 0; isFound reads a non-zero value as true.
    message->m_found = found ? 1 : 0;
    return send(message);
}

void CMsgUICInspected::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("Request", m_request));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Found", m_found));
}

}  // namespace UICI
