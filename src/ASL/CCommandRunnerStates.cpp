/*
 * Decides when the runner may start a command: idle starts the next one, while executing only
 * collects new ones. Events that neither of these states takes go up to working, which handles
 * termination for both. A command leaves executing by reporting that it was executed, so one that
 * gives up repeating must report that too, or the commands behind it keep waiting.
 */
#include "ASL/CCommandRunnerStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CCommandRunner.h"
#include "ASL/CZrgCommand.h"

namespace ASL {

CCommandRunner_working::CCommandRunner_working(CCommandRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "working", OMStateKind::Or)
{
}

void CCommandRunner_working::enter()
{
    m_owner.clearRing();
}

bool CCommandRunner_working::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLDoPrepareTerminateId) {
        return transitionTo(m_owner.m_terminationPrepared);
    }
    return false;
}

CCommandRunner_idle::CCommandRunner_idle(CCommandRunner& owner, OMState& parent) : OMOwnedState(owner, parent, "idle")
{
}

void CCommandRunner_idle::enter()
{
    // Picks up commands that were queued while the previous one was executing.
    m_owner.executeNext();
}

bool CCommandRunner_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLAddToCmdListId:
        m_owner.queue(static_cast<const evASLAddToCmdList&>(event));
        m_owner.executeNext();
        return true;
    case ASLI::evASLExecuteCommandId: {
        const auto& execute = static_cast<const evASLExecuteCommand&>(event);
        CZrgCommand* command = execute.getCommand();
        IZRGFootCB* client = execute.getClient();
        return transitionTo(m_owner.m_executing, [this, command, client] {
            // From here the executing state itself keeps a second command from starting, so the
            // flag is no longer needed.
            m_owner.m_busy = false;
            // Counts are cleared only for a first run; the repetitions in executing leave them, so
            // that they can add up towards a limit.
            command->clearCounts();
            m_owner.execute(command, client);
        });
    }
    default:
        return false;
    }
}

CCommandRunner_executing::CCommandRunner_executing(CCommandRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "executing")
{
}

bool CCommandRunner_executing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLAddToCmdListId:
        // Only queued here, since entering idle starts the next command.
        m_owner.queue(static_cast<const evASLAddToCmdList&>(event));
        return true;
    case ASLI::evASLOnCommandExecutedId:
        return transitionTo(m_owner.m_idle);
    case ASLI::evASLOnCommandFailedId: {
        const auto& again = static_cast<const evASLOnCommandFailed&>(event);
        m_owner.execute(again.getCommand(), again.getClient());
        return true;
    }
    case ASLI::evASLOnCommandTimeoutId: {
        const auto& again = static_cast<const evASLOnCommandTimeout&>(event);
        m_owner.execute(again.getCommand(), again.getClient());
        return true;
    }
    case ASLI::evASLOnCommandCancelledId:
        // The ring is emptied as the transition's action because idle's entry would otherwise
        // start the next waiting command.
        return transitionTo(m_owner.m_idle, [this] { m_owner.clearRing(); });
    default:
        return false;
    }
}

}  // namespace ASL
