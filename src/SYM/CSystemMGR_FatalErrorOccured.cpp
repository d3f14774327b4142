/*
 * Rests after a failure until termination is requested, either by a new event or by a request held
 * earlier.
 */
#include "SYM/CSystemMGR_FatalErrorOccured.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/SYMEventIds.h"

namespace SYM {

CSystemMGR_FatalErrorOccured::CSystemMGR_FatalErrorOccured(CSystemMGR& owner, OMState& parent)
    : OMState(parent, "FatalErrorOccured", OMStateKind::Leaf), m_owner(owner)
{
}

bool CSystemMGR_FatalErrorOccured::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case OMNullEventId:
        // A request held during boot is picked up here, since its own event was already consumed.
        if (m_owner.isTerminationHeld()) {
            return transitionTo(m_owner.m_terminate);
        }
        return false;
    case SYMI::evSYMTerminateId:
        return transitionTo(m_owner.m_terminate);
    default:
        return OMState::handle(event);
    }
}

}  // namespace SYM
