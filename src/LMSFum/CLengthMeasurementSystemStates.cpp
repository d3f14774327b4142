#include "LMSFum/CLengthMeasurementSystemStates.h"

#include "LMSFum/CLengthMeasurementSystem.h"

namespace LMSFum {

CLengthMeasurementSystem_Working::CLengthMeasurementSystem_Working(CLengthMeasurementSystem& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CLengthMeasurementSystem_Working", OMStateKind::Or)
{
}

void CLengthMeasurementSystem_Working::exit()
{
    m_owner.sendDelta();
}

CLengthMeasurementSystem_Idle::CLengthMeasurementSystem_Idle(CLengthMeasurementSystem& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CLengthMeasurementSystem_Idle")
{
}

bool CLengthMeasurementSystem_Idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toLmsDriveStarted_CLengthMeasurementSystem_Event:
        return transitionTo(m_owner.getOnControlState());
    default:
        return false;
    }
}

CLengthMeasurementSystem_OnControl::CLengthMeasurementSystem_OnControl(CLengthMeasurementSystem& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CLengthMeasurementSystem_OnControl", OMStateKind::Or)
{
}

void CLengthMeasurementSystem_OnControl::enter()
{
    m_owner.dropStandstillMovement();
}

void CLengthMeasurementSystem_OnControl::exit()
{
    m_owner.sendDelta();
}

bool CLengthMeasurementSystem_OnControl::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toLMSOnReadPosition_CLengthMeasurementSystem_Event:
        m_owner.sendDelta();
        return true;
    default:
        return false;
    }
}

CLengthMeasurementSystem_Measuring::CLengthMeasurementSystem_Measuring(CLengthMeasurementSystem& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CLengthMeasurementSystem_Measuring")
{
}

bool CLengthMeasurementSystem_Measuring::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toLmsDriveStopped_CLengthMeasurementSystem_Event:
        return transitionTo(m_owner.getWaitEndState());
    default:
        return false;
    }
}

CLengthMeasurementSystem_waitEnd::CLengthMeasurementSystem_waitEnd(CLengthMeasurementSystem& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CLengthMeasurementSystem_waitEnd")
{
}

void CLengthMeasurementSystem_waitEnd::enter()
{
    m_owner.startStopDelay();
}

void CLengthMeasurementSystem_waitEnd::exit()
{
    m_owner.stopStopDelay();
}

bool CLengthMeasurementSystem_waitEnd::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toLmsDriveStarted_CLengthMeasurementSystem_Event:
        return transitionTo(m_owner.getMeasuringState());
    case toTimer_CLengthMeasurementSystem_Event:
        return transitionTo(m_owner.getIdleState());
    default:
        return false;
    }
}

}  // namespace LMSFum
