#include "FFXI/CMsgFFXMoveToPositionSteps.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFXI::CMsgFFXMoveToPositionSteps, "CMsgFFXMoveToPositionSteps", 8);

namespace FFXI {

std::uint32_t CMsgFFXMoveToPositionSteps::CMsgFFXMoveToPositionStepsSender::sendMsgFFXMoveToPositionSteps(
    std::int32_t positionSteps, std::int32_t behavior)
{
    auto* message = new CMsgFFXMoveToPositionSteps();
    message->m_positionSteps = positionSteps;
    message->m_behavior = behavior;
    return send(message);
}

void CMsgFFXMoveToPositionSteps::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionSteps", m_positionSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

}  // namespace FFXI
