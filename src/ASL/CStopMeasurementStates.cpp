/*
 * While working, a result event runs the owner's checkReply; a termination request switches to a
 * state that swallows each event, so later results are no longer judged.
 */
#include "ASL/CStopMeasurementStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CStopMeasurement.h"

namespace ASL {

CStopMeasurement_working::CStopMeasurement_working(CStopMeasurement& owner, OMState& parent)
    : OMOwnedState(owner, parent, "working")
{
}

bool CStopMeasurement_working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCheckResultId:
        m_owner.checkReply();
        return true;
    case ASLI::evASLDoPrepareTerminateId:
        return transitionTo(m_owner.m_terminationPrepared);
    default:
        return false;
    }
}

}  // namespace ASL
