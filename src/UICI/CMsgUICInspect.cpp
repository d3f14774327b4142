/*
 * Defines the question message and its sender, which fills a new message and posts it on the
 * class's channel.
 */
#include "UICI/CMsgUICInspect.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UICI::CMsgUICInspect, "CMsgUICInspect", 8);

namespace UICI {

std::uint32_t CMsgUICInspect::CMsgUICInspectSender::sendMsgUICInspect(std::int32_t what, const std::string& name,
                                                                      std::uint32_t request)
{
    auto* message = new CMsgUICInspect();
    message->m_what = what;
    message->m_name = name;
    message->m_request = request;
    // Passes the send's answer through: the inspect command fails at once on 0 and otherwise waits
    // for the reply carrying this request number.
    return send(message);
}

void CMsgUICInspect::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("What", m_what));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("Request", m_request));
}

}  // namespace UICI
