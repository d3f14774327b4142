#include "EXYI/CMsgEXYMoveToPositionMm.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EXYI::CMsgEXYMoveToPositionMm, "CMsgEXYMoveToPositionMm", 8);

namespace EXYI {

std::uint32_t CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmSender::sendMsgEXYMoveToPositionMm(
    const PARI::CNullableValue<double>& positionX, const PARI::CNullableValue<double>& positionY, std::int32_t behavior)
{
    auto* message = new CMsgEXYMoveToPositionMm();
    message->m_positionX.m_isNull = positionX.m_isNull;
    message->m_positionX.m_value = positionX.m_value;
    message->m_positionY.m_isNull = positionY.m_isNull;
    message->m_positionY.m_value = positionY.m_value;
    message->m_behavior = behavior;
    return send(message);
}

void CMsgEXYMoveToPositionMm::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("PositionX", m_positionX));
    context.streamComplexAttribute(SERI::CComplexAttribute("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

}  // namespace EXYI
