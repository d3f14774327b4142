/*
 * Sends the requested tension mode, then waits for stepper states, which come in through onState.
 * A matching state, the time-out and a cancel each detach the receiver again.
 */
#include "TTAI/CCmdTTASetThreadTension.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace TTAI {

void CCmdTTASetThreadTension::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("ThreadTension", m_threadTension));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeOut", m_timeOutMs));
}

void CCmdTTASetThreadTension::doExecute()
{
    if (!CMsgTTAStepperStateChanged::getLatest() || m_timeOutMs == 0) {
        notifyFailed();
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CSetThreadTensionReceiver>(*this);
    }
    // Attached before sending, so that a state published in answer to the message is not missed.
    m_receiver->attach();
    sendMsgTTASetTension(m_threadTension);
    if (m_timeOutMs > 0) {
        startTimeout(m_timeOutMs);
    }
}

void CCmdTTASetThreadTension::onState(const CMsgTTAStepperStateChanged& state)
{
    if (!isRunning()) {
        return;
    }
    // With mode 10 requested, a state reporting 0 is passed over and one reporting 10 ends the
    // command.
    if (m_threadTension == CMsgTTAStepperStateChanged::kFollowTension || state.getTensionState() == m_threadTension) {
        m_receiver->detach();
        stopTimeout();
        notifySuccessful();
    }
}

void CCmdTTASetThreadTension::onTimeout()
{
    // Null when the command never got as far as sending.
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
    if (isRunning()) {
        notifyFailed();
    }
}

void CCmdTTASetThreadTension::onCancel()
{
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
    stopTimeout();
}

}  // namespace TTAI
