/*
 * Reacts to the initialisation event alone, by moving to the idle state; a message event falls to
 * the default branch and is not dispatched.
 */
#include "MSB/CMsgBus_Uninitialized.h"

#include "MSB/CMsgBus.h"
#include "MSB/MSBEventIds.h"

namespace MSB {

CMsgBus_Uninitialized::CMsgBus_Uninitialized(OMState& parent, CMsgBus& bus)
    : OMState(parent, "Uninitialized"), m_bus(bus)
{
}

bool CMsgBus_Uninitialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evInitializeMSBId:
        return transitionTo(m_bus.getIdleState());
    default:
        return OMState::handle(event);
    }
}

}  // namespace MSB
