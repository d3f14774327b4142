/*
 * Fills and sends the sewing command and streams it as "Command". The number is not range-checked,
 * so a receiver must cope with values outside 0 to 3.
 */
#include "ASLI/CMsgASLSew.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(ASLI::CMsgASLSew, "CMsgASLSew", 8);

namespace ASLI {

std::uint32_t CMsgASLSew::CMsgASLSewSender::sendMsgASLSew(std::int32_t command)
{
    auto* message = new CMsgASLSew();
    message->m_command = command;
    return send(message);
}

void CMsgASLSew::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Command", m_command));
}

}  // namespace ASLI
