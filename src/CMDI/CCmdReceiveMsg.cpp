/*
 * Compares messages by their encoded form: a run encodes the scripted message, attaches a receiver
 * to its channel, and encodes each arriving message the same way until one is equal. The receiver
 * is made on the first run and kept for later ones; a match or a timeout detaches it.
 */
#include "CMDI/CCmdReceiveMsg.h"

#include "MSGI/IMessage.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

void CCmdReceiveMsg::CReceiver::receive(const MSGI::IMessage& message)
{
    m_command.onReceived(message);
}

CCmdReceiveMsg::CCmdReceiveMsg() = default;

CCmdReceiveMsg::~CCmdReceiveMsg() = default;

void CCmdReceiveMsg::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    streamMessage(context);
}

void CCmdReceiveMsg::doExecute()
{
    if (m_receiver == nullptr) {
        if (m_message == nullptr) {
            traceText("No Message!", TCSI::kError);
            notifyFailed();
            return;
        }
        m_receiver = std::make_unique<CReceiver>(*this, m_message->getChannel());
        // Stays off the channel until the expected text is stored and the timeout started;
        // attaching is the last step of a run.
        m_receiver->detach();
    }
    // The fields were refreshed from their aliases just before.
    m_expected = encode(*m_message);
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
    m_receiver->attach();
}

void CCmdReceiveMsg::onTimeout()
{
    m_receiver->detach();
    notifyFailed();
}

void CCmdReceiveMsg::onReceived(const MSGI::IMessage& message)
{
    if (!isRunning()) {
        return;
    }
    // Encoding only reads the fields; the received message stays unchanged.
    if (encode(const_cast<MSGI::IMessage&>(message)) == m_expected) {
        m_receiver->detach();
        notifySuccessful();
    }
}

}  // namespace CMDI
