#include "CMDI/CAsyncRunner.h"

#include "CMDI/CCmdSession.h"
#include "MSGI/COutsideSendScope.h"
#include "TCSI/Assert.h"

namespace CMDI {

ICmd::CAsyncRunner::CAsyncRunner(ICmd& command, OMThread* thread)
    : OMReactive(thread),
      m_command(command),
      m_running(getRootState(), m_checkTimeout),
      m_checkTimeout(getRootState(), m_running)
{
    getRootState().setDefault(m_running);
    VXK_CHECK(startBehavior(), "CAsyncRunner", 1);
}

void ICmd::CAsyncRunner::runExecution()
{
    // Cancelled while its execution waited in the queue: nothing is done.
    if (m_command.isCancelled()) {
        return;
    }
    if (!m_command.copyVariablesToAttributes()) {
        m_command.notifyFailed();
        return;
    }
    m_command.m_sendRefused.store(false);
    {
        CCmdSession* const session = m_command.getSession();
        const MSGI::COutsideSendScope outside(getMessageDoor(), &m_command.m_sendRefused,
                                              session != nullptr ? &session->getSentMessages() : nullptr);
        m_command.doExecute();
    }
    if (m_command.m_sendRefused.load() && m_command.isRunning()) {
        // It may wait for the answer to a message that never went.
        m_command.notifyFailed();
        m_command.cancel();
    }
}

void ICmd::CAsyncRunner::fireTimeout()
{
    if (m_command.isRunning()) {
        m_command.onTimeout();
    }
}

}  // namespace CMDI
