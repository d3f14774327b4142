#include "EBYI/CMsgEBYRunningIsAllowed.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYRunningIsAllowed, "CMsgEBYRunningIsAllowed", 8);

namespace EBYI {

std::uint32_t CMsgEBYRunningIsAllowed::CMsgEBYRunningIsAllowedSender::sendMsgEBYRunningIsAllowed(bool isAllowed)
{
    auto* message = new CMsgEBYRunningIsAllowed();
    message->m_isAllowed = isAllowed;
    return send(message);
}

void CMsgEBYRunningIsAllowed::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("IsAllowed", m_isAllowed));
}

}  // namespace EBYI
