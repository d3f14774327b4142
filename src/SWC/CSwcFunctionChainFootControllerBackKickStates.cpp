/*
 * Steps the back-kick chain from idle through the phases of working and back. A start either
 * finishes on the spot or enters working, where runningSWCPart, finishPending and stopPending
 * follow one another, each waiting for a single event. Events that a child does not take go up to
 * its parent, so cancelling is handled once in working and an untimely start once in main. The
 * paths back to idle all close the chain.
 */
#include "SWC/CSwcFunctionChainFootControllerBackKickStates.h"

#include "SWC/CSwcFunctionChainFootControllerBackKick.h"
#include "SWC/SWCEvents.h"

namespace SWC {

using CBackKick = CSwcFunctionChainFootControllerBackKick;

CSwcFunctionChainFootControllerBackKick_main::CSwcFunctionChainFootControllerBackKick_main(CBackKick& owner,
                                                                                           OMState& parent)
    : OMOwnedState(owner, parent, "main", OMStateKind::Or)
{
}

bool CSwcFunctionChainFootControllerBackKick_main::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Reached only when idle did not take the start, that is while the chain is working. The
    // transition to main itself leaves working and ends in the default child idle. As
    // cancelFunctionChain merely queues an event, the closing is called here directly.
    case evSwcStartFunctionChainFootControllerBackKick::kId:
        return transitionTo(*this, [this] {
            m_owner.logStartNotHandled("StartFunctionChainFootControllerBackKick");
            m_owner.cancelFunctionChain();
            m_owner.closeFunctionChain();
        });
    default:
        return false;
    }
}

CSwcFunctionChainFootControllerBackKick_idle::CSwcFunctionChainFootControllerBackKick_idle(CBackKick& owner,
                                                                                           OMState& parent)
    : OMOwnedState(owner, parent, "idle")
{
}

void CSwcFunctionChainFootControllerBackKick_idle::enter()
{
    // Entry and exit form a pair: the controller's securing input is enabled only while the chain
    // rests, so it cannot interfere with a chain at work.
    m_owner.setIdle(true);
    m_owner.observeZrgSecuring(true);
}

void CSwcFunctionChainFootControllerBackKick_idle::exit()
{
    m_owner.setIdle(false);
    m_owner.observeZrgSecuring(false);
}

bool CSwcFunctionChainFootControllerBackKick_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSwcStartFunctionChainFootControllerBackKick::kId:
        // This condition also acts: when it answers true, the stitches have already been
        // requested. It must therefore be evaluated just once for each start.
        if (m_owner.insertSecuringStitchesOnBackKick()) {
            return transitionTo(m_owner.getWorkingState(), [this] { m_owner.startShaftFading(); });
        }
        // No stitches means no stop to wait for. The transition to idle itself runs exit and entry
        // again, so the idle flag ends up true.
        return transitionTo(*this, [this] {
            m_owner.requestBackKickFinishingMode();
            m_owner.closeFunctionChain();
        });
    default:
        return false;
    }
}

CSwcFunctionChainFootControllerBackKick_working::CSwcFunctionChainFootControllerBackKick_working(CBackKick& owner,
                                                                                                 OMState& parent)
    : OMOwnedState(owner, parent, "working", OMStateKind::Or)
{
}

bool CSwcFunctionChainFootControllerBackKick_working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Serves all three children, so a cancel closes the chain in any phase. No finishing mode is
    // requested on this path.
    case evSwcCancelFunctionChainFootControllerBackKick::kId:
        return transitionTo(m_owner.getIdleState(), [this] { m_owner.closeFunctionChain(); });
    default:
        return false;
    }
}

CSwcFunctionChainFootControllerBackKick_runningSWCPart::CSwcFunctionChainFootControllerBackKick_runningSWCPart(
    CBackKick& owner, OMState& parent)
    : OMOwnedState(owner, parent, "runningSWCPart")
{
}

void CSwcFunctionChainFootControllerBackKick_runningSWCPart::enter()
{
    // The state ends itself: its entry queues the event that its own handler waits for, and the
    // step to finishPending follows when that event is dispatched.
    m_owner.notifySWCPartFinished();
}

bool CSwcFunctionChainFootControllerBackKick_runningSWCPart::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSwcFunctionChainFootControllerBackKickSWCPartFinished::kId:
        return transitionTo(m_owner.getFinishPendingState());
    default:
        return false;
    }
}

CSwcFunctionChainFootControllerBackKick_finishPending::CSwcFunctionChainFootControllerBackKick_finishPending(
    CBackKick& owner, OMState& parent)
    : OMOwnedState(owner, parent, "finishPending")
{
}

bool CSwcFunctionChainFootControllerBackKick_finishPending::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // The stop position counts only here. A report that is dispatched earlier, in idle or
    // runningSWCPart, is not remembered.
    case evSwcFunctionChainFootControllerBackKickStopPositionReached::kId:
        return transitionTo(m_owner.getStopPendingState());
    default:
        return false;
    }
}

CSwcFunctionChainFootControllerBackKick_stopPending::CSwcFunctionChainFootControllerBackKick_stopPending(
    CBackKick& owner, OMState& parent)
    : OMOwnedState(owner, parent, "stopPending")
{
}

bool CSwcFunctionChainFootControllerBackKick_stopPending::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // A machine stop is accepted only after the stop position, so a stop report dispatched in
    // finishPending does not finish the chain.
    case evSwcFunctionChainFootControllerBackKickMachineStopped::kId:
        return transitionTo(m_owner.getIdleState(), [this] {
            // The finishing mode is requested before the closing, in the same order as on the
            // short path from idle.
            m_owner.requestBackKickFinishingMode();
            m_owner.closeFunctionChain();
        });
    default:
        return false;
    }
}

}  // namespace SWC
