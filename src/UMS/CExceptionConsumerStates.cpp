/*
 * Links the consumer's states to its actions: entering inActive asks for the condition set, and
 * waitPosition brackets the registration at the window. Events that a state doesn't take go on to
 * OMState::handle.
 */
#include "UMS/CExceptionConsumerStates.h"

#include "UMS/CExceptionConsumer.h"

namespace UMS {

void CExceptionConsumerState::enter()
{
    switch (m_id) {
    case kInActive:
        m_owner.sendMsgCCVCheckAndAssertConditionSet(CExceptionConsumer::kConditionSetName, false);
        break;
    case kWaitPosition:
        m_owner.enterWaitPosition();
        break;
    default:
        break;
    }
}

void CExceptionConsumerState::exit()
{
    if (m_id == kWaitPosition) {
        m_owner.exitWaitPosition();
    }
}

bool CExceptionConsumerState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (m_id) {
    case kInActive:
        if (id == toActivateId) {
            return transitionTo(m_owner.m_active);
        }
        break;
    case kActive:
        // Handled in the parent, so it works from init and waitPosition alike. Leaving
        // waitPosition this way also ends its window registration.
        if (id == toDeactivateId) {
            return transitionTo(m_owner.m_inActive);
        }
        break;
    case kInit:
        if (id == toStartExceptionId) {
            return transitionTo(m_owner.m_waitPosition);
        }
        break;
    case kWaitPosition:
        if (id == toStartExceptionId) {
            // A further exception keeps the state and its registration, and only checks the window
            // again.
            m_owner.stopWhenInWindow();
            return true;
        }
        break;
    }
    return OMState::handle(event);
}

}  // namespace UMS
