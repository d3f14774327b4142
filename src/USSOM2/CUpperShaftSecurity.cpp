/*
 * Turns input changes, drive requests, a stopped clock and a fatal error into events that one
 * state machine takes inside the call. A sensed key starts the clock driver; after a wait the
 * motor's signal decides whether the clock goes on and is announced, or stops again. While it goes
 * on, the states inside triggerState limit how long it runs without a request from the drive. The
 * calls have to come in the order createParts(), readConfiguration(), start(), since each uses
 * what the one before has set up.
 */
#include "USSOM2/CUpperShaftSecurity.h"

#include "USSOM2/CInputPollerContext.h"
#include "USSOM2/CTriggerMonoFlop.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace USSOM2 {

namespace {

class CSecurityEvent final : public OMEvent {
public:
    explicit CSecurityEvent(EUpperShaftSecurityEventId id) : OMEvent(id) {}
    const char* getClassName() const override
    {
        switch (getId()) {
        case toActivateMsgId:
            return "toActivateMsg";
        case toDeactivateMsgId:
            return "toDeactivateMsg";
        case toKeyReleaseId:
            return "toKeyRelease";
        case toKeySenseId:
            return "toKeySense";
        case toMotorCtrlOffId:
            return "toMotorCtrlOff";
        case toMotorCtrlOnId:
            return "toMotorCtrlOn";
        case toClockStoppedId:
            return "toClockStopped";
        default:
            return "toThreadFailed";
        }
    }
};

// A configured time below 1 ms is taken as 1 ms.
std::uint32_t positiveMs(std::int32_t ms)
{
    // The limit is applied to the signed value: -5 becomes 1, while a plain cast would make it
    // 4294967291 ms, almost 50 days.
    return static_cast<std::uint32_t>(std::max<std::int32_t>(ms, 1));
}

}  // namespace

CUpperShaftSecurityState::CUpperShaftSecurityState(CUpperShaftSecurity& owner, OMState& parent, const char* name,
                                                   EId id, OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

void CUpperShaftSecurityState::enter()
{
    switch (m_id) {
    case kWaitCTL:
        // The clock driver uses about 10 ms for its own two waits, so the default of 80 ms leaves
        // around 70 ms of running clock before the motor's signal is judged.
        m_timeout = scheduleTimeout(m_owner.m_timeWaitCtlMs);
        break;
    case kActivate:
        m_timeout = scheduleTimeout(positiveMs(m_owner.m_timeOutUSS));
        break;
    case kWaitRetrigger:
        m_timeout = scheduleTimeout(positiveMs(m_owner.m_waitRetriggerMs));
        break;
    case kThreadFailed:
        TCSI::trace(TCSI::Channel::USS, TCSI::kError, TCSI::kDefault, "SW Failure - No Retrigger possible");
        break;
    default:
        break;
    }
}

void CUpperShaftSecurityState::exit()
{
    // A wait cut short by another event must leave no timeout behind that would fire in a later
    // state.
    cancelTimeout(m_timeout);
}

bool CUpperShaftSecurityState::timedOut(const OMEvent& event)
{
    if (!isTimeout(event, m_timeout)) {
        return false;
    }
    // Forgotten before the caller changes state, so that exit() does not cancel a timeout that has
    // already fired.
    m_timeout = OMNoTimeout;
    return true;
}

// An event that a child of triggerState does not take returns false and goes on to triggerState.
// That is how a motor signal going off, a failed thread or a stopped clock ends activate, hold and
// waitRetrigger alike. Drive requests are taken only by those children, so toActivateMsg in
// inaktiv starts nothing.
bool CUpperShaftSecurityState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kInaktiv:
        if (id == toKeySenseId) {
            m_owner.m_trigger->startTrigger();
            return transitionTo(m_owner.m_waitCTL);
        }
        if (id == toThreadFailedId) {
            return transitionTo(m_owner.m_threadFailed);
        }
        return false;
    case kWaitCTL:
        if (timedOut(event)) {
            // The motor's signal is judged only here, at the end of the wait; toMotorCtrlOff
            // during waitCTL is not taken.
            if (m_owner.isMotorControlOn()) {
                m_owner.sendMsgUSSState(true);
                return transitionTo(m_owner.m_triggerState);
            }
            // Nothing is announced here, because a running clock was not announced for this
            // attempt either.
            m_owner.m_trigger->stopTrigger();
            return transitionTo(m_owner.m_inaktiv);
        }
        if (id == toThreadFailedId) {
            m_owner.m_trigger->stopTrigger();
            return transitionTo(m_owner.m_threadFailed);
        }
        if (id == toClockStoppedId) {
            return transitionTo(m_owner.m_inaktiv);
        }
        return false;
    case kTriggerState:
        if (id == toMotorCtrlOffId) {
            // The state changes before the message goes out, so a query made during the
            // announcement already finds inaktiv.
            transitionTo(m_owner.m_inaktiv);
            m_owner.stopClock(true);
            return true;
        }
        if (id == toThreadFailedId) {
            transitionTo(m_owner.m_threadFailed);
            m_owner.stopClock(true);
            return true;
        }
        if (id == toClockStoppedId) {
            transitionTo(m_owner.m_inaktiv);
            // The driver has stopped itself before this event, so only the announcement is left to
            // do.
            m_owner.sendMsgUSSState(false);
            return true;
        }
        return false;
    case kActivate:
        if (timedOut(event)) {
            // The inputs tell only changes: the activation key still held
            // down is sensed again (the start/stop key's start comes only
            // after its hold). The foot control held counts only once.
            if (m_owner.isKeyHeld()) {
                return transitionTo(*this);
            }
            transitionTo(m_owner.m_inaktiv);
            m_owner.stopClock(true);
            return true;
        }
        if (id == toKeySenseId) {
            // Entering the state again replaces the running wait: with the default 2000 ms, a key
            // sensed after 1500 ms extends activate to 3500 ms.
            return transitionTo(*this);
        }
        if (id == toActivateMsgId) {
            return transitionTo(m_owner.m_hold);
        }
        return false;
    case kHold:
        // hold has no timeout of its own. It lasts until the drive deactivates or triggerState
        // itself is left.
        if (id == toDeactivateMsgId) {
            return transitionTo(m_owner.m_waitRetrigger);
        }
        return false;
    case kWaitRetrigger:
        if (timedOut(event)) {
            transitionTo(m_owner.m_inaktiv);
            m_owner.stopClock(true);
            return true;
        }
        if (id == toKeySenseId) {
            // With the defaults, a key sensed within 500 ms leads back to activate with a full
            // 2000 ms; the clock runs on and no message is sent.
            return transitionTo(m_owner.m_activate);
        }
        if (id == toActivateMsgId) {
            return transitionTo(m_owner.m_hold);
        }
        return false;
    default:
        // threadFailed ends up here and takes no event, so once entered it is not left again and
        // no key can start the clock.
        return false;
    }
}

