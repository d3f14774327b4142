/*
 * Drives the two clock outputs through a small state machine. A start trigger pulses the monoflop,
 * then the flip-flop after a short wait, and after a second wait enters triggerMF, where a
 * periodic timer repeats the monoflop pulse. Each tick there also checks the thread watchdog; a
 * missed deadline stops the clock, tells the safety object and throws an exception. bindOutputs()
 * and initialize() have to run before the first trigger.
 */
#include "USSOM2/CTriggerMonoFlop.h"

#include "USSOM2/CUpperShaftSecurity.h"

#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace USSOM2 {

namespace {

class CTriggerEvent final : public OMEvent {
public:
    explicit CTriggerEvent(ETriggerMonoFlopEventId id) : OMEvent(id) {}
    const char* getClassName() const override
    {
        return getId() == toStartTriggerId ? "toStartTrigger" : "toStopTrigger";
    }
};

}  // namespace

CTriggerMonoFlopState::CTriggerMonoFlopState(CTriggerMonoFlop& owner, OMState& parent, const char* name, EId id)
    : OMOwnedState(owner, parent, name), m_id(id)
{
}

void CTriggerMonoFlopState::enter()
{
    switch (m_id) {
    case kWaitFFStart1:
    case kWaitFFStart2:
        m_timeout = scheduleTimeout(CTriggerMonoFlop::kFlipFlopWaitMs);
        break;
    case kTriggerMF:
        m_owner.startClock();
        break;
    default:
        break;
    }
}

void CTriggerMonoFlopState::exit()
{
    switch (m_id) {
    case kWaitFFStart1:
    case kWaitFFStart2:
        cancelTimeout(m_timeout);
        break;
    case kTriggerMF:
        // The clock is stopped here and not in stopTrigger(), so leaving triggerMF is what ends
        // both the ticks and the watchdog checks.
        m_owner.stopTimer();
        m_owner.m_watchDog.stopChecks();
        break;
    default:
        break;
    }
}

bool CTriggerMonoFlopState::handle(const OMEvent& event)
{
    switch (m_id) {
    case kIdle:
        if (event.getId() == toStartTriggerId) {
            // Restarts every watcher's deadline; they watch while the clock runs.
            m_owner.m_watchDog.startChecks();
            // With a 20 ms period the monoflop is pulsed at 0 ms, the flip-flop at about 5 ms, the
            // monoflop again at about 10 ms as the timer starts, and then at about 30, 50 and 70
            // ms.
            m_owner.pulseMonoFlop();
            return transitionTo(m_owner.m_waitFFStart1);
        }
        return false;
    case kWaitFFStart1:
        if (isTimeout(event, m_timeout)) {
            // This timeout has fired; forgetting its handle keeps exit() from cancelling one that
            // is gone.
            m_timeout = OMNoTimeout;
            m_owner.pulseFlipFlop();
            return transitionTo(m_owner.m_waitFFStart2);
        }
        return false;
    case kWaitFFStart2:
        if (isTimeout(event, m_timeout)) {
            m_timeout = OMNoTimeout;
            return transitionTo(m_owner.m_triggerMF);
        }
        return false;
    case kTriggerMF:
        if (event.getId() == toStopTriggerId) {
            return transitionTo(m_owner.m_idle);
        }
        return false;
    default:
        return false;
    }
}

CTriggerMonoFlop::CTriggerMonoFlop(OMThread* thread)
    : OMReactive(thread),
      m_watchDog(this),
      m_idle(*this, getRootState(), "idle", CTriggerMonoFlopState::kIdle),
      m_waitFFStart1(*this, getRootState(), "waitFFStart1", CTriggerMonoFlopState::kWaitFFStart1),
      m_waitFFStart2(*this, getRootState(), "waitFFStart2", CTriggerMonoFlopState::kWaitFFStart2),
      m_triggerMF(*this, getRootState(), "triggerMF", CTriggerMonoFlopState::kTriggerMF)
{
    getRootState().setDefault(m_idle);
}

CTriggerMonoFlop::~CTriggerMonoFlop()
{
    // No tick may reach the object once it is being destroyed.
    stopTimer();
}

