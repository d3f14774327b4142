#include "CMDI/CCmdWait.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

void CCmdWait::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

void CCmdWait::doExecute()
{
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    } else if (m_timeoutMs == 0) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace CMDI
