/*
 * Succeeds once the reported clutch state equals `m_clutched`. `doExecute` checks the latest
 * message first and otherwise waits, with `onState`, `onTimeout` and `onCancel` as the ways out,
 * all of which go through `stopWaiting`.
 */
#include "NBCI/CCmdNBCState.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace NBCI {

void CCmdNBCState::CStateReceiver::onMsgNBCStateChanged(const CMsgNBCStateChanged& message)
{
    if (isAttached()) {
        m_command.onState(message);
    }
}

CCmdNBCState::CCmdNBCState() = default;

CCmdNBCState::~CCmdNBCState() = default;

void CCmdNBCState::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Clutched", m_clutched));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeoutMs", m_timeoutMs, false));
}

void CCmdNBCState::doExecute()
{
    const MSGI::CMsgRef latest = CMsgNBCStateChanged::getLatest();
    const CMsgNBCStateChanged* state = CMsgNBCStateChanged::asLatest(latest);
    // With no message yet the state counts as clutched, so a command for clutched succeeds at
    // once.
    const bool reported = state == nullptr || state->getNeedleBarClutchStateClutched();
    if (reported == m_clutched) {
        notifySuccessful();
        return;
    }
    // Zero means check without waiting; a negative time-out skips the timer below and waits
    // without limit.
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CStateReceiver>(*this);
    }
    m_receiver->attach();
}

void CCmdNBCState::onState(const CMsgNBCStateChanged& state)
{
    if (isRunning() && state.getNeedleBarClutchStateClutched() == m_clutched) {
        // Receiver and timer are stopped before success is reported, so neither stays active for a
        // finished command.
        stopWaiting();
        notifySuccessful();
    }
}

void CCmdNBCState::onTimeout()
{
    stopWaiting();
    if (isRunning()) {
        notifyFailed();
    }
}

void CCmdNBCState::onCancel()
{
    stopWaiting();
}

void CCmdNBCState::stopWaiting()
{
    // The receiver is made on the first wait, so it can still be null here.
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
    stopTimeout();
}

}  // namespace NBCI
