/*
 * Decides what a command's runner does with its events. In running, an execution event runs the
 * command and a time-out request leads to checkTimeout, whose entry starts the timer and whose
 * exit stops it. The delay travels from the event to the timer through the runner.
 */
#include "CMDI/CAsyncRunnerStates.h"

#include "CMDI/CAsyncRunner.h"
#include "CMDI/CMDIEvents.h"

namespace CMDI {

namespace {

// The cast is unchecked: it holds only for states that belong to a CAsyncRunner.
ICmd::CAsyncRunner& runnerOf(OMState& state)
{
    return static_cast<ICmd::CAsyncRunner&>(state.getReactive());
}

}  // namespace

CAsyncRunner_running::CAsyncRunner_running(OMState& parent, OMState& checkTimeout)
    : OMState(parent, "running"), m_checkTimeout(checkTimeout)
{
}

bool CAsyncRunner_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evCMDIDoExecuteId:
        runnerOf(*this).runExecution();
        return true;
    case evCMDIWaitForTimeoutId:
        // The command may have ended while the request waited in the queue; then no timer is
        // started.
        if (!runnerOf(*this).getCommand().isRunning()) {
            return false;
        }
        // The delay must be stored before the transition, because enter() reads it from the
        // runner.
        runnerOf(*this).armTimeout(static_cast<const evCMDIWaitForTimeout&>(event).getMs());
        return transitionTo(m_checkTimeout);
    default:
        return OMState::handle(event);
    }
}

CAsyncRunner_checkTimeout::CAsyncRunner_checkTimeout(OMState& parent, OMState& running)
    : OMState(parent, "checkTimeout"), m_running(running)
{
}

void CAsyncRunner_checkTimeout::enter()
{
    m_timeout = scheduleTimeout(runnerOf(*this).getTimeoutMs());
}

void CAsyncRunner_checkTimeout::exit()
{
    cancelTimeout(m_timeout);
}

bool CAsyncRunner_checkTimeout::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        // The timer has already fired, so its handle is cleared before exit() passes it to
        // cancelTimeout.
        m_timeout = OMNoTimeout;
        transitionTo(m_running);
        // The command hears of the time-out after the transition back, and only if it is still
        // running.
        runnerOf(*this).fireTimeout();
        return true;
    }
    switch (event.getId()) {
    case evCMDICancelTimeoutId:
        return transitionTo(m_running);
    default:
        return OMState::handle(event);
    }
}

}  // namespace CMDI
