#include "CMDI/CAsyncRunner.h"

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
    if (m_command.copyVariablesToAttributes()) {
        m_command.doExecute();
    } else {
        m_command.notifyFailed();
    }
}

void ICmd::CAsyncRunner::fireTimeout()
{
    if (m_command.isRunning()) {
        m_command.onTimeout();
    }
}

}  // namespace CMDI
