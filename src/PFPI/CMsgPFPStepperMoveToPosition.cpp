#include "PFPI/CMsgPFPStepperMoveToPosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(PFPI::CMsgPFPStepperMoveToPosition, "CMsgPFPStepperMoveToPosition", 8);

namespace PFPI {

std::uint32_t CMsgPFPStepperMoveToPosition::CMsgPFPStepperMoveToPositionSender::sendMsgPFPStepperMoveToPosition(
    std::int32_t positionSteps)
{
    auto* message = new CMsgPFPStepperMoveToPosition();
    message->m_positionSteps = positionSteps;
    return send(message);
}

void CMsgPFPStepperMoveToPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionSteps", m_positionSteps));
}

}  // namespace PFPI
