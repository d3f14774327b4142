/*
 * Defines the message class, builds and sends its messages, and streams the mode.
 */
#include "TTAI/CMsgTTASetTension.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TTAI::CMsgTTASetTension, "CMsgTTASetTension", 8);

namespace TTAI {

std::uint32_t CMsgTTASetTension::CMsgTTASetTensionSender::sendMsgTTASetTension(std::int32_t threadTension)
{
    auto* message = new CMsgTTASetTension();
    // The mode is set before send, because no pointer is kept to change the message afterwards.
    message->m_threadTension = threadTension;
    return send(message);
}

void CMsgTTASetTension::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("ThreadTension", m_threadTension));
}

}  // namespace TTAI
