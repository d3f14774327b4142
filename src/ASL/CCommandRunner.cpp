/*
 * Turns calls and command callbacks into events for its own states, which then work on the ring of
 * waiting commands. An added command goes through the ring, then into an execute event, and then
 * runs until it reports back. The ring holds plain pointers, so a command and its client must stay
 * alive until the run is over.
 */
#include "ASL/CCommandRunner.h"

#include "ASL/ASLEvents.h"
#include "ASL/CZrgCommand.h"
#include "ASL/IZRGFootCB.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <string>

namespace ASL {

CCommandRunner::CCommandRunner(OMThread* thread)
    : OMReactive(thread),
      m_working(*this, getRootState()),
      m_idle(*this, m_working),
      m_executing(*this, m_working),
      m_terminationPrepared(getRootState())
{
    VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CCommandRunner", 1);
    getRootState().setDefault(m_working);
    m_working.setDefault(m_idle);
}

CCommandRunner::~CCommandRunner()
{
    // Must happen here, because the states and the ring are destroyed before the base class
    // destructor runs.
    stopDispatching();
}

void CCommandRunner::post(OMEvent* event, int assertionId)
{
    VXK_CHECK(gen(event), "CCommandRunner", assertionId);
}

void CCommandRunner::addToCmdList(CZrgCommand* command, IZRGFootCB* client)
{
    if (!VXK_CHECK(command != nullptr, "CCommandRunner", 2)) {
        return;
    }
    post(new evASLAddToCmdList(command, client), 3);
}

void CCommandRunner::cancel()
{
    post(new evASLOnCommandCancelled(), 4);
}

void CCommandRunner::prepareTermination(SYMI::CTokenRef token)
{
    post(new evASLDoPrepareTerminate(std::move(token)), 5);
}

void CCommandRunner::onCommandExecuted(CZrgCommand* /*command*/)
{
    post(new evASLOnCommandExecuted(), 6);
}

void CCommandRunner::onCommandFailed(CZrgCommand* command, IZRGFootCB* client)
{
    // The event carries command and client because their ring slot is already empty and the runner
    // keeps no other record of what is running.
    post(new evASLOnCommandFailed(command, client), 7);
}

void CCommandRunner::onCommandTimeout(CZrgCommand* command, IZRGFootCB* client)
{
    post(new evASLOnCommandTimeout(command, client), 8);
}

std::uint16_t CCommandRunner::getWaitingCount() const
{
    std::uint16_t count = 0;
    for (const CZrgCommand* command : m_commands) {
        count = static_cast<std::uint16_t>(count + (command != nullptr ? 1 : 0));
    }
    return count;
}

void CCommandRunner::clearRing()
{
    // Waiting commands are dropped without a call to their clients.
    m_commands.fill(nullptr);
    m_clients.fill(nullptr);
    m_writeIndex = 0;
    m_readIndex = 0;
    m_busy = false;
}

void CCommandRunner::queue(const evASLAddToCmdList& event)
{
    // A null slot marks free space, so all 16 slots can be used. After 16 adds with nothing taken
    // out, the write index is back at the read index and finds a command there, so the 17th is
    // refused.
    if (m_commands[m_writeIndex] != nullptr) {
        // Full: the command is not run, and its client must not wait for ever.
        TCSI::trace(
            TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
            std::string("ZRG-Command queue full, command ") + event.getCommand()->getCommandName() + " not executed");
        if (IZRGFootCB* client = event.getClient()) {
            client->commandFailed();
        }
        return;
    }
    m_commands[m_writeIndex] = event.getCommand();
    m_clients[m_writeIndex] = event.getClient();
    m_writeIndex = static_cast<std::uint16_t>((m_writeIndex + 1) % kSlots);
}

void CCommandRunner::executeNext()
{
    // m_busy covers the time between posting the execute event and handling it. Without it, an add
    // event arriving in between would post a second execute event, which the executing state does
    // not handle, and that command would be lost with its slot already emptied.
    if (m_busy || m_commands[m_readIndex] == nullptr) {
        return;
    }
    CZrgCommand* command = m_commands[m_readIndex];
    IZRGFootCB* client = m_clients[m_readIndex];
    m_commands[m_readIndex] = nullptr;
    m_clients[m_readIndex] = nullptr;
    m_readIndex = static_cast<std::uint16_t>((m_readIndex + 1) % kSlots);
    m_busy = true;
    post(new evASLExecuteCommand(command, client), 9);
}

void CCommandRunner::execute(CZrgCommand* command, IZRGFootCB* client)
{
    command->execute(client, this);
}

}  // namespace ASL
