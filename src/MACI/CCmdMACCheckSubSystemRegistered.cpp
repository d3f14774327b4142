/*
 * Asks the system manager once and ends within the same call, so a subsystem that registers later
 * is not waited for; a missing manager counts as a failure.
 */
#include "MACI/CCmdMACCheckSubSystemRegistered.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "SYMI/ISystemMGR.h"

namespace MACI {

void CCmdMACCheckSubSystemRegistered::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
}

void CCmdMACCheckSubSystemRegistered::doExecute()
{
    SYMI::ISystemMGR* system = SYMI::ISystemMGR::findInstance();
    if (system != nullptr && system->isSubSystemRegistered(m_name)) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace MACI
