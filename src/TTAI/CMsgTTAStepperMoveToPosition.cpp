/*
 * Defines the message class, sends move requests and streams the target under "PositionSteps".
 */
#include "TTAI/CMsgTTAStepperMoveToPosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TTAI::CMsgTTAStepperMoveToPosition, "CMsgTTAStepperMoveToPosition", 8);

namespace TTAI {

std::uint32_t CMsgTTAStepperMoveToPosition::CMsgTTAStepperMoveToPositionSender::sendMsgTTAStepperMoveToPosition(
    std::int32_t positionSteps)
{
    auto* message = new CMsgTTAStepperMoveToPosition();
    // Passed on as given, with no limit applied here; it is set before send, after which the
    // message is not touched again.
    message->m_positionSteps = positionSteps;
    return send(message);
}

void CMsgTTAStepperMoveToPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionSteps", m_positionSteps));
}

}  // namespace TTAI
