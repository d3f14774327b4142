/*
 * Executing only sets up a receiver and reports success; the copying happens later, in onReceived,
 * once per arriving message. Each message is decoded into the command's own message, and the
 * aliases then carry its fields to the session variables.
 */
#include "CMDI/CCmdReceiveMsgToVariable.h"

#include "CMDI/CAttributeToVariableStreamer.h"
#include "MSGI/IMessage.h"
#include "SERI/ISimpleAttribute.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

void CCmdReceiveMsgToVariable::CReceiver::receive(const MSGI::IMessage& message)
{
    m_command.onReceived(message);
}

CCmdReceiveMsgToVariable::CCmdReceiveMsgToVariable() = default;

CCmdReceiveMsgToVariable::~CCmdReceiveMsgToVariable() = default;

void CCmdReceiveMsgToVariable::doExecute()
{
    if (!hasAliases()) {
        traceText("No ALIAS-Attributes defined for Message!", TCSI::kError);
        notifyFailed();
        return;
    }
    // A repeated execution keeps the existing receiver, so one arrival is not copied twice.
    if (m_receiver == nullptr) {
        if (m_message == nullptr) {
            traceText("No Message!", TCSI::kError);
            notifyFailed();
            return;
        }
        m_receiver = std::make_unique<CReceiver>(*this, m_message->getChannel());
    }
    notifySuccessful();
}

void CCmdReceiveMsgToVariable::onReceived(const MSGI::IMessage& message)
{
    // Does not ask for a running command, since success was reported before messages arrive.
    if (m_message == nullptr || getSession() == nullptr) {
        return;
    }
    if (!decodeInto(encode(const_cast<MSGI::IMessage&>(message)), *m_message)) {
        return;
    }
    for (const auto& alias : getAliases()) {
        CAttributeToVariableStreamer streamer(*this);
        if (!streamer.copy(*alias)) {
            // A failed alias is traced and the remaining ones are still copied.
            traceText(streamer.getErrorText(), TCSI::kError);
        }
    }
}

}  // namespace CMDI
