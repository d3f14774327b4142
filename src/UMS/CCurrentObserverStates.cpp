/*
 * Runs the over-current supervision as one state class whose id selects the behaviour. An
 * over-current must outlast the warm-up before the exception is raised, and an OK must outlast the
 * cool-down before idle returns. Events that match no case go to OMState::handle.
 */
#include "UMS/CCurrentObserverStates.h"

#include "UMS/CCurrentObserver.h"

namespace UMS {

void CCurrentObserverState::enter()
{
    switch (m_id) {
    case kWarmUp:
        m_timeout = scheduleTimeout(m_owner.warmUpTimeMs());
        break;
    case kCoolDown:
        m_timeout = scheduleTimeout(m_owner.coolDownTimeMs());
        break;
    default:
        break;
    }
}

void CCurrentObserverState::exit()
{
    // Leaving early, as on a current OK during the warm-up, must drop the timeout that is still
    // pending.
    cancelTimeout(m_timeout);
}

bool CCurrentObserverState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kIdle:
        if (id == toOverCurrentId) {
            return transitionTo(m_owner.m_warmUp);
        }
        break;
    case kWarmUp:
        if (id == toCurrentOkId) {
            return transitionTo(m_owner.m_idle);
        }
        if (isTimeout(event, m_timeout)) {
            // This timeout has fired, so the handle is cleared before the transition; exit() then
            // has no old handle to cancel.
            m_timeout = OMNoTimeout;
            transitionTo(m_owner.m_overCurrentException);
            m_owner.raiseOverCurrentException();
            return true;
        }
        break;
    case kOverCurrentException:
        if (id == toCurrentStartDriveId) {
            m_owner.raiseOverCurrentException();
            return true;
        }
        break;
    case kOverCurrent:
        if (id == toCurrentOkId) {
            return transitionTo(m_owner.m_coolDown);
        }
        break;
    case kCoolDown:
        if (id == toOverCurrentId) {
            return transitionTo(m_owner.m_overCurrent);
        }
        if (isTimeout(event, m_timeout)) {
            m_timeout = OMNoTimeout;
            return transitionTo(m_owner.m_idle);
        }
        break;
    }
    return OMState::handle(event);
}

}  // namespace UMS
