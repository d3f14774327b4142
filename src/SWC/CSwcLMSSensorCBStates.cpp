/*
 * Decides which sensor events have an effect in which state. The sensor is switched only by the
 * transitions into and out of the active state, so each switch-on is matched by one switch-off.
 * Counts are published in the active state alone; elsewhere they are not handled.
 */
#include "SWC/CSwcLMSSensorCBStates.h"

#include "SWC/CSwcLMSSensorCB.h"
#include "SWC/SWCEvents.h"

namespace SWC {

CSwcLMSSensorCB_inactive::CSwcLMSSensorCB_inactive(CSwcLMSSensorCB& owner, OMState& parent)
    : OMOwnedState(owner, parent, "inactive")
{
}

bool CSwcLMSSensorCB_inactive::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toSwcLmsSensorOn_CSwcLMSSensorCB_Event:
        return transitionTo(m_owner.getActiveState(), [this] { m_owner.switchSensor(true); });
    // Waiting switches nothing on; the sensor stays off until a later sensorOn finds an allowed
    // foot.
    case evSwcWaitForLmsPresserFootIsPossible::kId:
        return transitionTo(m_owner.getWaitState());
    default:
        return false;
    }
}

CSwcLMSSensorCB_waitForLmsPresserFootNotification::CSwcLMSSensorCB_waitForLmsPresserFootNotification(
    CSwcLMSSensorCB& owner, OMState& parent)
    : OMOwnedState(owner, parent, "waitForLmsPresserFootNotification")
{
}

bool CSwcLMSSensorCB_waitForLmsPresserFootNotification::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toSwcLmsSensorOn_CSwcLMSSensorCB_Event:
        return transitionTo(m_owner.getActiveState(), [this] { m_owner.switchSensor(true); });
    // Needs no switchSensor call, since the sensor was not switched on on the way here.
    case toSwcLmsSensorOff_CSwcLMSSensorCB_Event:
        return transitionTo(m_owner.getInactiveState());
    default:
        return false;
    }
}

CSwcLMSSensorCB_active::CSwcLMSSensorCB_active(CSwcLMSSensorCB& owner, OMState& parent)
    : OMOwnedState(owner, parent, "active")
{
}

bool CSwcLMSSensorCB_active::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toSwcLmsSensorOff_CSwcLMSSensorCB_Event:
        return transitionTo(m_owner.getInactiveState(), [this] { m_owner.switchSensor(false); });
    case toLMSSensorValueChanged_CSwcLMSSensorCB_Event: {
        // The cast holds because takeCounts builds this event id as a CSwcLMSSensorCBTrigger. The
        // action captures the caller's event by reference, so it must run before handle returns.
        const auto& value = static_cast<const CSwcLMSSensorCBTrigger&>(event);
        return transitionTo(*this,
                            [this, &value] { m_owner.publishLength(value.getCounts(), value.isChangeRequest()); });
    }
    default:
        return false;
    }
}

}  // namespace SWC
