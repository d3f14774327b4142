#include "PFPI/CMsgPFPStepperCalibrate.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(PFPI::CMsgPFPStepperCalibrate, "CMsgPFPStepperCalibrate", 8);

namespace PFPI {

void CMsgPFPStepperCalibrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Immediate", m_immediate, false));
}

}  // namespace PFPI
