/*
 * Builds, sends and streams the stepper's state. The sender fills a fresh message and passes it to
 * `send`; since the class keeps its last message, `getLatest` can hand the state to code that was
 * not listening at the time.
 */
#include "TTAI/CMsgTTAStepperStateChanged.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TTAI::CMsgTTAStepperStateChanged, "CMsgTTAStepperStateChanged", 64);

namespace TTAI {

std::uint32_t CMsgTTAStepperStateChanged::CMsgTTAStepperStateChangedSender::sendMsgTTAStepperStateChanged(
    const PARI::CNullableValue<std::int32_t>& positionSteps, std::int32_t minSteps, std::int32_t maxSteps,
    std::int32_t tensionState)
{
    auto* message = new CMsgTTAStepperStateChanged();
    message->m_positionSteps.m_isNull = positionSteps.m_isNull;
    // Flag and value are copied separately, so an unknown position stays distinct from step 0: a
    // null position holding 0 arrives as null, not as a real position 0.
    message->m_positionSteps.m_value = positionSteps.m_value;
    message->m_minSteps = minSteps;
    message->m_maxSteps = maxSteps;
    message->m_tensionState = tensionState;
    // The message is not touched or deleted here after this call; the result is whatever `send`
    // returns.
    return send(message);
}

MSGI::CMsgRef CMsgTTAStepperStateChanged::getLatest()
{
    return getClassChannel().getLastMessage();
}

void CMsgTTAStepperStateChanged::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("PositionSteps", m_positionSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MinSteps", m_minSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MaxSteps", m_maxSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TensionState", m_tensionState));
}

}  // namespace TTAI