bool CTriggerMonoFlop::bindOutputs()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    const auto find = [points](const char* name) -> IOPI::IDigitalOutput* {
        IOPI::IDigitalOutput* output = points != nullptr && points->existsIOPoint(name)
                                           ? IOPI::toDigitalOutput(points->getIOPoint(name))
                                           : nullptr;
        if (output == nullptr) {
            TCSI::trace(TCSI::Channel::USS, TCSI::kError, TCSI::kDefault,
                        std::string("CTriggerMonoFlop: no digital output \"") + name + "\"");
        }
        return output;
    };
    // Both lookups run before the result is formed, so each missing output gets its own trace
    // line.
    m_flipFlop = find("doScFlipflopClock");
    m_monoFlop = find("doScMonoflopClock");
    return m_flipFlop != nullptr && m_monoFlop != nullptr;
}

void CTriggerMonoFlop::initialize(SYMI::CTokenRef token, std::uint32_t periodMs)
{
    m_periodMs = periodMs;
    // The watchdog gets its threads before the behaviour starts, because the first start trigger
    // already calls startChecks().
    m_watchDog.watchThreadsUpToOwnerPriority(kWatchdogDeadlineMs, kWatchedOwnerPriority, token);
    // Missing outputs were reported when they were bound: without them no
    // clock reaches the circuit, so the motor cannot run, and the machine
    // (an empty data directory) still starts. Outputs that are there but
    // cannot be used fail the step.
    bool ready = true;
    for (IOPI::IDigitalOutput* output : {m_flipFlop, m_monoFlop}) {
        // The old value of ready stands last in the expression, so the second output is still
        // opened when the first one failed.
        ready = (output == nullptr || (output->isAvailable() && output->open())) && ready;
    }
    if (!ready) {
        token.fail();
    }
    for (IOPI::IDigitalOutput* output : {m_monoFlop, m_flipFlop}) {
        if (output != nullptr) {
            // The lines are set low before the behaviour can pulse them, so that the first pulse
            // begins with a rising edge.
            output->write(0);
        }
    }
    if (!startBehavior()) {
        token.fail();
    }
}

bool CTriggerMonoFlop::isRunning() const
{
    return !m_idle.isActive();
}

void CTriggerMonoFlop::take(ETriggerMonoFlopEventId id)
{
    // takeTrigger() handles the event inside the call, so it can live on the stack and any state
    // change is done on return.
    CTriggerEvent event(id);
    takeTrigger(event);
}

void CTriggerMonoFlop::startTrigger()
{
    take(toStartTriggerId);
}

void CTriggerMonoFlop::stopTrigger()
{
    take(toStopTriggerId);
}

void CTriggerMonoFlop::pulse(IOPI::IDigitalOutput* output)
{
    if (output == nullptr) {
        return;
    }
    // Repeating the 1 keeps the line high for the length of ten writes; the closing 0 lets the
    // next pulse rise again.
    for (std::uint32_t write = 0; write < kPulseWrites; ++write) {
        output->write(1);
    }
    output->write(0);
}

void CTriggerMonoFlop::startClock()
{
    // The timer's first tick comes one period later, so the state pulses once on entry.
    pulseMonoFlop();
    if (!startTimerPeriodic(m_periodMs)) {
        TCSI::trace(TCSI::Channel::USS, TCSI::kError, TCSI::kDefault, "CTriggerMonoFlop: the clock cannot start");
    }
}

void CTriggerMonoFlop::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // A tick that arrives outside triggerMF must not pulse a clock that has been stopped.
    if (!m_triggerMF.isActive()) {
        return;
    }
    pulseMonoFlop();
    if (m_watchDog.check()) {
        return;
    }
    // The clock stops first, then the safety object changes its state, and the exception comes
    // last. The safety object's states rely on this order: for toClockStopped they do not stop the
    // driver themselves.
    stopTrigger();
    if (m_security != nullptr) {
        m_security->onClockStopped();
    }
    if (EXMI::IExmMGR* manager = EXMI::IExmMGR::getInstance()) {
        manager->throwException(new EXMI::CVXK_ThreadWatchdogDeadlineMissed("A Process has missed its deadline!", 1));
    }
}

}  // namespace USSOM2
