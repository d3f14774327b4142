/*
 * Routes the hammer observer's events between its states and runs the entry and exit work, which
 * the owner implements. Each state object holds just an id; the switches on it pick the owner's
 * method or the next state. A start request that arrives while hammering is forbidden is kept as a
 * state of its own, so a later permission leads straight into observing.
 */
#include "UMS/CHammerObserverStates.h"

#include "UMS/CHammerObserver.h"

namespace UMS {

void CHammerObserverState::enter()
{
    switch (m_id) {
    case kObserve:
        m_owner.enterObserve();
        break;
    case kIdle:
        m_owner.enterIdle();
        break;
    case kHammer:
        m_owner.enterHammer();
        break;
    // raiseBlocked() runs once per entry. exit() has no matching case, so leaving this state does
    // not take the block back here.
    case kHammerTimeOut:
        m_owner.raiseBlocked();
        break;
    default:
        break;
    }
}

void CHammerObserverState::exit()
{
    switch (m_id) {
    case kObserve:
        m_owner.exitObserve();
        break;
    case kIdle:
        m_owner.exitIdle();
        break;
    case kHammer:
        m_owner.exitHammer();
        break;
    default:
        break;
    }
}

bool CHammerObserverState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kDeactivated:
        if (id == toForbidId) {
            return transitionTo(m_owner.m_forbiddenDeactivated);
        }
        if (id == toStartObserveId) {
            return transitionTo(m_owner.m_observe);
        }
        break;
    case kForbiddenDeactivated:
        if (id == toPermidId) {
            return transitionTo(m_owner.m_deactivated);
        }
        if (id == toStartObserveId) {
            return transitionTo(m_owner.m_forbiddenObserve);
        }
        break;
    case kForbiddenObserve:
        if (id == toPermidId) {
            return transitionTo(m_owner.m_observe);
        }
        if (id == toStopObserveId) {
            return transitionTo(m_owner.m_forbiddenDeactivated);
        }
        break;
    case kObserve:
        if (id == toForbidId) {
            return transitionTo(m_owner.m_forbiddenObserve);
        }
        if (id == toStopObserveId) {
            return transitionTo(m_owner.m_deactivated);
        }
        break;
    case kOutWindow:
        if (id == toWindowEnterId) {
            return transitionTo(m_owner.m_idle);
        }
        break;
    case kIdle:
        if (id == toHammerTimerId) {
            // A failed check still returns true. Falling through instead would hand the same tick
            // to the Hammer case below and block the drive without a single pulse.
            return m_owner.checkHammer() ? transitionTo(m_owner.m_hammer) : true;
        }
        [[fallthrough]];
    case kHammer:
        if (id == toHammerTimerId) {
            return transitionTo(m_owner.m_hammerTimeOut);
        }
        [[fallthrough]];
    // Idle and Hammer fall through to here, so leaving the window ends all three states the same
    // way.
    case kHammerTimeOut:
        if (id == toWindowLeaveId) {
            return transitionTo(m_owner.m_outWindow);
        }
        break;
    }
    return OMState::handle(event);
}

}  // namespace UMS
