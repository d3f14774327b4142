/*
 * Turns a braking strength into timer ticks that drive a small state machine, whose states call
 * back here to switch the output and count braking time. Start, stop and tick all enter as
 * triggers through one method. The timer is started and stopped by the states, not by the public
 * calls.
 */
#include "UMS/CBrakePWM.h"

#include "UMS/CBrakeObserver.h"
#include "IOPI/IDigitalOutput.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UMS {

CBrakePWM::CBrakePWM(OMThread* thread)
    : OMReactive(thread),
      m_notBraking(*this, getRootState(), "NotBraking", CBrakePWMState::kNotBraking),
      m_braking(*this, getRootState(), "Braking", CBrakePWMState::kBraking, OMStateKind::Or),
      m_brakeOn(*this, m_braking, "BrakeOn", CBrakePWMState::kBrakeOn),
      m_brakeOff(*this, m_braking, "BrakeOff", CBrakePWMState::kBrakeOff)
{
    getRootState().setDefault(m_notBraking);
    m_braking.setDefault(m_brakeOn);
}

CBrakePWM::~CBrakePWM()
{
    stopTimer();
    stopDispatching();
}

bool CBrakePWM::isInState(CBrakePWMState::EId state) const
{
    // Indexed by the enum value, so the order here must stay that of CBrakePWMState::EId.
    const CBrakePWMState* states[] = {&m_notBraking, &m_braking, &m_brakeOn, &m_brakeOff};
    return states[state]->isActive();
}

void CBrakePWM::take(EBrakePWMEventId id)
{
    OMEvent event(id);
    takeTrigger(event);
}

void CBrakePWM::startBrake(std::int32_t percent)
{
    // The duty is set before the trigger because entering BrakeOn reads it. Integer division drops
    // the rest: 35 % gives duty 3, which is 4 ticks on and 8 off. During braking a new duty below
    // the period takes effect when the next phase loads its counter.
    m_duty = percent / 10;
    take(toPWMStartBrakeId);
}

void CBrakePWM::stopBrake()
{
    take(toPWMStopBrakeId);
}

void CBrakePWM::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    take(toBrakeTickId);
}

void CBrakePWM::startTick()
{
    if (!startTimerPeriodic(kTickMs)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kError, TCSI::kDefault,
                    "CBrakePWM: no timer: the brake stays as it is switched");
    }
}

void CBrakePWM::writeBrake(bool on)
{
    if (m_output != nullptr) {
        m_output->write(on ? 1U : 0U);
    }
}

void CBrakePWM::countTick()
{
    if (m_observer != nullptr) {
        m_observer->addBrakeTime(kTickMs);
    }
}

}  // namespace UMS
