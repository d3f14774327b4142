#include "UMSI/CMsgUMSDisableStartResult.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSDisableStartResult, "CMsgUMSDisableStartResult", 8);

namespace UMSI {

std::uint32_t CMsgUMSDisableStartResult::CMsgUMSDisableStartResultSender::sendMsgUMSDisableStartResult(
    std::int32_t state, std::int32_t id)
{
    auto* message = new CMsgUMSDisableStartResult();
    message->m_state = state;
    message->m_id = id;
    return send(message);
}

void CMsgUMSDisableStartResult::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_state));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Id", m_id));
}

}  // namespace UMSI
