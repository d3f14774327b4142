#include "SPDS/CMsgSPDReceive.h"

#include "PARI/CVariantStreamer.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(SPDS::CMsgSPDReceive, "CMsgSPDReceive", 8);

namespace SPDS {

std::uint32_t CMsgSPDReceive::CMsgSPDReceiveSender::sendMsgSPDReceive(std::int32_t channel, PARI::CVariant* message)
{
    auto* sent = new CMsgSPDReceive();
    sent->m_channel = channel;
    sent->m_message.reset(message);
    return send(sent);
}

void CMsgSPDReceive::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Channel", m_channel));
    PARI::CVariant::CStreamer streamer(m_message);
    context.streamComplexAttribute(SERI::CComplexAttribute("Message", streamer));
}

}  // namespace SPDS
