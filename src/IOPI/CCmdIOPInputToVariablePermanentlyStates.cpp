/*
 * Runs the reading that an interrupt asked for when the queued event reaches the Running state;
 * other events go to the base state.
 */
#include "IOPI/CCmdIOPInputToVariablePermanentlyStates.h"

#include "IOPI/CCmdIOPInputToVariablePermanently.h"
#include "IOPI/IOPIEventIds.h"

namespace IOPI {

CInterruptReceiver_Running::CInterruptReceiver_Running(OMState& parent) : OMState(parent, "Running")
{
}

bool CInterruptReceiver_Running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evIOPIOnInterruptId:
        // The state is a member of CInterruptReceiver alone, which makes the cast valid.
        static_cast<CCmdIOPInputToVariablePermanently::CInterruptReceiver&>(getReactive()).readPoint();
        return transitionTo(*this);
    default:
        return OMState::handle(event);
    }
}

}  // namespace IOPI
