/*
 * Decides what each tension event does in the idle and in the raised state. Entering a state
 * switches the receivers, and the handlers run the owner's action first and then change state. A
 * handler returns false for an event it does not know.
 */
#include "EMMCmd/CAdjustThreadTensionStates.h"

#include "EMMCmd/CAdjustThreadTension.h"

namespace EMMStrategiesNG {

CAdjustThreadTension_Idle::CAdjustThreadTension_Idle(CAdjustThreadTension& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CAdjustThreadTension_Idle")
{
}

void CAdjustThreadTension_Idle::enter()
{
    m_owner.listen(false);
}

bool CAdjustThreadTension_Idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEMMIncreaseTension_CAdjustThreadTension_Event:
        m_owner.raise();
        // The partner state is found by position, as the last child of the root; adding a state
        // behind it would change the target.
        return transitionTo(*getParent()->getChildren().back());
    case toEMMSetTension_CAdjustThreadTension_Event:
        // The cast relies on this id being generated only with CAdjustThreadTensionSetEvent, never
        // with a plain OMEvent.
        m_owner.passOn(static_cast<const CAdjustThreadTensionSetEvent&>(event).getTension());
        return true;
    default:
        return false;
    }
}

CAdjustThreadTension_IncreaseThreadTension::CAdjustThreadTension_IncreaseThreadTension(CAdjustThreadTension& owner,
                                                                                       OMState& parent)
    : OMOwnedState(owner, parent, "CAdjustThreadTension_IncreaseThreadTension")
{
}

void CAdjustThreadTension_IncreaseThreadTension::enter()
{
    m_owner.listen(true);
}

bool CAdjustThreadTension_IncreaseThreadTension::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEMMDriveStopped_CAdjustThreadTension_Event:
    case toEMMRestoreTension_CAdjustThreadTension_Event:
        m_owner.restore();
        return transitionTo(*getParent()->getChildren().front());
    case toEMMSetTension_CAdjustThreadTension_Event:
        // Consumed without effect: the requested value is dropped, not kept for the return to
        // Idle.
        return true;
    default:
        return false;
    }
}

}  // namespace EMMStrategiesNG
