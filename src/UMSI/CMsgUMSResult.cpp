/*
 * Fills a new heap message from the caller's four values and hands it to the sender base's send,
 * and streams the same four values as named attributes through a serialisation context.
 */
#include "UMSI/CMsgUMSResult.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSResult, "CMsgUMSResult", 128);

namespace UMSI {

std::uint32_t CMsgUMSResult::CMsgUMSResultSender::sendMsgUMSResult(std::int32_t id, std::int32_t state,
                                                                   std::uint32_t left, std::int32_t reason)
{
    // The pointer is not deleted here; it goes to send, whose return value is passed back
    // unchanged.
    auto* message = new CMsgUMSResult();
    message->m_id = id;
    message->m_state = state;
    message->m_left = left;
    message->m_reason = reason;
    return send(message);
}

void CMsgUMSResult::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Id", m_id));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_state));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Left", m_left));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Reason", m_reason));
}

}  // namespace UMSI
