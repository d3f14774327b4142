#include "EBYI/CMsgEBYHoopStatus.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYHoopStatus, "CMsgEBYHoopStatus", 100);

namespace EBYI {

std::uint32_t CMsgEBYHoopStatus::CMsgEBYHoopStatusSender::sendMsgEBYHoopStatus(std::uint16_t hoopType,
                                                                               std::int32_t movingStatus,
                                                                               std::int32_t posInHoopX,
                                                                               std::int32_t posInHoopY)
{
    auto* message = new CMsgEBYHoopStatus();
    message->m_hoopType = hoopType;
    message->m_movingStatus = movingStatus;
    message->m_posInHoopX = posInHoopX;
    message->m_posInHoopY = posInHoopY;
    return send(message);
}

void CMsgEBYHoopStatus::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>("HoopType", m_hoopType));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MovingStatus", m_movingStatus));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PosInHoopX", m_posInHoopX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PosInHoopY", m_posInHoopY));
}

}  // namespace EBYI
