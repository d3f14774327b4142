#include "TCS/CTraceControllerStates.h"

#include "TCS/CTraceController.h"
#include "TCS/TCSEvents.h"

namespace TCS {

CTraceController_Working::CTraceController_Working(CTraceController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Working", OMStateKind::Or)
{
}

void CTraceController_Working::enter()
{
    m_owner.startLog();
}

bool CTraceController_Working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evTCSAssertionFailedId: {
        const auto& assertion = static_cast<const evTCSAssertionFailed&>(event);
        m_owner.logAssertion(assertion.threadId, assertion.file.c_str(), assertion.line);
        return true;
    }
    case evTCSInitLogToFileControllerId:
        m_owner.startLogToFileController();
        return true;
    case evTCSDrainId:
        m_owner.drainLog();
        return true;
    case evTCSLogSnapshotId:
        m_owner.takeLogSnapshot(static_cast<const evTCSLogSnapshot&>(event).request.get());
        return true;
    default:
        return OMState::handle(event);
    }
}

CTraceController_newStarting::CTraceController_newStarting(CTraceController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "newStarting", OMStateKind::Leaf)
{
}

void CTraceController_newStarting::enter()
{
    m_owner.postInitLogToFile();
    m_timeout = scheduleTimeout(CTraceController::kFirstCommandMs);
}

void CTraceController_newStarting::exit()
{
    cancelTimeout(m_timeout);
}

bool CTraceController_newStarting::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.m_disconnected);
    }
    if (event.getId() == evTCSMonitorReceivedId) {
        return m_owner.handleMonitorCommand() ? transitionTo(m_owner.m_connectedState) : true;
    }
    return OMState::handle(event);
}

CTraceController_Disconnected::CTraceController_Disconnected(CTraceController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Disconnected", OMStateKind::Leaf)
{
}

void CTraceController_Disconnected::enter()
{
    m_owner.enterDisconnected();
}

bool CTraceController_Disconnected::handle(const OMEvent& event)
{
    // Only a command connects: a notice that finds none is stale (posted
    // behind commands served since, or before the monitor left).
    if (event.getId() == evTCSMonitorReceivedId) {
        return m_owner.handleMonitorCommand() ? transitionTo(m_owner.m_connectedState) : true;
    }
    // A loss already taken: one link loss fails every message under way,
    // each with its own notice.
    if (event.getId() == evTCSConnectionFailedId) {
        return true;
    }
    return OMState::handle(event);
}

CTraceController_Connected::CTraceController_Connected(CTraceController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Connected", OMStateKind::Leaf)
{
}

void CTraceController_Connected::enter()
{
    m_owner.enterConnected();
}

bool CTraceController_Connected::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evTCSMonitorReceivedId:
        // The loss waits behind this notice, and the commands it finds may
        // be the next monitor's: that monitor starts after the loss, on the
        // default levels, so the commands are served behind it.
        if (m_owner.isConnectionFailureQueued()) {
            m_owner.noticeCommandsAgain();
            return transitionTo(m_owner.m_disconnected);
        }
        m_owner.handleMonitorCommand();
        return true;
    case evTCSAssertionFailedId: {
        const auto& assertion = static_cast<const evTCSAssertionFailed&>(event);
        m_owner.logAssertion(assertion.threadId, assertion.file.c_str(), assertion.line);
        m_owner.sendAssertion(assertion.threadId, assertion.file.c_str(), assertion.line);
        return true;
    }
    case evTCSConnectionFailedId:
        return transitionTo(m_owner.m_disconnected);
    default:
        return OMState::handle(event);
    }
}

}  // namespace TCS
