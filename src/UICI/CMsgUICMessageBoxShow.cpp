/*
 * Defines the message that opens a box and its sender, whose return value ties later results to
 * that box.
 */
#include "UICI/CMsgUICMessageBoxShow.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UICI::CMsgUICMessageBoxShow, "CMsgUICMessageBoxShow", 8);

namespace UICI {

std::uint32_t CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender::sendMsgUICMessageBoxShow(std::int32_t boxType,
                                                                                           const std::string& text)
{
    // As a sender is bound to this class's channel, the created message can be cast to this type
    // without a check.
    auto* message = static_cast<CMsgUICMessageBoxShow*>(create(false));
    message->m_boxType = boxType;
    message->m_text = text;
    // The caller must keep this number to recognise the box's result.
    return send(message);
}

void CMsgUICMessageBoxShow::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("BoxType", m_boxType));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Text", m_text));
}

}  // namespace UICI
