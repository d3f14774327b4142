#include "PFPI/CMsgPFPStepperStrategy.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(PFPI::CMsgPFPStepperStrategy, "CMsgPFPStepperStrategy", 8);

namespace PFPI {

void CMsgPFPStepperStrategy::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Strategy", m_strategy));
}

}  // namespace PFPI
