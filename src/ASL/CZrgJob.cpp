/*
 * Turns the answers to a job's single commands into events for the job's own state machine.
 * request() queues a command with the job as its client, and the ending comes back as a posted
 * event, so the job reacts to it in its own event handling and not inside the command's callback.
 */
#include "ASL/CZrgJob.h"

#include "ASL/ASLEvents.h"
#include "ASL/CCommandRunner.h"
#include "TCSI/Assert.h"
#include "oxf/OMThread.h"

namespace ASL {

CZrgJob::CZrgJob(OMThread* thread, CZRGReader& reader, CZRGWriter& writer, const char* name)
    : OMReactive(thread), CZrgCommand(reader, writer), m_name(name)
{
    VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), m_name, 1);
}

CZrgJob::~CZrgJob()
{
    stopDispatching();
}

void CZrgJob::post(OMEvent* event)
{
    VXK_CHECK(gen(event), m_name, 2);
}

void CZrgJob::prepareTermination(SYMI::CTokenRef token)
{
    post(new evASLDoPrepareTerminate(std::move(token)));
}

void CZrgJob::commandDone()
{
    post(new evASLCommandDone());
}

void CZrgJob::commandFailed()
{
    post(new evASLCommandFailed());
}

void CZrgJob::commandTimeout()
{
    post(new evASLCommandTimeout());
}

void CZrgJob::pageSizeIs(std::uint8_t /*size*/)
{
    VXK_CHECK(false, m_name, 3);
}

void CZrgJob::request(CZrgCommand& command)
{
    // setCommandRunner() must have been called before; otherwise the command is not queued and no
    // ending will follow.
    if (VXK_CHECK(m_runner != nullptr, m_name, 4)) {
        m_runner->addToCmdList(&command, this);
    }
}

bool CJunctionState::handle(const OMEvent& event)
{
    // Without a target the null event stays unhandled and the machine remains in this state.
    if (event.getId() == OMNullEventId && m_target != nullptr) {
        return transitionTo(*m_target);
    }
    return false;
}

}  // namespace ASL
