/*
 * Turns the distributor's events into calls on its owner, each run as the action of a state
 * transition. The sewing state takes the stitch updates, the tie-up releases and the start of a
 * combination, and leaves and re-enters itself for each. The active state runs the two window
 * phases and can change to silent, which answers nothing but the request to leave it. A handler
 * returns false for an event it does not take.
 */
#include "SWC/CSwcCoordDistributorStates.h"

#include "SWC/CSwcCoordDistributor.h"
#include "SWC/CSwcCoordDistributorEvents.h"
#include "SWC/CSwcLogicalAxis.h"

namespace SWC {

CSwcCoordDistributor_working::CSwcCoordDistributor_working(CSwcCoordDistributor& owner, OMState& parent)
    : OMOwnedState(owner, parent, "working", OMStateKind::Or)
{
}

CSwcCoordDistributor_sewing::CSwcCoordDistributor_sewing(CSwcCoordDistributor& owner, OMState& parent)
    : OMOwnedState(owner, parent, "sewing", OMStateKind::Or)
{
}

bool CSwcCoordDistributor_sewing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toSWCStartCurrentCombination_CSwcCoordDistributor_Event:
        // While the machine runs, the start is declined with false and no transition takes place.
        if (m_owner.isMachineRunning()) {
            return false;
        }
        return transitionTo(*this, [this] { m_owner.startCurrentCombination(); });
    case evSwcUpdateCurrentStitch::kId: {
        // Taken even when dropped, so the next request queues again.
        const std::int32_t stitch = m_owner.takeQueuedStitch();
        if (m_owner.isMachineRunning()) {
            return false;
        }
        // The stitch is the one last asked for, not the event's own: if 5 and then 7 are requested
        // before this event is handled, 7 is applied.
        return transitionTo(*this, [this, stitch] { m_owner.doUpdateCurrentStitch(stitch); });
    }
    // Unlike the queued update above, this one has no check for a running machine and uses the
    // number the event itself carries.
    case evSwcUpdateCurrentStitchImmediately::kId: {
        const std::int32_t stitch = static_cast<const evSwcUpdateCurrentStitchImmediately&>(event).getValue();
        return transitionTo(*this, [this, stitch] { m_owner.doUpdateCurrentStitch(stitch); });
    }
    case evSwcReleaseDedicatedTieUpStitches::kId: {
        const std::int32_t count = static_cast<const evSwcReleaseDedicatedTieUpStitches&>(event).getValue();
        return transitionTo(*this, [this, count] { m_owner.releaseDedicatedTieUpStitches(count); });
    }
    default:
        return false;
    }
}

CSwcCoordDistributor_active::CSwcCoordDistributor_active(CSwcCoordDistributor& owner, OMState& parent)
    : OMOwnedState(owner, parent, "active")
{
}

bool CSwcCoordDistributor_active::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toNotifyEnterAbsoluteCoordsWindow_CSwcCoordDistributor_Event:
        return transitionTo(*this, [this] { m_owner.processAbsolutePhase(); });
    case toNotifyEnterRelativeCoordsWindow_CSwcCoordDistributor_Event:
        return transitionTo(*this, [this] { m_owner.processRelativePhase(); });
    // The switch is a static of CSwcLogicalAxis, so it holds for the axes as a whole and not for
    // one of them. It stays off until the silent state's exit transition turns it on again.
    case toEnterSilentMode_CSwcCoordDistributor_Event:
        return transitionTo(m_owner.getSilentState(), [] { CSwcLogicalAxis::setMovesEnabled(false); });
    default:
        return false;
    }
}

CSwcCoordDistributor_silent::CSwcCoordDistributor_silent(CSwcCoordDistributor& owner, OMState& parent)
    : OMOwnedState(owner, parent, "silent")
{
}

bool CSwcCoordDistributor_silent::handle(const OMEvent& event)
{
    // The window phases are not cases here, so no absolute or relative phase is processed while
    // the distributor is silent.
    switch (event.getId()) {
    case toExitSilentMode_CSwcCoordDistributor_Event:
        return transitionTo(m_owner.getActiveState(), [] { CSwcLogicalAxis::setMovesEnabled(true); });
    default:
        return false;
    }
}

}  // namespace SWC
