/*
 * Builds the message on the heap from the caller's name and step times, hands it to the sender
 * base and returns that call's result; describe streams the same two members under fixed names.
 */
#include "IOPI/CMsgIOPStepperTiming.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(IOPI::CMsgIOPStepperTiming, "CMsgIOPStepperTiming", 8);

namespace IOPI {

std::uint32_t CMsgIOPStepperTiming::CMsgIOPStepperTimingSender::sendMsgIOPStepperTiming(
    const std::string& stepperName, const std::vector<std::int32_t>& steppingTimesUs)
{
    auto* message = new CMsgIOPStepperTiming();
    // Both arguments are copied, so the caller may change or drop them afterwards.
    message->m_stepperName = stepperName;
    message->m_steppingTimesUs = steppingTimesUs;
    return send(message);
}

void CMsgIOPStepperTiming::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StepperName", m_stepperName));
    context.streamCollection(SERI::CSimpleCollection("SteppingTimesUs", m_steppingTimesUs));
}

}  // namespace IOPI
