#include "CMDI/CCmdMsg.h"

#include "MSGI/IMessage.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

CCmdMsg::CCmdMsg() = default;

CCmdMsg::~CCmdMsg() = default;

void CCmdMsg::onAttached()
{
    if (m_message != nullptr && m_sender == nullptr) {
        m_sender = std::make_unique<CSender>(m_message->getChannel());
    }
}

void CCmdMsg::doExecute()
{
    if (m_message == nullptr || m_sender == nullptr) {
        traceText("No Sender or Message!", TCSI::kError);
        notifyFailed();
        return;
    }
    MSGI::IMessage* copy = copyOf(*m_message);
    if (copy == nullptr) {
        traceText(std::string("No copy of: ") + m_message->getClassName(), TCSI::kError);
        notifyFailed();
        return;
    }
    bool delivered = false;
    m_sender->send(copy, nullptr, &delivered);
    if (delivered) {
        notifySuccessful();
        return;
    }
    traceText(std::string("No Receiver for: ") + m_message->getClassName(), TCSI::kWarning);
    notifyFailed();
}

}  // namespace CMDI
