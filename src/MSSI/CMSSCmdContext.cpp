/*
 * Links a session's commands to the sensor's requests: the context is created on first use,
 * remembers the id of each request it receives for later answers, and passes the request to the
 * one registered callback.
 */
#include "MSSI/CMSSCmdContext.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/ICmd.h"

namespace MSSI {

CMSSCmdContext* CMSSCmdContext::getMSSCmdContext(const CMDI::ICmd& command)
{
    CMDI::CCmdSession* session = command.getSession();
    if (session == nullptr) {
        return nullptr;
    }
    auto* context = session->findContext<CMSSCmdContext>();
    if (context == nullptr) {
        context = new CMSSCmdContext();
        session->addContext(context);
    }
    return context;
}

std::uint32_t CMSSCmdContext::sendResult(std::int32_t state)
{
    return sendMsgMSSResult(m_lastId, state);
}

void CMSSCmdContext::onMsgMSSSet(const CMsgMSSSet& message)
{
    // Stored before the callback runs, so an answer sent from inside it already refers to this
    // request.
    m_lastId = static_cast<std::int32_t>(message.getSequenceNumber());
    if (m_callback != nullptr) {
        m_callback->onMsgMSSSet(message.getState(), message.getValue(), m_lastId);
    }
}

}  // namespace MSSI