// The inner states get m_triggerState as their parent, so the class has to declare it before them.
CUpperShaftSecurity::CUpperShaftSecurity(OMThread* thread)
    : OMReactive(thread),
      m_inaktiv(*this, getRootState(), "inaktiv", CUpperShaftSecurityState::kInaktiv),
      m_waitCTL(*this, getRootState(), "waitCTL", CUpperShaftSecurityState::kWaitCTL),
      m_triggerState(*this, getRootState(), "triggerState", CUpperShaftSecurityState::kTriggerState, OMStateKind::Or),
      m_activate(*this, m_triggerState, "activate", CUpperShaftSecurityState::kActivate),
      m_hold(*this, m_triggerState, "hold", CUpperShaftSecurityState::kHold),
      m_waitRetrigger(*this, m_triggerState, "waitRetrigger", CUpperShaftSecurityState::kWaitRetrigger),
      m_threadFailed(*this, getRootState(), "threadFailed", CUpperShaftSecurityState::kThreadFailed)
{
    getRootState().setDefault(m_inaktiv);
    // A transition to triggerState thus enters activate, and its timeout starts at once.
    m_triggerState.setDefault(m_activate);
}

CUpperShaftSecurity::~CUpperShaftSecurity()
{
    // The clock driver and the pollers go first: none may call back any more.
    m_trigger.reset();
    // A pacer holds plain pointers to its companions, so all timers stop before clear() destroys
    // the first poller.
    for (const auto& input : m_inputs) {
        input->stopPolling();
    }
    // The key and the motor's signal are two of the pollers: nothing points at them once they are gone.
    m_activationKey = nullptr;
    m_motorControl = nullptr;
    m_inputs.clear();
}

void CUpperShaftSecurity::describe(SERI::ISerContext& context)
{
    // readConfiguration() hands this object to loadObject(), so a time that is to be configurable
    // needs its line here.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PollingRate", m_pollingRate, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeOutUSS", m_timeOutUSS, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeWaitCtlMs", m_timeWaitCtlMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitRetriggerMs", m_waitRetriggerMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeOutMonoFlopMs", m_timeOutMonoFlopMs, false));
}

