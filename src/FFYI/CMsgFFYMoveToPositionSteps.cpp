/*
 * Builds a move request from a step target and a behaviour, sends it, and streams both values by
 * name.
 */
#include "FFYI/CMsgFFYMoveToPositionSteps.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFYI::CMsgFFYMoveToPositionSteps, "CMsgFFYMoveToPositionSteps", 8);

namespace FFYI {

std::uint32_t CMsgFFYMoveToPositionSteps::CMsgFFYMoveToPositionStepsSender::sendMsgFFYMoveToPositionSteps(
    std::int32_t positionSteps, std::int32_t behavior)
{
    // Both fields are filled before send, since the message is handed over there; the target goes
    // out exactly as given.
    auto* message = new CMsgFFYMoveToPositionSteps();
    message->m_positionSteps = positionSteps;
    message->m_behavior = behavior;
    return send(message);
}

void CMsgFFYMoveToPositionSteps::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionSteps", m_positionSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

}  // namespace FFYI
