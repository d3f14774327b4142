#include "IOPI/CStepperRampStrategyDelay.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace IOPI {

void CStepperRampStrategyDelay::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DelayUs", m_delayUs));
}

void CStepperRampStrategyDelay::generate(std::int32_t& /*steps*/, std::int32_t& timeUs, IStepperRampCB* sink)
{
    if (sink != nullptr) {
        sink->beginBlock(1);
        addDelays(*sink, m_delayUs);
        sink->endBlock();
    }
    timeUs -= m_delayUs;
}

}  // namespace IOPI
