/*
 * Builds, sends and streams the step-position request: the sender fills a new message and passes
 * it to send(), while describe() names the two fields for reading and writing.
 */
#include "NPXI/CMsgNPXMoveToPositionSteps.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(NPXI::CMsgNPXMoveToPositionSteps, "CMsgNPXMoveToPositionSteps", 8);

namespace NPXI {

std::uint32_t CMsgNPXMoveToPositionSteps::CMsgNPXMoveToPositionStepsSender::sendMsgNPXMoveToPositionSteps(
    std::int32_t positionSteps, std::int32_t behavior)
{
    auto* message = new CMsgNPXMoveToPositionSteps();
    // Stored as given, even beyond the range; CNPXHandler::move() clamps the target.
    message->m_positionSteps = positionSteps;
    message->m_behavior = behavior;
    return send(message);
}

void CMsgNPXMoveToPositionSteps::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionSteps", m_positionSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

}  // namespace NPXI
