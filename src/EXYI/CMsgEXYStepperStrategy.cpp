#include "EXYI/CMsgEXYStepperStrategy.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EXYI::CMsgEXYStepperStrategy, "CMsgEXYStepperStrategy", 8);

namespace EXYI {

std::uint32_t CMsgEXYStepperStrategy::CMsgEXYStepperStrategySender::sendMsgEXYStepperStrategy(
    std::int32_t stepperStrategy)
{
    auto* message = new CMsgEXYStepperStrategy();
    message->m_stepperStrategy = stepperStrategy;
    return send(message);
}

void CMsgEXYStepperStrategy::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("StepperStrategy", m_stepperStrategy));
}

}  // namespace EXYI
