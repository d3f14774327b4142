#include "EBYI/CMsgEBYMoveHoopToPositionAndSetStitchIndex.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex,
                          "CMsgEBYMoveHoopToPositionAndSetStitchIndex", 8);

namespace EBYI {

std::uint32_t CMsgEBYMoveHoopToPositionAndSetStitchIndex::CMsgEBYMoveHoopToPositionAndSetStitchIndexSender::
    sendMsgEBYMoveHoopToPositionAndSetStitchIndex(std::int32_t positionX, std::int32_t positionY,
                                                  std::uint32_t stitchIndex)
{
    auto* message = new CMsgEBYMoveHoopToPositionAndSetStitchIndex();
    message->m_positionX = positionX;
    message->m_positionY = positionY;
    message->m_stitchIndex = stitchIndex;
    return send(message);
}

void CMsgEBYMoveHoopToPositionAndSetStitchIndex::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("StitchIndex", m_stitchIndex));
}

}  // namespace EBYI
