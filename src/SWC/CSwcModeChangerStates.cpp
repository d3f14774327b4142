/*
 * Decides which event moves the mode changer between waiting, sewing and termination, and leaves
 * the work itself to the owner. Handlers answer an event with a transition, often with a lambda as
 * its action, while enter and exit keep flags, silent mode, start lock and timer paired with a
 * state's lifetime. The sewingMode state holds the reactions common to its four substates, namely
 * termination and departure to a non-sewing run mode. The way back from silence to work leads
 * through a timed waiting state.
 */
#include "SWC/CSwcModeChangerStates.h"

#include "SWC/CSewingController.h"
#include "SWC/CSwcMode.h"
#include "SWC/CSwcModeChanger.h"
#include "SWC/SWCEvents.h"

namespace SWC {

namespace {

// These are the ids that modeFor() maps to a mode, and both lists must stay in step. An id
// accepted here but unknown there would enter sewing with a null mode and start nothing.
bool isEnterSewingEvent(OMEventId id)
{
    return id == SWCI::evSWCEnterSewingModeId || id == SWCI::evSWCEnterZRGSewingModeId ||
           id == SWCI::evSWCEnterFreeHandSewingId || id == SWCI::evSWCEnterServiceBalanceAdjustmentModeId;
}

// The cast is unchecked, so callers must first have compared the id with toSWCPrepareModeChangeId.
const CSwcPrepareModeChange& requestOf(const OMEvent& event)
{
    return static_cast<const CSwcPrepareModeChange&>(event);
}

}  // namespace

CSwcModeChanger_readyForModeChange::CSwcModeChanger_readyForModeChange(CSwcModeChanger& owner, OMState& parent)
    : CSwcModeChanger_State(owner, parent, "readyForModeChange")
{
}

void CSwcModeChanger_readyForModeChange::enter()
{
    m_owner.enterReadyForModeChange();
}

bool CSwcModeChanger_readyForModeChange::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    if (isEnterSewingEvent(id)) {
        // The event id picks the mode: evSWCEnterZRGSewingModeId, for example, makes modeFor()
        // return the m_zrg object, which switchSewingMode() then starts.
        return transitionTo(m_owner.m_sewingMode, [this, id] { m_owner.switchSewingMode(m_owner.modeFor(id)); });
    }
    switch (id) {
    case SWCI::evSWCEnterEmbroideryModeId:
        // Embroidery leads back into this same state, whose entry action disconnects the
        // notification again.
        return transitionTo(*this);
    case SWCI::evSWCPrepareTerminateId:
        return transitionTo(m_owner.m_readyToTerminate, [this] { m_owner.shutdownController(); });
    case SWCI::toSWCDoStartId:
        // Counts as handled although nothing happens, so the event goes no further.
        return true;
    default:
        return CSwcModeChanger_State::handle(event);
    }
}

CSwcModeChanger_readyToTerminate::CSwcModeChanger_readyToTerminate(CSwcModeChanger& owner, OMState& parent)
    : CSwcModeChanger_State(owner, parent, "readyToTerminate")
{
}

bool CSwcModeChanger_readyToTerminate::handle(const OMEvent& event)
{
    if (event.getId() == SWCI::evSWCTerminateId) {
        // The controller was already shut down on the way into this state; this step destroys it
        // and ends the behaviour.
        m_owner.terminate();
        return true;
    }
    return CSwcModeChanger_State::handle(event);
}

CSwcModeChanger_sewingMode::CSwcModeChanger_sewingMode(CSwcModeChanger& owner, OMState& parent)
    : CSwcModeChanger_State(owner, parent, "sewingMode", OMStateKind::Or)
{
}

void CSwcModeChanger_sewingMode::enter()
{
    m_owner.setInSewingMode(true);
}

void CSwcModeChanger_sewingMode::exit()
{
    // The flag falls last, so other threads still read sewing mode while the drive is unregistered
    // and the combination saved.
    m_owner.exitSewingMode();
    m_owner.setInSewingMode(false);
}

bool CSwcModeChanger_sewingMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SWCI::evSWCPrepareTerminateId:
        return transitionTo(m_owner.m_readyToTerminate, [this] {
            // No run mode follows a termination, so the stop gets the value that no real run mode
            // has.
            m_owner.stopCurrentMode(CSwcModeChanger::kLastRunMode);
            m_owner.shutdownController();
        });
    case SWCI::toSWCPrepareModeChangeId: {
        const CSwcPrepareModeChange& request = requestOf(event);
        // Requests that stay within sewing are the substates' business and are reported as not
        // handled here.
        if (!m_owner.leavesSewing(request)) {
            return false;
        }
        const std::int32_t runMode = request.getRunMode();
        const std::int32_t subMode = request.getSubMode();
        return transitionTo(m_owner.m_readyForModeChange, [this, runMode, subMode] {
            // The stop needs the current mode, so it has to come before forgetCurrentMode(); in
            // reverse order stopCurrentMode() would find null and do nothing.
            m_owner.stopCurrentMode(runMode);
            m_owner.setNext(CSwcPrepareModeChange(runMode, subMode));
            m_owner.forgetCurrentMode();
        });
    }
    default:
        return CSwcModeChanger_State::handle(event);
    }
}

CSwcModeChanger_sewingWorking::CSwcModeChanger_sewingWorking(CSwcModeChanger& owner, OMState& parent)
    : CSwcModeChanger_State(owner, parent, "sewingWorking")
{
}

