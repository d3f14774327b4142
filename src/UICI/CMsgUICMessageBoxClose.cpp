/*
 * Defines the message that closes a box by its id, together with its sender.
 */
#include "UICI/CMsgUICMessageBoxClose.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UICI::CMsgUICMessageBoxClose, "CMsgUICMessageBoxClose", 8);

namespace UICI {

std::uint32_t CMsgUICMessageBoxClose::CMsgUICMessageBoxCloseSender::sendMsgUICMessageBoxClose(std::int32_t boxId)
{
    // The downcast relies on the sender's constructor having bound it to this class's channel, so
    // create makes this type.
    auto* message = static_cast<CMsgUICMessageBoxClose*>(create(false));
    message->m_boxId = boxId;
    return send(message);
}

void CMsgUICMessageBoxClose::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("BoxId", m_boxId));
}

}  // namespace UICI
