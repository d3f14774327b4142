#include "UMS/CPositionControllerStates.h"

#include "UMS/CPositionController.h"
#include "oxf/OMEvent.h"

namespace UMS {

void CPositionControllerState::enter()
{
    switch (m_id) {
    case kWaitForCommand:
        m_owner.enterWaitForCommand();
        break;
    case kWaitForWindowReached:
        m_owner.startBlockingCheck();
        m_owner.sendDriveState(1);
        break;
    default:
        break;
    }
}

void CPositionControllerState::exit()
{
    switch (m_id) {
    case kWaitForCommand:
        m_owner.exitWaitForCommand();
        break;
    case kWaitForWindowReached:
        m_owner.stopBlockingCheck();
        m_owner.sendDriveState(0);
        break;
    default:
        break;
    }
}

bool CPositionControllerState::handle(const OMEvent& event)
{
    switch (m_id) {
    case kWaitForCommand:
        return handleWaitForCommand(event);
    case kWaitForImmediatelyBeforeStart:
    case kWaitForMinTimeMgr:
        return handleStarting(event);
    case kWaitForWindowReached:
        return handleWaitForWindowReached(event);
    case kException:
        return handleException(event);
    case kMoving:
        break;
    }
    return OMState::handle(event);
}

bool CPositionControllerState::handleWaitForCommand(const OMEvent& event)
{
    switch (event.getId()) {
    case toUMSreceivedNewCommandId:
        if (m_owner.takeCommand()) {
            transitionTo(m_owner.m_waitForImmediatelyBeforeStart);
            m_owner.askBeforeStart();
        }
        return true;
    default:
        return OMState::handle(event);
    }
}

// The vote and the minimal-time wait: a refusal or a replacement that needs
// no motion ends the command; a replacement that needs motion keeps waiting.
bool CPositionControllerState::handleStarting(const OMEvent& event)
{
    const bool voting = m_id == kWaitForImmediatelyBeforeStart;
    switch (event.getId()) {
    case toUMSreceivedNewCommandId:
        if (!m_owner.replaceCommandWhileStarting()) {
            m_owner.finishMove();
            if (!voting) {
                m_owner.cancelStart();
            }
            transitionTo(m_owner.m_waitForCommand);
        }
        return true;
    case toDenyStartId:
        if (!voting) {
            break;
        }
        m_owner.finishMove();
        return transitionTo(m_owner.m_waitForCommand);
    case toConfirmStartId:
        if (!voting) {
            break;
        }
        transitionTo(m_owner.m_waitForMinTimeMgr);
        m_owner.wantStart();
        return true;
    case toStartRefuseId:
        if (voting) {
            break;
        }
        m_owner.refuseStart();
        return transitionTo(m_owner.m_waitForCommand);
    case toStartAcceptId:
        if (voting) {
            break;
        }
        m_owner.startMove();
        return transitionTo(m_owner.m_moving);
    default:
        break;
    }
    return OMState::handle(event);
}

bool CPositionControllerState::handleWaitForWindowReached(const OMEvent& event)
{
    switch (event.getId()) {
    case toUMSwindowReachedId:
        transitionTo(m_owner.m_waitForCommand);
        m_owner.finishMove();
        return true;
    case toUMSreceivedNewCommandId:
        if (!m_owner.replaceCommandWhileMoving()) {
            transitionTo(m_owner.m_waitForCommand);
            m_owner.finishMove();
        }
        return true;
    case toExceptionStopId:
        transitionTo(m_owner.m_waitForCommand);
        m_owner.stopAfterException();
        return true;
    case toExceptionStartId:
        transitionTo(m_owner.m_exception);
        m_owner.startException();
        return true;
    default:
        return OMState::handle(event);
    }
}

bool CPositionControllerState::handleException(const OMEvent& event)
{
    switch (event.getId()) {
    case toUMSreceivedNewCommandId:
        m_owner.replaceCommandInException();
        return true;
    case toExceptionStopId:
        transitionTo(m_owner.m_waitForCommand);
        m_owner.stopAfterException();
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace UMS
