#include "EBYI/CMsgEBYSelectedVirtualHoop.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYSelectedVirtualHoop, "CMsgEBYSelectedVirtualHoop", 100);

namespace EBYI {

std::uint32_t CMsgEBYSelectedVirtualHoop::CMsgEBYSelectedVirtualHoopSender::sendMsgEBYSelectedVirtualHoop(
    std::uint32_t hardwareId, std::uint16_t objectId)
{
    auto* message = new CMsgEBYSelectedVirtualHoop();
    message->m_hardwareId = hardwareId;
    message->m_objectId = objectId;
    return send(message);
}

void CMsgEBYSelectedVirtualHoop::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("HardwareId", m_hardwareId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>("ObjectId", m_objectId));
}

}  // namespace EBYI
