/*
 * Keeps the list of exception handlers and acts on the events that its states take from the queue.
 * Handlers are added and removed directly on the caller's thread, while delivery, low-memory
 * reports and trace draining are started by the state classes. The list is shared between both
 * sides, so changes to it are made under the server's lock.
 */
#include "EXM/CRegistrationServer.h"

#include "EXMI/Exceptions.h"
#include "EXMI/IExceptionHandler.h"
#include "EXMI/IExmMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ITraceController.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace EXM {

// Members are initialised in declaration order, so m_working must stay declared before the two
// substates that take it as their parent.
CRegistrationServer::CRegistrationServer(OMThread* thread, EXMI::IExmMGR& manager)
    : OMReactive(thread),
      m_manager(manager),
      m_working(*this, getRootState()),
      m_noDrainTrace(*this, m_working),
      m_drainingTrace(*this, m_working),
      m_ended(getRootState(), "ended", OMStateKind::Final)
{
    getRootState().setDefault(m_working);
    m_working.setDefault(m_noDrainTrace);
}

void CRegistrationServer::addHandler(EXMI::IExceptionHandler* handler)
{
    if (!VXK_CHECK(handler != nullptr, "CRegistrationServer", 86)) {
        return;
    }
    OMResourceGuard guard(getLock());
    // A handler registered twice is stored once, so it gets each exception once and a single
    // removal is enough.
    if (std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end()) {
        m_handlers.push_back(handler);
    }
}

void CRegistrationServer::removeHandler(EXMI::IExceptionHandler* handler)
{
    if (!VXK_CHECK(handler != nullptr, "CRegistrationServer", 99)) {
        return;
    }
    OMResourceGuard guard(getLock());
    const auto found = std::find(m_handlers.begin(), m_handlers.end(), handler);
    if (found != m_handlers.end()) {
        m_handlers.erase(found);
    }
}

void CRegistrationServer::propagate(EXMI::IException* exception)
{
    if (!VXK_CHECK(exception != nullptr, "CRegistrationServer", 69)) {
        return;
    }
    // A handler that unregisters from its own call (on this thread) leaves
    // the list at once: the ones still in it get the exception.
    const std::vector<EXMI::IExceptionHandler*> handlers = m_handlers;
    // Walking the copy keeps the iterators valid when a handler changes m_handlers during its
    // call. A pointer from the copy is only compared until it is found in the live list, so a
    // removed handler is not touched. A handler added meanwhile first sees the next exception.
    for (EXMI::IExceptionHandler* handler : handlers) {
        if (std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end()) {
            handler->handle(*exception);
        }
    }
}

void CRegistrationServer::reportLowMemory(bool outOfMemory)
{
    if (outOfMemory) {
        m_manager.throwException(new EXMI::CVXK_OutOfMemory());
    } else {
        m_manager.throwException(new EXMI::CVXK_LowMemory());
    }
}

void CRegistrationServer::drainTrace()
{
    if (TCSI::ITraceController* controller = TCSI::getTraceController()) {
        controller->drain();
    }
}

}  // namespace EXM
