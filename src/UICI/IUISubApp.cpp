/*
 * Gives screen areas their parameter sets and turns the setup screen's coming and going into
 * onLeave and onEnter calls. The main application calls enterSetup and exitSetup, which queue
 * events that handleInAnyState takes on this object's thread.
 */
#include "UICI/IUISubApp.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/UICIEvents.h"

namespace UICI {

namespace {

constexpr const char* kIUISubAppSource = "IUISubApp";

}  // namespace

IUISubApp::IUISubApp(OMThread* thread)
    : IUIReactiveAndMsgHandler(thread),
      m_genericParameters(std::make_unique<CUIGenericParameters>()),
      m_parameters(std::make_unique<CUIParameters>())
{
}

IUISubApp::~IUISubApp() = default;

void IUISubApp::prepareModeChange(CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->release();
    }
}

bool IUISubApp::handleInAnyState(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICIEnterSetupId:
        // Reached through the top state, so it works even before the screen is ready.
        onLeave();
        return true;
    case evUICIExitSetupId:
        onEnter();
        return true;
    default:
        return false;
    }
}

void IUISubApp::enterSetup()
{
    post(new evUICIEnterSetup, kIUISubAppSource);
}

void IUISubApp::exitSetup()
{
    post(new evUICIExitSetup, kIUISubAppSource);
}

}  // namespace UICI
