#include "EBYI/CMsgEBYMoveHoopToPosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYMoveHoopToPosition, "CMsgEBYMoveHoopToPosition", 8);

namespace EBYI {

std::uint32_t CMsgEBYMoveHoopToPosition::CMsgEBYMoveHoopToPositionSender::sendMsgEBYMoveHoopToPosition(
    std::int32_t positionX, std::int32_t positionY)
{
    auto* message = new CMsgEBYMoveHoopToPosition();
    message->m_positionX = positionX;
    message->m_positionY = positionY;
    return send(message);
}

void CMsgEBYMoveHoopToPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
}

}  // namespace EBYI
