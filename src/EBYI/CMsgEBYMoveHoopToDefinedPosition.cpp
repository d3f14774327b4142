#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYMoveHoopToDefinedPosition, "CMsgEBYMoveHoopToDefinedPosition", 8);

namespace EBYI {

std::uint32_t
CMsgEBYMoveHoopToDefinedPosition::CMsgEBYMoveHoopToDefinedPositionSender::sendMsgEBYMoveHoopToDefinedPosition(
    std::int32_t positionId)
{
    auto* message = new CMsgEBYMoveHoopToDefinedPosition();
    message->m_positionId = positionId;
    return send(message);
}

void CMsgEBYMoveHoopToDefinedPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionId", m_positionId));
}

}  // namespace EBYI
