#include "IOPI/CStepperRampStrategyUseStepDivisor.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace IOPI {

void CStepperRampStrategyUseStepDivisor::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StepDivisor", m_stepDivisor));
}

void CStepperRampStrategyUseStepDivisor::generate(std::int32_t& /*steps*/, std::int32_t& /*timeUs*/,
                                                  IStepperRampCB* sink)
{
    if (sink != nullptr) {
        sink->setStepDivisor(m_stepDivisor);
    }
}

}  // namespace IOPI
