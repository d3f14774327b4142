/*
 * Copies an input's reading into a session variable, first at execution and then on a timer or at
 * interrupts, with the sign of the polling time choosing the mode. Both ways end in readPoint;
 * interrupts get there through a receiver object that queues an event and reads when its state
 * handles it. A change of the watched polling variable switches modes while the binding is active.
 * endBinding takes down the watch, the timer and the receiver, for cancelling and destruction
 * alike.
 */
#include "IOPI/CCmdIOPInputToVariablePermanently.h"

#include "IOPI/IAnalogInput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IMachinePosition.h"
#include "IOPI/IOPIEvents.h"
#include "IOPI/ScriptPointAccess.h"
#include "CMDI/CCmdSession.h"
#include "OSSI/Assert.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMThread.h"

#include <utility>

namespace IOPI {

namespace {
constexpr const char* kCCmdIOPInputToVariablePermanentlySource = "CCmdIOPInputToVariablePermanently";
}  // namespace

CCmdIOPInputToVariablePermanently::CCmdIOPInputToVariablePermanently() = default;

CCmdIOPInputToVariablePermanently::~CCmdIOPInputToVariablePermanently()
{
    endBinding();
}

void CCmdIOPInputToVariablePermanently::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PollingTimeMs", m_pollingTimeMs));
}

void CCmdIOPInputToVariablePermanently::forwardToChildren()
{
    if (m_digitalInput == nullptr && m_analogInput == nullptr && m_machinePosition == nullptr) {
        resolveScriptInput(m_name, m_digitalInput, m_analogInput, m_machinePosition);
    }
}

bool CCmdIOPInputToVariablePermanently::readPoint()
{
    std::int32_t reading = 0;
    if (!readScriptInput(m_digitalInput, m_analogInput, m_machinePosition, 1, reading)) {
        return false;
    }
    // Passing through unsigned turns a reading of -1 into 4294967295 in the variable.
    setSessionVariable(*this, m_variable, static_cast<double>(static_cast<std::uint32_t>(reading)));
    return true;
}

void CCmdIOPInputToVariablePermanently::doExecute()
{
    // A second execution while the binding is active succeeds without reading or setting anything
    // up again.
    if (m_active) {
        notifySuccessful();
        return;
    }
    m_active = true;
    if (!readPoint()) {
        traceText("Invalid IOP-Input " + m_name + " or failed to read", TCSI::kWarning);
        notifyFailed();
        return;
    }
    std::int32_t pollingTimeMs = 0;
    if (!takePollingTime(*this, m_pollingTimeMs, m_watched, pollingTimeMs)) {
        traceText("PollingTimeMs-Variable: " + m_pollingTimeMs + " not defined!", TCSI::kWarning);
        notifyFailed();
        return;
    }
    if (pollingTimeMs > 0) {
        startTimerPeriodic(static_cast<std::uint32_t>(pollingTimeMs));
    } else if (pollingTimeMs < 0) {
        enterInterruptMode();
    }
    notifySuccessful();
}

void CCmdIOPInputToVariablePermanently::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // The result is dropped: after a failed read the variable keeps its last value and the timer
    // runs on.
    readPoint();
}

void CCmdIOPInputToVariablePermanently::onVariableChanged(const std::string& name, double value)
{
    if (!m_active || name != m_pollingTimeMs) {
        return;
    }
    // The old period ends first whatever the new time is, so switching to interrupts or to 0
    // leaves no polling behind.
    stopTimer();
    const std::int32_t pollingTimeMs = truncateToInt32(value);
    if (pollingTimeMs > 0) {
        leaveInterruptMode();
        startTimerPeriodic(static_cast<std::uint32_t>(pollingTimeMs));
    } else if (pollingTimeMs < 0) {
        enterInterruptMode();
    } else {
        leaveInterruptMode();
    }
}

void CCmdIOPInputToVariablePermanently::enterInterruptMode()
{
    // Analog inputs and machine positions have no interrupt mode here, so their variable keeps the
    // value last read. A receiver already in place is kept, so going from -1 to -5 changes
    // nothing.
    if (m_digitalInput == nullptr || m_interruptReceiver != nullptr) {
        return;
    }
    CMDI::CCmdSession* session = getSession();
    auto receiver = std::make_unique<CInterruptReceiver>(*this, session != nullptr ? session->getThread() : nullptr);
    // Until the input accepts the receiver, the unique_ptr owns it, so a refusal deletes it and
    // leaves the mode off.
    if (m_digitalInput->registerInterruptCB(receiver.get())) {
        m_interruptReceiver = receiver.release();
    }
}

void CCmdIOPInputToVariablePermanently::leaveInterruptMode()
{
    if (m_interruptReceiver == nullptr) {
        return;
    }
    // No interrupt reaches the receiver once it is unregistered. Ending its
    // behaviour drops a reading still queued and deletes it, after the
    // reading under way when that reading is what ends interrupt mode.
    m_digitalInput->unregisterInterruptCB(m_interruptReceiver);
    // The member is cleared before the behaviour ends, so it never points to a receiver that is
    // already being deleted.
    std::exchange(m_interruptReceiver, nullptr)->endBehavior(true);
}

void CCmdIOPInputToVariablePermanently::endBinding()
{
    if (m_watched != nullptr) {
        m_watched->removeCallback(this);
        m_watched = nullptr;
    }
    stopTimer();
    m_active = false;
    leaveInterruptMode();
}

CCmdIOPInputToVariablePermanently::CInterruptReceiver::CInterruptReceiver(CCmdIOPInputToVariablePermanently& command,
                                                                          OMThread* thread)
    : OMReactive(thread), m_command(command), m_event(new evIOPIOnInterrupt()), m_running(getRootState())
{
    // With no thread given the current one is judged instead, and a null current thread counts as
    // main.
    const bool onMain = thread != nullptr ? thread == OMThread::getMainThread()
                                          : OMThread::getCurrentThread() == nullptr ||
                                                OMThread::getCurrentThread() == OMThread::getMainThread();
    VXK_CHECK(!onMain, kCCmdIOPInputToVariablePermanentlySource, 1);
    // Running must be the default state before startBehavior enters it.
    getRootState().setDefault(m_running);
    startBehavior();
}

CCmdIOPInputToVariablePermanently::CInterruptReceiver::~CInterruptReceiver() = default;

void CCmdIOPInputToVariablePermanently::CInterruptReceiver::onInterrupt()
{
    // The event is kept (never deleted by the framework): a refused post
    // (a full queue) only loses this reading.
    gen(m_event.get());
}

}  // namespace IOPI
