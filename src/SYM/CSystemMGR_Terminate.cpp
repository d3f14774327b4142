#include "SYM/CSystemMGR_Terminate.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_Terminate::CSystemMGR_Terminate(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "Terminate", OMStateKind::Or), m_owner(owner)
{
}

void CSystemMGR_Terminate::enter()
{
    m_owner.traceInfo("**** Prepare Terminate *****");
    m_owner.sendTerminateToLast();
}

}  // namespace SYM
