/*
 * Decides which fading and stop events count in which state and runs the matching controller
 * action with the transition. An event that a child does not take is answered with false and so
 * left to its parent, which lets running serve the stop requests for both regularRunning and
 * fading. A stop leads to waitingForStopped, and the reached stop position leads back to running.
 */
#include "SWC/CSwcFadeAndBreakControllerStates.h"

#include "SWC/CSwcFadeAndBreakController.h"
#include "SWC/SWCEvents.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SWC {

CSwcFadeAndBreakController_running::CSwcFadeAndBreakController_running(CSwcFadeAndBreakController& owner,
                                                                       OMState& parent)
    : OMOwnedState(owner, parent, "running", OMStateKind::Or)
{
}

void CSwcFadeAndBreakController_running::enter()
{
    // Runs when running is entered from outside, not on a change between its two children. With no
    // control linked, the warning of cancelFading therefore appears at the start already.
    m_owner.cancelFading();
}

bool CSwcFadeAndBreakController_running::handle(const OMEvent& event)
{
    // Tested in this order: bottom, top, preselected.
    switch (event.getId()) {
    case evSWCStopBottom::kId:
        return transitionTo(m_owner.getWaitingForStoppedState(), [this] { m_owner.stopAtBottom(); });
    case evSWCStopTop::kId:
        return transitionTo(m_owner.getWaitingForStoppedState(), [this] { m_owner.stopAtTop(); });
    case evSWCStopPreselected::kId:
        return transitionTo(m_owner.getWaitingForStoppedState(), [this] { m_owner.stopAtPreselected(); });
    default:
        return false;
    }
}

CSwcFadeAndBreakController_regularRunning::CSwcFadeAndBreakController_regularRunning(CSwcFadeAndBreakController& owner,
                                                                                     OMState& parent)
    : OMOwnedState(owner, parent, "regularRunning")
{
}

void CSwcFadeAndBreakController_regularRunning::enter()
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault, " -----> regularSewing entered ");
    }
}

bool CSwcFadeAndBreakController_regularRunning::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Only regularRunning takes this event. A second start request during fading finds no case in
    // fading or running, so the speed is not reduced twice.
    case evSWCStartFading::kId:
        return transitionTo(m_owner.getFadingState(), [this] { m_owner.startFading(); });
    default:
        return false;
    }
}

CSwcFadeAndBreakController_fading::CSwcFadeAndBreakController_fading(CSwcFadeAndBreakController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "fading")
{
}

bool CSwcFadeAndBreakController_fading::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSWCCancelFading::kId:
        // This change stays inside running, whose entry action does not run, so the cap has to be
        // lifted here.
        return transitionTo(m_owner.getRegularRunningState(), [this] { m_owner.cancelFading(); });
    default:
        return false;
    }
}

CSwcFadeAndBreakController_waitingForStopped::CSwcFadeAndBreakController_waitingForStopped(
    CSwcFadeAndBreakController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "waitingForStopped")
{
}

bool CSwcFadeAndBreakController_waitingForStopped::handle(const OMEvent& event)
{
    // The parent of this state is main and not running, so further stop requests find no taker and
    // the first one stands until the position is reached.
    switch (event.getId()) {
    case evSWCStopPositionReached::kId:
        return transitionTo(m_owner.getRunningState(), [this] { m_owner.cancelFading(); });
    default:
        return false;
    }
}

}  // namespace SWC
