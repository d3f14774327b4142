#include "UICSrc/CTestModeHandlerStates.h"

#include "UICSrc/CTestModeHandler.h"

namespace UICSrc {

namespace {

using Owner = CUICSrcApp::CTestModeHandler;

}  // namespace

CTestModeHandler_waitingForUserConfirmation::CTestModeHandler_waitingForUserConfirmation(Owner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CTestModeHandler_waitingForUserConfirmation")
{
}

bool CTestModeHandler_waitingForUserConfirmation::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case Owner::toUserConfirmed_CTestModeHandler_EventId:
        return transitionTo(m_owner.m_userConfirmed);
    default:
        return OMState::handle(event);
    }
}

CTestModeHandler_userConfirmed::CTestModeHandler_userConfirmed(Owner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CTestModeHandler_userConfirmed")
{
}

void CTestModeHandler_userConfirmed::enter()
{
    m_timeout = scheduleTimeout(Owner::kWaitForModeRequestMs);
}

void CTestModeHandler_userConfirmed::exit()
{
    cancelTimeout(m_timeout);
}

bool CTestModeHandler_userConfirmed::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        return transitionTo(m_owner.m_systemModeNotReset);
    }
    switch (event.getId()) {
    case Owner::toChangeSystemMode_CTestModeHandler_EventId:
        return transitionTo(m_owner.m_waitingForUserConfirmation);
    default:
        return OMState::handle(event);
    }
}

CTestModeHandler_systemModeNotReset::CTestModeHandler_systemModeNotReset(Owner& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CTestModeHandler_systemModeNotReset")
{
}

bool CTestModeHandler_systemModeNotReset::handle(const OMEvent& event)
{
    if (event.isNull()) {
        return transitionTo(m_owner.m_waitingForUserConfirmation, [this] { m_owner.requestIdleServiceMode(); });
    }
    return OMState::handle(event);
}

}  // namespace UICSrc
