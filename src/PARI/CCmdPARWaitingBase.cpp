#include "PARI/CCmdPARWaitingBase.h"

#include "PARI/CCurrentValueTable.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace PARI {

CCmdPARWaitingBase::CCmdPARWaitingBase(EResolve resolve, EWriteName writeName) : CCmdPARBase(resolve, writeName)
{
}

CCmdPARWaitingBase::~CCmdPARWaitingBase() = default;

void CCmdPARWaitingBase::describeTimeout(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

void CCmdPARWaitingBase::listen()
{
    // The owner stores and delivers its broadcast in one step: a receiver
    // added after the command looked at the current value would miss an
    // answer that came in between.
    if (m_timeoutMs == 0 || m_listening) {
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CParamReceiver>(this);
    }
    m_receiver->setListening(m_id, true);
    m_listening = true;
}

void CCmdPARWaitingBase::testOrWait()
{
    listen();
    if (holdsFor(getParameter(m_id))) {
        stopListening();
        onEnded();
        notifySuccessful();
        return;
    }
    if (m_timeoutMs == 0) {
        onEnded();
        notifyFailed();
        return;
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdPARWaitingBase::onParameterBroadcast(const CParameterRef& parameter)
{
    if (!isRunning() || !holdsFor(parameter)) {
        return;
    }
    stopListening();
    onEnded();
    notifySuccessful();
}

void CCmdPARWaitingBase::onTimeout()
{
    stopListening();
    onEnded();
    notifyFailed();
}

void CCmdPARWaitingBase::onCancel()
{
    stopListening();
    onEnded();
}

void CCmdPARWaitingBase::stopListening()
{
    if (m_listening && m_receiver != nullptr && m_id >= 0) {
        m_receiver->setListening(m_id, false);
    }
    m_listening = false;
}

}  // namespace PARI
