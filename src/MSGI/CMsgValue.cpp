/*
 * Fills a value message with a name and a double, sends it, and streams both fields under fixed
 * names.
 */
#include "MSGI/CMsgValue.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MSGI::CMsgValue, "CMsgValue", 8);

namespace MSGI {

std::uint32_t CMsgValue::CMsgValueSender::sendMsgValue(const std::string& name, double value)
{
    // Both fields are set before the send, because a receiver may take the message inside that
    // call.
    auto* message = new CMsgValue();
    message->m_name = name;
    message->m_value = value;
    return send(message);
}

void CMsgValue::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Value", m_value));
}

}  // namespace MSGI
