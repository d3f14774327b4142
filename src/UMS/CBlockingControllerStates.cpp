/*
 * Gives the states of the blocking check their timeouts and transitions, in one class that
 * switches on the state id. Entering a timed state starts its timeout and leaving it cancels that,
 * so a repeated check is a state that goes to itself.
 */
#include "UMS/CBlockingControllerStates.h"

#include "UMS/CBlockingController.h"

namespace UMS {

void CBlockingControllerState::enter()
{
    switch (m_id) {
    case kMeasure:
    case kBlockMeasure:
        m_timeout = scheduleTimeout(m_owner.checkPeriodMs());
        break;
    case kBlocking:
        m_timeout = scheduleTimeout(m_owner.m_waitBlockingMs);
        break;
    case kStart:
        break;
    }
}

void CBlockingControllerState::exit()
{
    cancelTimeout(m_timeout);
}

bool CBlockingControllerState::handle(const OMEvent& event)
{
    switch (m_id) {
    case kStart:
        if (event.getId() == toStartMeasureId) {
            return transitionTo(m_owner.m_measure);
        }
        break;
    case kMeasure:
        if (event.getId() == toStopMeasureId) {
            return transitionTo(m_owner.m_start);
        }
        if (isTimeout(event, m_timeout)) {
            // The timeout is spent, so its id is cleared before the transition runs `exit`, which
            // would cancel it.
            m_timeout = OMNoTimeout;
            return transitionTo(m_owner.isShaftStanding() ? m_owner.m_blocking : m_owner.m_measure);
        }
        break;
    case kBlocking:
        if (event.getId() == toStopMeasureId) {
            return transitionTo(m_owner.m_start);
        }
        if (isTimeout(event, m_timeout)) {
            m_timeout = OMNoTimeout;
            // Done before raising, so the machine is already in `start` when the exception and
            // message go out. Measuring resumes only with a new start event.
            transitionTo(m_owner.m_start);
            m_owner.raiseBlocked();
            return true;
        }
        break;
    case kBlockMeasure:
        if (isTimeout(event, m_timeout)) {
            m_timeout = OMNoTimeout;
            // Standing: the blocking wait goes on; turning: measuring again.
            return transitionTo(m_owner.isShaftStanding() ? m_owner.m_blockMeasure : m_owner.m_measure);
        }
        break;
    }
    return OMState::handle(event);
}

}  // namespace UMS
