/*
 * Routes the updater's events by state, so that lengths are added only from entering a recordable
 * segment until one length after leaving it. The usual path is inactive, idle, waiting for the
 * first length, further lengths, last length, and back to idle. Lengths that arrive while inactive
 * or idle are not handled.
 */
#include "SWC/CSwcLMSUpdaterStates.h"

#include "SWC/CSwcLMSUpdater.h"
#include "SWC/SWCEvents.h"

namespace SWC {

namespace {

// Call it only for the update event: the cast is unchecked. The result refers into the event and
// is valid no longer than that.
const PARI::CParameterRef& lengthOf(const OMEvent& event)
{
    return static_cast<const CSwcLMSUpdaterTrigger&>(event).getLength();
}

}  // namespace

CSwcLMSUpdater_inactiveLMS::CSwcLMSUpdater_inactiveLMS(CSwcLMSUpdater& owner, OMState& parent)
    : OMOwnedState(owner, parent, "inactiveLMS")
{
}

bool CSwcLMSUpdater_inactiveLMS::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toSwcActivateLms_CSwcLMSUpdater_Event:
        return transitionTo(m_owner.getActiveState());
    default:
        return false;
    }
}

CSwcLMSUpdater_activeLMS::CSwcLMSUpdater_activeLMS(CSwcLMSUpdater& owner, OMState& parent)
    : OMOwnedState(owner, parent, "activeLMS", OMStateKind::Or)
{
}

bool CSwcLMSUpdater_activeLMS::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // None of the inner states handles this event, so it ends up here from whichever is current.
    // The recorded position is kept; it is forgotten at the next entry from idle.
    case toSwcDeactivateLms_CSwcLMSUpdater_Event:
        return transitionTo(m_owner.getInactiveState());
    default:
        return false;
    }
}

// Has no handler of its own; it groups the two states outside a segment and makes idle the default
// after activation.
CSwcLMSUpdater_nonRecordableSegment::CSwcLMSUpdater_nonRecordableSegment(CSwcLMSUpdater& owner, OMState& parent)
    : OMOwnedState(owner, parent, "nonRecordableSegment", OMStateKind::Or)
{
}

CSwcLMSUpdater_idle::CSwcLMSUpdater_idle(CSwcLMSUpdater& owner, OMState& parent) : OMOwnedState(owner, parent, "idle")
{
}

bool CSwcLMSUpdater_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSwcEnterRecordableSegment::kId:
        return transitionTo(m_owner.getWaitingOnFirstValueState(), [this] { m_owner.forgetRecordedSegment(); });
    default:
        return false;
    }
}

CSwcLMSUpdater_lastLMSValueConsumed::CSwcLMSUpdater_lastLMSValueConsumed(CSwcLMSUpdater& owner, OMState& parent)
    : OMOwnedState(owner, parent, "lastLMSValueConsumed")
{
}

bool CSwcLMSUpdater_lastLMSValueConsumed::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSwcEnterRecordableSegment::kId:
        // Unlike in idle, the recorded position is kept: the length still outstanding belongs to
        // the segment just left and is added there when it arrives.
        return transitionTo(m_owner.getWaitingOnFirstValueState());
    case toSwcUpdateLMSValue_CSwcLMSUpdater_Event: {
        const PARI::CParameterRef& length = lengthOf(event);
        // The action captures the length by reference from the event, so it must run before handle
        // returns.
        return transitionTo(m_owner.getIdleState(), [this, &length] { m_owner.addLength(length); });
    }
    default:
        return false;
    }
}

CSwcLMSUpdater_waitingOnFirstLMSValue::CSwcLMSUpdater_waitingOnFirstLMSValue(CSwcLMSUpdater& owner, OMState& parent)
    : OMOwnedState(owner, parent, "waitingOnFirstLMSValue")
{
}

bool CSwcLMSUpdater_waitingOnFirstLMSValue::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toSwcUpdateLMSValue_CSwcLMSUpdater_Event: {
        const PARI::CParameterRef& length = lengthOf(event);
        // After an entry from idle there is no recorded position yet, so this length is not added
        // and only starts the search for the position.
        return transitionTo(m_owner.getAdditionalValueState(), [this, &length] { m_owner.addLength(length); });
    }
    default:
        return false;
    }
}

CSwcLMSUpdater_additionalLMSValue::CSwcLMSUpdater_additionalLMSValue(CSwcLMSUpdater& owner, OMState& parent)
    : OMOwnedState(owner, parent, "additionalLMSValue")
{
}

bool CSwcLMSUpdater_additionalLMSValue::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toSwcUpdateLMSValue_CSwcLMSUpdater_Event: {
        const PARI::CParameterRef& length = lengthOf(event);
        return transitionTo(*this, [this, &length] { m_owner.addLength(length); });
    }
    case evSwcExitRecordableSegment::kId:
        // Leaving does not end the recording at once, because the length sewn last is reported
        // after the exit.
        return transitionTo(m_owner.getLastValueConsumedState());
    default:
        return false;
    }
}

}  // namespace SWC
