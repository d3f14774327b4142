/*
 * Sends a copy of the command's message over the message's own channel and reports whether it was
 * delivered. The sender is made when the command is attached, so that has to happen before
 * execution; without a sender or message the command fails.
 */
#include "CMDI/CCmdMsg.h"

#include "MSGI/IMessage.h"
#include "MMU/ClassPoolRegistry.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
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
    // A script may send faster than the receivers take the messages: the
    // copy is refused while its pool holds only the program's reserve.
    const MMU::CUntypedMemPool* pool = MMU::findClassPool(m_message->getClassName());
    // A message class without a pool skips this check; a refusal comes before any copy is made.
    if (pool != nullptr && !getMessageDoor().admit(*pool)) {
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
    // `delivered` starts as false, so a send that does not set it counts as having no receiver.
    // The copy is not touched after this call; the trace below reads the name from the original.
    m_sender->send(copy, nullptr, &delivered);
    if (delivered) {
        notifySuccessful();
        return;
    }
    traceText(std::string("No Receiver for: ") + m_message->getClassName(), TCSI::kWarning);
    notifyFailed();
}

}  // namespace CMDI
