/*
 * Passes a window name and the wish to register or unregister it to the session's window context.
 * It succeeds right after that call, without waiting for a window report, and fails only when
 * there is no context.
 */
#include "UMSI/CCmdUMSContextWindowRegister.h"

#include "UMSI/CUMSCmdWindowContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UMSI {

void CCmdUMSContextWindowRegister::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Register", m_register));
}

void CCmdUMSContextWindowRegister::doExecute()
{
    CUMSCmdWindowContext* context = CUMSCmdWindowContext::getUMSCmdWindowContext(*this);
    if (context == nullptr) {
        notifyFailed();
        return;
    }
    context->setWindowRegistered(m_windowName, m_register);
    notifySuccessful();
}

}  // namespace UMSI
