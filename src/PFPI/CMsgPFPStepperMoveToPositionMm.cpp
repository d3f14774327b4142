#include "PFPI/CMsgPFPStepperMoveToPositionMm.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(PFPI::CMsgPFPStepperMoveToPositionMm, "CMsgPFPStepperMoveToPositionMm", 8);

namespace PFPI {

std::uint32_t CMsgPFPStepperMoveToPositionMm::CMsgPFPStepperMoveToPositionMmSender::sendMsgPFPStepperMoveToPositionMm(
    double positionMm)
{
    auto* message = new CMsgPFPStepperMoveToPositionMm();
    message->m_positionMm = positionMm;
    return send(message);
}

void CMsgPFPStepperMoveToPositionMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("PositionMm", m_positionMm));
}

}  // namespace PFPI
