/*
 * Gives every state of the drive's motor stage its behaviour: one class serves them all, and
 * enter, exit and handle switch on the state's id. handle either moves to another state held by
 * the owner, calls the owner's actions, or returns false for an event that the state doesn't take.
 * A direction change runs as a chain of time-outs, and m_returnState remembers what was asked for
 * meanwhile. The order of transition and action matters, because leaving a state can itself set
 * the motor going again.
 */
#include "UMS/CDriveStates.h"

#include "UMS/CDrive.h"

namespace UMS {

namespace {

// The three phases of a direction change, in ms.
constexpr std::uint32_t kPreChangeDirMs = 100;
// Together with the phases before and after, a direction change holds the motor for at least 100 +
// 150 + 50 = 300 ms before startMotion is called.
constexpr std::uint32_t kChangeDirMs = 150;
constexpr std::uint32_t kPostChangeDirMs = 50;

}  // namespace

// An id outside EDriveEventId falls back to the class name, so a caller gets a printable text for
// any id.
const char* CDriveEvent::getClassName() const
{
    switch (getId()) {
    case toStartAccId:
        return "toStartAcc";
    case toStartBrakeId:
        return "toStartBrake";
    case toStartChangeDirId:
        return "toStartChangeDir";
    case toStartDriveId:
        return "toStartDrive";
    case toStartHammerId:
        return "toStartHammer";
    case toStopDriveId:
        return "toStopDrive";
    case toStopHammerId:
        return "toStopHammer";
    case toTimerId:
        return "toTimer";
    default:
        return "CDriveEvent";
    }
}

CDriveState::CDriveState(CDrive& owner, OMState& parent, const char* name, EId id, OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

void CDriveState::enter()
{
    switch (m_id) {
    case kStopped:
        // handle answers the end of this wait with a transition to the same state, so the wait
        // starts over for as long as the drive stays stopped.
        m_timeout = scheduleTimeout(m_owner.m_waitReduceCorrectionMs);
        break;
    case kRunning:
        if (!m_owner.m_highSpeed) {
            m_owner.stopObserveHammer();
        }
        break;
    case kIdle:
        // Observing starts here and not in kRunning, so it begins only once the drive is idle at
        // high speed.
        if (m_owner.m_highSpeed) {
            m_owner.startObserveHammer();
        } else {
            m_owner.stopObserveHammer();
        }
        break;
    case kHammer:
        // Only the reference goes to 0. The way back to m_targetSpeed is in the exit of
        // kPostHammer.
        m_owner.setReferenceSpeed(0);
        break;
    case kPostHammer:
        m_owner.startPeriodicTimer(100);
        break;
    case kBraking:
        // The ramp ends before the target is written directly, so that the two don't compete for
        // the reference speed.
        m_owner.stopRamp();
        m_owner.startPeriodicTimer(static_cast<std::uint32_t>(m_owner.m_brakeRateMs));
        m_owner.setReferenceSpeed(m_owner.m_targetSpeed);
        m_owner.startBrake();
        break;
    case kChangeDirection:
        // Running is the default outcome. Later events overwrite it and the last one wins:
        // toStopDriveId followed by toStartDriveId ends in running.
        m_owner.m_returnState = CDrive::kReturnRunning;
        break;
    case kPreChangeDir:
        m_owner.writeBrake(m_owner.m_useBrakeAtDirChange);
        m_owner.writeMotor(0);
        m_timeout = scheduleTimeout(kPreChangeDirMs);
        break;
    case kChangeDir:
        // The direction is switched only after the motor output has been 0 for kPreChangeDirMs.
        // The brake is then on whatever m_useBrakeAtDirChange says.
        m_owner.writeDirection();
        m_owner.writeBrake(true);
        m_timeout = scheduleTimeout(kChangeDirMs);
        break;
    case kPostChangeDir:
        m_owner.writeBrake(false);
        m_owner.writeMotor(0);
        m_timeout = scheduleTimeout(kPostChangeDirMs);
        break;
    case kEndChangeDir:
        m_owner.startMotion();
        break;
    default:
        break;
    }
}

void CDriveState::exit()
{
    switch (m_id) {
    case kStopped:
    case kPreChangeDir:
    case kChangeDir:
    case kPostChangeDir:
        // After an expired time-out the handle is already OMNoTimeout. A running one is cancelled
        // here, so that it can't fire into a later state.
        cancelTimeout(m_timeout);
        break;
    case kRunning:
        m_owner.stopObserveHammer();
        break;
    case kIdle:
        // At high speed observing goes on into kBraking, and the exit of kRunning ends it.
        if (!m_owner.m_highSpeed) {
            m_owner.stopObserveHammer();
        }
        break;
    case kPostHammer:
        m_owner.stopTimer();
        // An acceleration of 2 or more ramps up from m_rampStartSpeed, while 0 or 1 sets the
        // target speed in one step.
        if (static_cast<std::uint32_t>(m_owner.m_acceleration) >= 2) {
            m_owner.startRamp(m_owner.m_rampStartSpeed, m_owner.m_targetSpeed);
        } else {
            m_owner.setReferenceSpeed(m_owner.m_targetSpeed);
            m_owner.stopRamp();
        }
        break;
    case kBraking:
        m_owner.stopTimer();
        m_owner.stopBrake();
        m_owner.startMotion();
        break;
    default:
        break;
    }
}

bool CDriveState::handleTimeout(const OMEvent& event, CDriveState& next)
{
    if (!isTimeout(event, m_timeout)) {
        return false;
    }
    // The handle is cleared before the transition, because the exit that follows would otherwise
    // cancel a time-out that has already fired.
    m_timeout = OMNoTimeout;
    return transitionTo(next);
}

bool CDriveState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kStopped:
        if (isTimeout(event, m_timeout)) {
            m_timeout = OMNoTimeout;
            return transitionTo(*this);
        }
        if (id == toStartChangeDirId) {
            return transitionTo(m_owner.m_changeDirection);
        }
        if (id == toStartDriveId) {
            // Entering running only settles the hammer observer, so the direction is still written
            // before the motion starts.
            transitionTo(m_owner.m_running);
            m_owner.writeDirection();
            m_owner.startMotion();
            return true;
        }
        return false;
    case kRunning:
        if (id == toStartChangeDirId) {
            return transitionTo(m_owner.m_changeDirection);
        }
        if (id == toStopDriveId) {
            // The transition must come first: leaving kBraking calls startMotion and leaving
            // kPostHammer sets the target speed again. The stop actions below then have the last
            // word.
            transitionTo(m_owner.m_stopped);
            m_owner.stopRamp();
            m_owner.setReferenceSpeed(0);
            m_owner.writeBrake(true);
            return true;
        }
        return false;
    case kIdle:
        if (id == toStartBrakeId) {
            return transitionTo(m_owner.m_braking);
        }
        return false;
    case kNoHammer:
        if (id == toStartHammerId) {
            return transitionTo(m_owner.m_hammer);
        }
        // Only this state takes toStartAccId. During and just after hammering it is refused, and
        // the exit of kPostHammer brings the speed back instead.
        if (id == toStartAccId) {
            m_owner.accelerate();
            return true;
        }
        return false;
    case kHammer:
        if (id == toStopHammerId) {
            return transitionTo(m_owner.m_postHammer);
        }
        return false;
    case kPostHammer:
        if (id == toTimerId) {
            return transitionTo(m_owner.m_noHammer);
        }
        return false;
    case kBraking:
        if (id == toTimerId) {
            // The speed is checked at each tick, and braking lasts until it is reached.
            return m_owner.isSpeedReached() && transitionTo(m_owner.m_idle);
        }
        if (id == toStartBrakeId) {
            return transitionTo(*this);
        }
        return false;
    case kChangeDirection:
        // Events are only noted here, so the phases run to their end whatever arrives.
        if (id == toStartChangeDirId) {
            m_owner.m_returnState = CDrive::kReturnChangeDirection;
            return true;
        }
        if (id == toStartDriveId) {
            m_owner.m_returnState = CDrive::kReturnRunning;
            return true;
        }
        if (id == toStopDriveId) {
            m_owner.m_returnState = CDrive::kReturnStopped;
            return true;
        }
        return false;
    case kPreChangeDir:
        return handleTimeout(event, m_owner.m_changeDir);
    case kChangeDir:
        return handleTimeout(event, m_owner.m_postChangeDir);
    case kPostChangeDir:
        return handleTimeout(event, m_owner.m_endChangeDir);
    case kEndChangeDir:
        if (event.isNull()) {
            switch (m_owner.m_returnState) {
            case CDrive::kReturnStopped:
                return transitionTo(m_owner.m_stopped);
            // Entering kChangeDirection again resets m_returnState to running, so two requests
            // during one change lead to one further change, not two.
            case CDrive::kReturnChangeDirection:
                return transitionTo(m_owner.m_changeDirection);
            default:
                return transitionTo(m_owner.m_running);
            }
        }
        return false;
    default:
        return false;
    }
}

}  // namespace UMS
