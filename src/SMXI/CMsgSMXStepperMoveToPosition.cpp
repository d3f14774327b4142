#include "SMXI/CMsgSMXStepperMoveToPosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(SMXI::CMsgSMXStepperMoveToPosition, "CMsgSMXStepperMoveToPosition", 8);

namespace SMXI {

void CMsgSMXStepperMoveToPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StepperName", m_stepperName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionSteps", m_positionSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Sync", m_sync));
}

}  // namespace SMXI
