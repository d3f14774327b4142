#include "SMXI/CMsgSMXStepperCalibrate.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(SMXI::CMsgSMXStepperCalibrate, "CMsgSMXStepperCalibrate", 8);

namespace SMXI {

void CMsgSMXStepperCalibrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StepperName", m_stepperName));
}

}  // namespace SMXI
