/*
 * Streams the one argument and passes an abort on to the session's owner; a missing session is the
 * only case in which the abort command reports a result itself.
 */
#include "CMDI/CCmdSimple.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/ICmdSessionCB.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

void CCmdXXXYYY::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MyArgument", m_myArgument));
}

void CCmdAbortSession::doExecute()
{
    CCmdSession* session = getSession();
    if (session == nullptr) {
        notifyFailed();
        return;
    }
    if (session->getOwner() != nullptr) {
        session->getOwner()->abortSession();
    }
}

}  // namespace CMDI
