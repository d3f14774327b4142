#include "PARI/CMsgPARClearParameterLayer.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(PARI::CMsgPARClearParameterLayer, "CMsgPARClearParameterLayer", 8);

namespace PARI {

std::uint32_t CMsgPARClearParameterLayer::CMsgPARClearParameterLayerSender::sendMsgPARClearParameterLayer(
    std::int32_t layer)
{
    auto* message = new CMsgPARClearParameterLayer();
    message->m_layer = layer;
    return send(message);
}

void CMsgPARClearParameterLayer::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Layer", m_layer));
}

}  // namespace PARI
