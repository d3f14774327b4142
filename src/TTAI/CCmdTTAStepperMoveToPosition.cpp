/*
 * Sends a move request and then compares each reported state with the target until one matches or
 * the command is cancelled.
 */
#include "TTAI/CCmdTTAStepperMoveToPosition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace TTAI {

void CCmdTTAStepperMoveToPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionSteps", m_positionSteps));
}

void CCmdTTAStepperMoveToPosition::doExecute()
{
    if (!CMsgTTAStepperStateChanged::getLatest()) {
        notifyFailed();
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CStateReceiver>(*this);
    }
    // Listening starts before the request goes out, so a quick answer still reaches onState.
    m_receiver->attach();
    sendMsgTTAStepperMoveToPosition(m_positionSteps);
}

void CCmdTTAStepperMoveToPosition::onState(const CMsgTTAStepperStateChanged& state)
{
    if (!isRunning()) {
        return;
    }
    const PARI::CNullableValue<std::int32_t>& position = state.getPositionSteps();
    // Only the exact count matches: with target 200, a state at 199 or one without a position
    // keeps the command waiting.
    if (!position.isNull() && position.m_value == m_positionSteps) {
        m_receiver->detach();
        notifySuccessful();
    }
}

void CCmdTTAStepperMoveToPosition::onCancel()
{
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
}

}  // namespace TTAI
