/*
 * Implements the on and off phases of the brake as entry, exit and tick handling of four states.
 * Both phases share one counter in the owner, loaded on entry and counted down by ticks.
 */
#include "UMS/CBrakePWMStates.h"

#include "UMS/CBrakePWM.h"

namespace UMS {

void CBrakePWMState::enter()
{
    switch (m_id) {
    case kBraking:
        // The timer belongs to the outer state, so it keeps running across the changes between
        // BrakeOn and BrakeOff.
        m_owner.startTick();
        break;
    case kBrakeOn:
        m_owner.writeBrake(true);
        // The tick that finds 0 makes the change, so duty 3 gives four ticks: 3, 2, 1 and 0.
        m_owner.m_counter = m_owner.m_duty;
        break;
    case kBrakeOff:
        m_owner.m_counter = CBrakePWM::kPeriod - m_owner.m_duty;
        break;
    case kNotBraking:
        break;
    }
}

void CBrakePWMState::exit()
{
    switch (m_id) {
    case kBraking:
        m_owner.stopTimer();
        break;
    case kBrakeOn:
        // Switching off on exit covers both ways out, the change to BrakeOff and a stop in the
        // middle of the on phase.
        m_owner.writeBrake(false);
        break;
    default:
        break;
    }
}

bool CBrakePWMState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kNotBraking:
        if (id == toPWMStartBrakeId) {
            return transitionTo(m_owner.m_braking);
        }
        break;
    case kBraking:
        if (id == toPWMStopBrakeId) {
            return transitionTo(m_owner.m_notBraking);
        }
        break;
    case kBrakeOn:
        if (id == toBrakeTickId) {
            // Counted before any decision, so the tick that ends the on phase is included, and so
            // are the ticks at full duty.
            m_owner.countTick();
            if (m_owner.m_duty >= CBrakePWM::kPeriod) {
                return true;
            }
            if (m_owner.m_counter != 0) {
                --m_owner.m_counter;
                return true;
            }
            return transitionTo(m_owner.m_brakeOff);
        }
        break;
    case kBrakeOff:
        if (id == toBrakeTickId) {
            if (m_owner.m_counter != 0) {
                --m_owner.m_counter;
                return true;
            }
            return transitionTo(m_owner.m_brakeOn);
        }
        break;
    }
    return OMState::handle(event);
}

}  // namespace UMS
