#include "SMXI/CMsgSMXStepperStateChanged.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(SMXI::CMsgSMXStepperStateChanged, "CMsgSMXStepperStateChanged", 64);

namespace SMXI {

void CMsgSMXStepperStateChanged::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StepperName", m_stepperName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionSteps", m_positionSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MinSteps", m_minSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxSteps", m_maxSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Failed", m_failed));
}

}  // namespace SMXI
