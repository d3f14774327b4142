/*
 * Passes exceptions from the delivering thread to an automaton on the consumer's thread. The
 * handler creates the automaton but gives up its ownership once it has started: from then on the
 * automaton ends itself on its own thread. Hence start must succeed before registration, since
 * handle drops whatever arrives earlier.
 */
#include "EXMI/CExceptionHandler.h"

#include "EXMI/CHandlerAutomaton.h"
#include "EXMI/EXMIEvents.h"
#include "EXMI/IExmMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

namespace EXMI {

CExceptionHandler::CExceptionHandler(OMThread* thread)
{
    if (VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CExceptionHandler", 135)) {
        m_automaton = new CHandlerAutomaton(thread, this);
    }
}

CExceptionHandler::~CExceptionHandler()
{
    // Unregistering comes first, so that no new exception is posted while the automaton is being
    // let go.
    if (m_registered && IExmMGR::findInstance() != nullptr) {
        IExmMGR::findInstance()->unregisterHandler(this);
        TCSI::trace(TCSI::Channel::EXMI, TCSI::kWarning, TCSI::kDefault,
                    "EXMI::CExceptionHandler deleted while still registered - handler will be unregistered!");
    }
    if (m_automaton == nullptr) {
        return;
    }
    // Must precede the terminate event: exceptions queued ahead of it are still processed, and
    // they then find a null handler instead of a deleted one.
    m_automaton->forgetHandler();
    if (m_started) {
        // The automaton ends and deletes itself on its thread.
        VXK_CHECK(m_automaton->gen(new evEXMITerminate), "CHandlerAutomaton", 55);
    } else {
        // Never started, so it would not process a terminate event and still belongs to this
        // object.
        delete m_automaton;
    }
}

bool CExceptionHandler::start()
{
    m_started = m_automaton != nullptr && m_automaton->startBehavior();
    return m_started;
}

void CExceptionHandler::setRegistered(bool registered)
{
    // Without a manager m_registered keeps its old value, so isRegistered() doesn't claim a
    // registration that never took place.
    IExmMGR* manager = IExmMGR::findInstance();
    if (manager == nullptr) {
        return;
    }
    m_registered = registered;
    if (registered) {
        manager->registerHandler(this);
    } else {
        manager->unregisterHandler(this);
    }
}

void CExceptionHandler::handle(IException& exception)
{
    if (!VXK_CHECK(m_started, "CExceptionHandler", 123)) {
        return;
    }
    // A refused post releases the event and with it its reference.
    m_automaton->gen(new evEXMIException(&exception));
}

}  // namespace EXMI
