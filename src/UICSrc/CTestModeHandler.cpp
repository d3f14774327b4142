#include "UICSrc/CTestModeHandler.h"

namespace UICSrc {

CUICSrcApp::CTestModeHandler::CTestModeHandler(OMThread* thread)
    : OMReactive(thread),
      m_waitingForUserConfirmation(*this, getRootState()),
      m_userConfirmed(*this, getRootState()),
      m_systemModeNotReset(*this, getRootState())
{
    // Its own request ends nothing.
    CMsgMACChangeSystemModeReceiver::setPairedSender(this);
    getRootState().setDefault(m_waitingForUserConfirmation);
    startBehavior();
}

CUICSrcApp::CTestModeHandler::~CTestModeHandler()
{
    // No message reaches a handler half destroyed, no time-out fires.
    stopDelivery();
    stopDispatching();
}

void CUICSrcApp::CTestModeHandler::onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& /*message*/)
{
    OMEvent event(toChangeSystemMode_CTestModeHandler_EventId);
    takeTrigger(event);
}

void CUICSrcApp::CTestModeHandler::onMsgSRCTestUserConfirmed(const SRCI::CMsgSRCTestUserConfirmed& /*message*/)
{
    OMEvent event(toUserConfirmed_CTestModeHandler_EventId);
    takeTrigger(event);
}

void CUICSrcApp::CTestModeHandler::requestIdleServiceMode()
{
    sendMsgMACChangeSystemMode(kServiceRunMode, kIdleSubMode);
}

}  // namespace UICSrc
