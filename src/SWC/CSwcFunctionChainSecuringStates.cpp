/*
 * Decides which event moves the securing chain on and which of the owner's actions run on the way.
 * The normal path is `idle`, `triggerPending`, then `runningSWCPart`, `finishPending` and
 * `stopPending` inside `working`, and back to `idle`. A state that returns false passes the event
 * to its parent, so `working` and `main` hold the reactions their substates share. The states keep
 * no data of their own; what must outlive an event is stored in the owner.
 */
#include "SWC/CSwcFunctionChainSecuringStates.h"

#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/SWCEvents.h"

namespace SWC {

CSwcFunctionChainSecuring_main::CSwcFunctionChainSecuring_main(CSwcFunctionChainSecuring& owner, OMState& parent)
    : OMOwnedState(owner, parent, "main", OMStateKind::Or)
{
}

bool CSwcFunctionChainSecuring_main::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSwcStartFunctionChainSecuring::kId:
        // The target is `main` itself, whose default child brings the chain back to `idle` from
        // wherever it was.
        return transitionTo(*this, [this] {
            m_owner.logStartNotHandled("StartFunctionChainSecuring");
            // This only queues a cancel event, so the close that follows does the work within this
            // transition instead of waiting for that event.
            m_owner.cancelFunctionChain();
            m_owner.closeFunctionChain();
        });
    default:
        return false;
    }
}

CSwcFunctionChainSecuring_idle::CSwcFunctionChainSecuring_idle(CSwcFunctionChainSecuring& owner, OMState& parent)
    : OMOwnedState(owner, parent, "idle")
{
}

void CSwcFunctionChainSecuring_idle::enter()
{
    // Every way back to `idle` passes here, after a finished pass, a cancel or a rejected start,
    // so the transitions themselves need not switch the LED off.
    m_owner.switchLed(false);
    m_owner.setIdle(true);
}

bool CSwcFunctionChainSecuring_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSWCPrimeFunctionChain::kId: {
        // Only the LED state is taken from the event; the LED id was stored in the owner when the
        // prime was queued.
        const bool on = static_cast<const evSWCPrimeFunctionChain&>(event).getSecond() != 0;
        return transitionTo(m_owner.getTriggerPendingState(), [this, on] {
            m_owner.switchLed(on);
            // The chain already counts as busy while it waits for its trigger, not just from the
            // start of the work.
            m_owner.setIdle(false);
        });
    }
    default:
        return false;
    }
}

CSwcFunctionChainSecuring_triggerPending::CSwcFunctionChainSecuring_triggerPending(CSwcFunctionChainSecuring& owner,
                                                                                   OMState& parent)
    : OMOwnedState(owner, parent, "triggerPending")
{
}

void CSwcFunctionChainSecuring_triggerPending::enter()
{
    m_owner.setTriggerPending(true);
}

void CSwcFunctionChainSecuring_triggerPending::exit()
{
    m_owner.setTriggerPending(false);
}

bool CSwcFunctionChainSecuring_triggerPending::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSwcStartFunctionChainSecuring::kId: {
        // Copied out of the event before the transition, so the action holds the index by value
        // and not a reference to the event.
        const std::int32_t startIndex = static_cast<const evSwcStartFunctionChainSecuring&>(event).getKind();
        return transitionTo(m_owner.getWorkingState(), [this, startIndex] { m_owner.openFunctionChain(startIndex); });
    }
    case evSwcCancelFunctionChainSecuring::kId:
        return transitionTo(m_owner.getIdleState(), [this] { m_owner.closeFunctionChain(); });
    default:
        return false;
    }
}

CSwcFunctionChainSecuring_working::CSwcFunctionChainSecuring_working(CSwcFunctionChainSecuring& owner, OMState& parent)
    : OMOwnedState(owner, parent, "working", OMStateKind::Or)
{
}

bool CSwcFunctionChainSecuring_working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Taken here once for all three substates, none of which handles a cancel. The chain is
    // closed, but no finishing mode is requested and nothing is rewound.
    case evSwcCancelFunctionChainSecuring::kId:
        return transitionTo(m_owner.getIdleState(), [this] { m_owner.closeFunctionChain(); });
    default:
        return false;
    }
}

CSwcFunctionChainSecuring_runningSWCPart::CSwcFunctionChainSecuring_runningSWCPart(CSwcFunctionChainSecuring& owner,
                                                                                   OMState& parent)
    : OMOwnedState(owner, parent, "runningSWCPart")
{
}

bool CSwcFunctionChainSecuring_runningSWCPart::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // The three steps are accepted only in order: a stop position reported while the chain is
    // still here is taken by neither this state nor its parents, and does not move the chain.
    case evSwcFunctionChainSecuringSWCPartFinished::kId:
        return transitionTo(m_owner.getFinishPendingState());
    default:
        return false;
    }
}

CSwcFunctionChainSecuring_finishPending::CSwcFunctionChainSecuring_finishPending(CSwcFunctionChainSecuring& owner,
                                                                                 OMState& parent)
    : OMOwnedState(owner, parent, "finishPending")
{
}

bool CSwcFunctionChainSecuring_finishPending::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSwcFunctionChainStopPositionReached::kId:
        return transitionTo(m_owner.getStopPendingState());
    default:
        return false;
    }
}

CSwcFunctionChainSecuring_stopPending::CSwcFunctionChainSecuring_stopPending(CSwcFunctionChainSecuring& owner,
                                                                             OMState& parent)
    : OMOwnedState(owner, parent, "stopPending")
{
}

bool CSwcFunctionChainSecuring_stopPending::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSwcFunctionChainMachineStopped::kId:
        return transitionTo(m_owner.getIdleState(), [this] {
            // Only this path, the regular end of a pass, requests the finishing mode and rewinds.
            // Both calls use what the owner stored earlier: the securing parameters and the start
            // index.
            m_owner.requestSecuringFinishingMode();
            m_owner.closeFunctionChain();
            m_owner.rewindAfterSecuring();
        });
    default:
        return false;
    }
}

}  // namespace SWC
