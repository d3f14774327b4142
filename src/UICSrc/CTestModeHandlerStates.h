// The states of the service area's test-mode handler: waiting for the operator's confirmation, the 150 ms after it, and the transient request of the idle service mode.
#pragma once

#include "UICSrc/CUICSrcApp.h"

#include "oxf/OMOwnedState.h"

namespace UICSrc {

using CTestModeHandler_State = OMOwnedState<CUICSrcApp::CTestModeHandler>;

// Initial. A confirmation: into `userConfirmed`.
class CTestModeHandler_waitingForUserConfirmation : public CTestModeHandler_State {
public:
    CTestModeHandler_waitingForUserConfirmation(CUICSrcApp::CTestModeHandler& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Gives the confirmation's handler 150 ms to ask for a mode change; one seen
// ends the wait, the time-out asks for the idle service mode. Another
// confirmation meanwhile is ignored.
class CTestModeHandler_userConfirmed : public CTestModeHandler_State {
public:
    CTestModeHandler_userConfirmed(CUICSrcApp::CTestModeHandler& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// Transient: sends the mode request and goes back to waiting.
class CTestModeHandler_systemModeNotReset : public CTestModeHandler_State {
public:
    CTestModeHandler_systemModeNotReset(CUICSrcApp::CTestModeHandler& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace UICSrc
