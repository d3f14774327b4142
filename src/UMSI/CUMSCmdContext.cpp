/*
 * Finds or makes the session's context, sends moves through it and sorts the results that come
 * back. moveToWindow remembers the number of its message, and onMsgUMSResult accepts results with
 * that Id alone.
 */
#include "UMSI/CUMSCmdContext.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/ICmd.h"

namespace UMSI {

CUMSCmdContext* CUMSCmdContext::getUMSCmdContext(const CMDI::ICmd& command)
{
    CMDI::CCmdSession* session = command.getSession();
    if (session == nullptr) {
        return nullptr;
    }
    auto* context = session->findContext<CUMSCmdContext>();
    if (context == nullptr) {
        context = new CUMSCmdContext();
        session->addContext(context);
    }
    return context;
}

std::int32_t CUMSCmdContext::moveToWindow(const std::string& windowName, bool softStop, std::int32_t direction,
                                          std::uint32_t rotations, std::uint32_t speed)
{
    m_lastRequest =
        static_cast<std::int32_t>(sendMsgUMSMoveToWindow(windowName, softStop, direction, rotations, speed));
    return m_lastRequest;
}

void CUMSCmdContext::onMsgUMSResult(const CMsgUMSResult& message)
{
    // Once move 8 has followed move 7, a late result with Id 7 ends here and changes nothing.
    if (message.getId() != m_lastRequest) {
        return;
    }
    // Stored before the callback runs, so a callback that reads getLastState or getLastLeft sees
    // this result.
    m_lastLeft = message.getLeft();
    m_lastReason = message.getReason();
    m_lastState = message.getState();
    if (m_callback != nullptr) {
        m_callback->onMoveResult(message.getState(), message.getReason());
    }
}

}  // namespace UMSI