void CSwcModeChanger_sewingWorking::enter()
{
    m_owner.enterSewingWorking();
}

bool CSwcModeChanger_sewingWorking::handle(const OMEvent& event)
{
    if (event.getId() != SWCI::toSWCPrepareModeChangeId) {
        return CSwcModeChanger_State::handle(event);
    }
    const CSwcPrepareModeChange& request = requestOf(event);
    // Silent is tested before idle, so a request that the manager puts in both classes goes to
    // SewingSilent.
    if (m_owner.isSewingSilentMode(request.getRunMode(), request.getSubMode())) {
        const std::int32_t runMode = request.getRunMode();
        const std::int32_t subMode = request.getSubMode();
        return transitionTo(m_owner.m_sewingSilent, [this, runMode, subMode] {
            // The silent request is stored as the next mode because finishSilentPhase() later
            // looks at its sub mode. The notification stays off until that same step.
            m_owner.setNext(CSwcPrepareModeChange(runMode, subMode));
            m_owner.disableNotification();
        });
    }
    if (m_owner.isSewingIdleMode(request.getRunMode(), request.getSubMode())) {
        return transitionTo(m_owner.m_sewingIdle);
    }
    return CSwcModeChanger_State::handle(event);
}

CSwcModeChanger_SewingSilent::CSwcModeChanger_SewingSilent(CSwcModeChanger& owner, OMState& parent)
    : CSwcModeChanger_State(owner, parent, "SewingSilent")
{
}

void CSwcModeChanger_SewingSilent::enter()
{
    // The flag rises before the controller goes silent and falls after it has left silence, so
    // readers on other threads see it set for the whole span.
    m_owner.setInSilentMode(true);
    m_owner.m_controller->enterSilentMode();
}

void CSwcModeChanger_SewingSilent::exit()
{
    m_owner.m_controller->exitSilentMode();
    m_owner.setInSilentMode(false);
}

bool CSwcModeChanger_SewingSilent::handle(const OMEvent& event)
{
    if (event.getId() == SWCI::toSWCPrepareModeChangeId) {
        const CSwcPrepareModeChange& request = requestOf(event);
        if (m_owner.isSewingWorkingMode(request.getRunMode(), request.getSubMode())) {
            const std::int32_t runMode = request.getRunMode();
            const std::int32_t subMode = request.getSubMode();
            return transitionTo(m_owner.m_waitForSilentFinished, [this, runMode, subMode] {
                // Stored as the current mode, not the next one: the next fields must keep the
                // request that began the silence until finishSilentPhase() has read them.
                m_owner.setCurrent(CSwcPrepareModeChange(runMode, subMode));
            });
        }
    }
    return CSwcModeChanger_State::handle(event);
}

CSwcModeChanger_waitForSilentFinished::CSwcModeChanger_waitForSilentFinished(CSwcModeChanger& owner, OMState& parent)
    : CSwcModeChanger_State(owner, parent, "waitForSilentFinished")
{
}

void CSwcModeChanger_waitForSilentFinished::enter()
{
    m_timeout = scheduleTimeout(CSwcModeChanger::kSilentFinishMs);
}

void CSwcModeChanger_waitForSilentFinished::exit()
{
    // A termination or departure can end the wait early, say 50 ms into the 200 ms; cancelling
    // keeps the timer from firing in a later state.
    cancelTimeout(m_timeout);
}

bool CSwcModeChanger_waitForSilentFinished::handle(const OMEvent& event)
{
    // Compares with the timer this state started, so another timeout does not end the silent
    // phase.
    if (isTimeout(event, m_timeout)) {
        return transitionTo(m_owner.m_sewingWorking, [this] { m_owner.finishSilentPhase(); });
    }
    return CSwcModeChanger_State::handle(event);
}

CSwcModeChanger_SewingIdle::CSwcModeChanger_SewingIdle(CSwcModeChanger& owner, OMState& parent)
    : CSwcModeChanger_State(owner, parent, "SewingIdle")
{
}

// The start is blocked for as long as the state is active, and exit() releases it whichever
// transition leads out. Without a current mode there is nothing to block or release.
void CSwcModeChanger_SewingIdle::enter()
{
    if (CSwcMode* mode = m_owner.getCurrentMode()) {
        mode->doDisableStart();
    }
}

void CSwcModeChanger_SewingIdle::exit()
{
    if (CSwcMode* mode = m_owner.getCurrentMode()) {
        mode->doEnableStart();
    }
}

bool CSwcModeChanger_SewingIdle::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    if (isEnterSewingEvent(id)) {
        // An enter event may change the mode while idle. If it names the mode already active,
        // switchSewingMode() returns at once and the effect is just the move to sewingWorking with
        // the start released.
        return transitionTo(m_owner.m_sewingWorking, [this, id] { m_owner.switchSewingMode(m_owner.modeFor(id)); });
    }
    if (id == SWCI::toSWCPrepareModeChangeId) {
        const CSwcPrepareModeChange& request = requestOf(event);
        if (m_owner.isSewingWorkingMode(request.getRunMode(), request.getSubMode())) {
            // A plain working request keeps the current mode, so no switch is needed and neither
            // the current nor the next run mode is updated.
            return transitionTo(m_owner.m_sewingWorking);
        }
    }
    return CSwcModeChanger_State::handle(event);
}

}  // namespace SWC
