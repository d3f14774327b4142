/*
 * Streams the strategy name as plain text under "Strategy"; the name is not compared with any
 * known strategies here.
 */
#include "FFYI/CMsgFFYStepperStrategy.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(FFYI::CMsgFFYStepperStrategy, "CMsgFFYStepperStrategy", 8);

namespace FFYI {

void CMsgFFYStepperStrategy::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Strategy", m_strategy));
}

}  // namespace FFYI
