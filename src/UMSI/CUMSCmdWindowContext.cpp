/*
 * Gives a session one shared window receiver, through which its commands register and unregister
 * windows by name and get the reports.
 */
#include "UMSI/CUMSCmdWindowContext.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/ICmd.h"

namespace UMSI {

CUMSCmdWindowContext* CUMSCmdWindowContext::getUMSCmdWindowContext(const CMDI::ICmd& command)
{
    CMDI::CCmdSession* session = command.getSession();
    if (session == nullptr) {
        return nullptr;
    }
    auto* context = session->findContext<CUMSCmdWindowContext>();
    if (context == nullptr) {
        // Made only when the search finds none, so later commands share the same receiver and
        // callback.
        context = new CUMSCmdWindowContext();
        session->addContext(context);
    }
    return context;
}

void CUMSCmdWindowContext::setWindowRegistered(const std::string& windowName, bool doRegister)
{
    if (doRegister) {
        registerWindow(windowName, 0);
    } else {
        unregisterWindow(windowName);
    }
}

void CUMSCmdWindowContext::onMsgUMSPositionWindowReached(const CMsgUMSPositionWindowReached& message)
{
    // Without a callback the report is dropped, not kept for the next one set.
    if (m_callback != nullptr) {
        m_callback->onWindowState(message.getInWindow());
    }
}

}  // namespace UMSI
