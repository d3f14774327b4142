#include "SPDS/CMsgSPDSend.h"

#include "PARI/CVariantStreamer.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(SPDS::CMsgSPDSend, "CMsgSPDSend", 8);

namespace SPDS {

std::uint32_t CMsgSPDSend::CMsgSPDSendSender::sendMsgSPDSend(std::int32_t channel, PARI::CVariant* message)
{
    auto* sent = new CMsgSPDSend();
    sent->m_channel = channel;
    sent->m_message.reset(message);
    return send(sent);
}

void CMsgSPDSend::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Channel", m_channel));
    PARI::CVariant::CStreamer streamer(m_message);
    context.streamComplexAttribute(SERI::CComplexAttribute("Message", streamer));
}

}  // namespace SPDS
