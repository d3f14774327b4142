/*
 * Sorts the bus's events by state: the initialisation event moves Uninitialized to Idle, and only
 * Idle dispatches messages. Termination sits in the enclosing state, so neither sub-state has to
 * handle it.
 */
#include "MSB/CMsgBusStates.h"

#include "MSB/CMsgBus.h"
#include "MSB/MSBEventIds.h"
#include "MSB/MSBEvents.h"

namespace MSB {

bool CMsgBus_MSB::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evMSBTerminateId:
        // The bus belongs to nobody once the manager has forgotten it.
        m_owner.endBehavior(true);
        return true;
    default:
        return OMState::handle(event);
    }
}

bool CMsgBus_Uninitialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evInitializeMSBId:
        return transitionTo(m_owner.m_idle);
    default:
        return OMState::handle(event);
    }
}

bool CMsgBus_Idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSendMsgId:
        // The cast rests on the id alone, so evSendMsgId must stay reserved for evSendMsg. The
        // dispatch runs to its end before the event is done with.
        m_owner.dispatchMessage(static_cast<const evSendMsg&>(event).getMessage());
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace MSB
