#include "UHD/CStepperCmdRunnerStates.h"

#include "UHD/CStepperCmdRunner.h"
#include "UHDI/UHDEventIds.h"

namespace UHD {

CStepperCmdRunner_idle::CStepperCmdRunner_idle(CStepperCmdRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "idle")
{
}

void CStepperCmdRunner_idle::enter()
{
    m_owner.m_notExecuting = true;
}

bool CStepperCmdRunner_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdPreparedId:
        if (m_owner.m_current == nullptr) {
            return false;
        }
        m_owner.m_current->armTrigger(true);
        return transitionTo(m_owner.m_prepared);
    case UHDI::evStepperCmdFailedId:
        m_owner.handleFailure();
        return true;
    default:
        return false;
    }
}

CStepperCmdRunner_running::CStepperCmdRunner_running(CStepperCmdRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "running")
{
}

bool CStepperCmdRunner_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdFailedId:
        m_owner.handleFailure();
        return transitionTo(m_owner.m_idle);
    default:
        return false;
    }
}

CStepperCmdRunner_prepared::CStepperCmdRunner_prepared(CStepperCmdRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "prepared")
{
}

void CStepperCmdRunner_prepared::enter()
{
    m_owner.enterPrepared();
}

bool CStepperCmdRunner_prepared::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdCheckPendingCmdId:
        if (!m_owner.absorbPending()) {
            return false;
        }
        m_owner.m_current->armTrigger(false);
        m_owner.m_current->prepare();
        return transitionTo(m_owner.m_pendingPrepares);
    case UHDI::evStepperCmdTriggeredId:
        m_owner.startExecution();
        return transitionTo(m_owner.m_executing);
    case UHDI::evStepperCmdAbortId:
        m_owner.abortCurrent();
        return transitionTo(m_owner.m_idle);
    default:
        return false;
    }
}

CStepperCmdRunner_pendingPrepares::CStepperCmdRunner_pendingPrepares(CStepperCmdRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "pendingPrepares")
{
}

bool CStepperCmdRunner_pendingPrepares::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdPreparedId:
        m_owner.m_current->armTrigger(true);
        return transitionTo(m_owner.m_prepared);
    case UHDI::evStepperCmdAbortId:
        return transitionTo(m_owner.m_abortPending);
    default:
        return false;
    }
}

CStepperCmdRunner_executing::CStepperCmdRunner_executing(CStepperCmdRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "executing")
{
}

void CStepperCmdRunner_executing::enter()
{
    m_owner.m_notExecuting = false;
}

void CStepperCmdRunner_executing::exit()
{
    m_owner.m_notExecuting = true;
}

bool CStepperCmdRunner_executing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdDoneId:
        m_owner.handleDone();
        return transitionTo(m_owner.m_idle);
    default:
        return false;
    }
}

CStepperCmdRunner_abortPending::CStepperCmdRunner_abortPending(CStepperCmdRunner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "abortPending")
{
}

bool CStepperCmdRunner_abortPending::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdPreparedId:
        m_owner.abortCurrent();
        return transitionTo(m_owner.m_idle);
    default:
        return false;
    }
}

}  // namespace UHD
