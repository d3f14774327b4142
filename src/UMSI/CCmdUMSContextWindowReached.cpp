/*
 * Waits as the callback of the session's window context until a report carries the wanted
 * in-window state, or until the timeout fails the command.
 */
#include "UMSI/CCmdUMSContextWindowReached.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UMSI {

void CCmdUMSContextWindowReached::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("InWindow", m_inWindow));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

void CCmdUMSContextWindowReached::doExecute()
{
    m_context = CUMSCmdWindowContext::getUMSCmdWindowContext(*this);
    if (m_context == nullptr) {
        notifyFailed();
        return;
    }
    m_context->setCallback(this);
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdUMSContextWindowReached::onWindowState(bool inWindow)
{
    // A report of the other state is ignored and the wait goes on; the callback is given back only
    // when the command ends.
    if (isRunning() && inWindow == m_inWindow) {
        release();
        notifySuccessful();
    }
}

void CCmdUMSContextWindowReached::onTimeout()
{
    release();
    notifyFailed();
}

void CCmdUMSContextWindowReached::release()
{
    if (m_context != nullptr) {
        m_context->releaseCallback(this);
    }
}

}  // namespace UMSI
