/*
 * Passes the received event on to the companion's answer() and enters the same state again, ready
 * for the next answer; other events go to the base state.
 */
#include "IOPI/CCmdIOPTestUARTStates.h"

#include "IOPI/CCmdIOPTestUART.h"
#include "IOPI/IOPIEventIds.h"

namespace IOPI {

CUARTContext_stateWaitResponse::CUARTContext_stateWaitResponse(OMState& parent) : OMState(parent, "stateWaitResponse")
{
}

bool CUARTContext_stateWaitResponse::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evIOPIUARTReceivedId:
        static_cast<CCmdIOPTestUART::CUARTContext&>(getReactive()).answer();
        return transitionTo(*this);
    default:
        return OMState::handle(event);
    }
}

}  // namespace IOPI
