/*
 * Passes the message of a send event to the bus for dispatch and leaves other events to the base
 * state.
 */
#include "MSB/CMsgBus_Idle.h"

#include "MSB/CMsgBus.h"
#include "MSB/MSBEventIds.h"
#include "MSB/evSendMsg.h"

namespace MSB {

CMsgBus_Idle::CMsgBus_Idle(OMState& parent, CMsgBus& bus) : OMState(parent, "Idle"), m_bus(bus)
{
}

bool CMsgBus_Idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSendMsgId:
        // The id check above is what makes this cast valid.
        m_bus.dispatchMessage(static_cast<const evSendMsg&>(event).getMessage());
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace MSB
