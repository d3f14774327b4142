/*
 * Fills and sends the answer to a sewing command and streams both its values.
 */
#include "ASLI/CMsgASLSewResult.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(ASLI::CMsgASLSewResult, "CMsgASLSewResult", 8);

namespace ASLI {

std::uint32_t CMsgASLSewResult::CMsgASLSewResultSender::sendMsgASLSewResult(std::int32_t result, std::int32_t id)
{
    auto* message = new CMsgASLSewResult();
    message->m_result = result;
    // The command's sequence number is unsigned, so one above 2147483647 is negative here;
    // converting it back to std::uint32_t restores it.
    message->m_id = id;
    return send(message);
}

void CMsgASLSewResult::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Result", m_result));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Id", m_id));
}

}  // namespace ASLI
