/*
 * Registers the message class and streams the strategy name as a string under the key "Strategy".
 */
#include "TTAI/CMsgTTAStepperStrategy.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TTAI::CMsgTTAStepperStrategy, "CMsgTTAStepperStrategy", 8);

namespace TTAI {

void CMsgTTAStepperStrategy::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Strategy", m_strategy));
}

}  // namespace TTAI