bool CUpperShaftSecurity::createParts()
{
    // The order of the three inputs is fixed: start() addresses them by index, 0 for the key, 1
    // for the foot control and 2 for the motor's signal.
    m_inputs.push_back(std::make_unique<CInputPollerContext>("diScActivationKey", CInputPollerContext::kKey, *this));
    m_activationKey = m_inputs.back().get();
    m_inputs.push_back(
        std::make_unique<CInputPollerContext>("diScActivationFootControl", CInputPollerContext::kKey, *this));
    m_inputs.push_back(
        std::make_unique<CInputPollerContext>("diScActivationMainMotor", CInputPollerContext::kMotorControl, *this));
    m_motorControl = m_inputs.back().get();
    // The driver lives on this object's thread, so the two can call each other directly without a
    // lock.
    m_trigger = std::make_unique<CTriggerMonoFlop>(getThread());
    m_trigger->setSecurity(this);
    // The result is not needed: a missing output is traced there, and the driver passes over a
    // null one.
    m_trigger->bindOutputs();
    return true;
}

bool CUpperShaftSecurity::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(this)) {
        TCSI::trace(TCSI::Channel::USS, TCSI::kError, TCSI::kDefault,
                    std::string("Configuration \"") + kClassName + "\" could not be read: the defaults stay");
    }
    // Checked after loading, because a stored 0 may have replaced the default, and the periodic
    // clock needs a period.
    if (m_timeOutMonoFlopMs == 0) {
        TCSI::trace(TCSI::Channel::USS, TCSI::kError, TCSI::kDefault,
                    std::string(kClassName) + ": TimeOutMonoFlopMs 0 refused, 20 is kept");
        m_timeOutMonoFlopMs = 20;
    }
    return true;
}

void CUpperShaftSecurity::start(SYMI::CTokenRef token)
{
    // The foot control first, then the key, then the motor's signal.
    for (std::size_t index : {1U, 0U, 2U}) {
        if (index < m_inputs.size()) {
            m_inputs[index]->bind();
        }
    }
    if (m_trigger != nullptr) {
        m_trigger->initialize(token, m_timeOutMonoFlopMs);
    }
    sendMsgUSSState(false);
    // The behaviour has to run before the polling starts, because startPolling() reports a first
    // value at once: a key already held down at this point starts the clock from inaktiv.
    if (!startBehavior()) {
        token.fail();
        return;
    }
    // One timer polls them all: the first that polls paces the others.
    CInputPollerContext* pacer = nullptr;
    for (std::size_t index : {1U, 0U, 2U}) {
        // An input without a bound point returns false and so cannot become the pacer; the next
        // one gets its chance.
        if (index < m_inputs.size() && m_inputs[index]->startPolling(pacer) && pacer == nullptr) {
            pacer = m_inputs[index].get();
        }
    }
}

void CUpperShaftSecurity::take(EUpperShaftSecurityEventId id)
{
    CSecurityEvent event(id);
    takeTrigger(event);
}

void CUpperShaftSecurity::stopClock(bool announce)
{
    if (announce) {
        sendMsgUSSState(false);
    }
    m_trigger->stopTrigger();
}

void CUpperShaftSecurity::onFatalError()
{
    take(toThreadFailedId);
}

void CUpperShaftSecurity::onKey(bool sensed)
{
    // The release moves no state. activate learns of it through isKeyHeld() when its time is over.
    take(sensed ? toKeySenseId : toKeyReleaseId);
}

void CUpperShaftSecurity::onMotorControl(bool on)
{
    // Only the change to off moves a state; the on value is picked up through isMotorControlOn()
    // at the end of waitCTL.
    take(on ? toMotorCtrlOnId : toMotorCtrlOffId);
}

void CUpperShaftSecurity::onClockStopped()
{
    take(toClockStoppedId);
}

void CUpperShaftSecurity::onMsgUSSSet(const USSI::CMsgUSSSet& message)
{
    take(message.getActivate() ? toActivateMsgId : toDeactivateMsgId);
}

bool CUpperShaftSecurity::isMotorControlOn() const
{
    // This is the last polled value, not a fresh read. bind() sets it to false when the motor's
    // input is missing, and waitCTL then falls back to inaktiv.
    return m_motorControl == nullptr || m_motorControl->getLastValue();
}

bool CUpperShaftSecurity::isKeyHeld() const
{
    return m_activationKey != nullptr && m_activationKey->isKeyHeld();
}

bool CUpperShaftSecurity::isInState(CUpperShaftSecurityState::EId id) const
{
    // The array is indexed by EId, so its order has to follow the enum. An inner state is active
    // together with its parent: in hold, both kHold and kTriggerState give true.
    const CUpperShaftSecurityState* states[] = {&m_inaktiv, &m_waitCTL,       &m_triggerState, &m_activate,
                                                &m_hold,    &m_waitRetrigger, &m_threadFailed};
    return states[id]->isActive();
}

}  // namespace USSOM2
