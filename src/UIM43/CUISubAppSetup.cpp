/*
 * Shows and closes the setup window: `isReady` makes the object, a run mode change builds it on
 * the screen root, deinitialisation closes it and `terminateThings` destroys it before the base
 * class ends its things.
 */
#include "UIM43/CUISubAppSetup.h"

#include "UIM43/CUIWinSetup.h"

#include "SYMI/RunModes.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

namespace UIM43 {

CUISubAppSetup::CUISubAppSetup() = default;

CUISubAppSetup::~CUISubAppSetup()
{
    stopDispatching();
}

bool CUISubAppSetup::isReady()
{
    m_window = std::make_unique<CUIWinSetup>(this);
    return container().isReady();
}

void CUISubAppSetup::initializeStep(UICI::CUIConfirmationToken* token)
{
    container().initialize(token);
}

void CUISubAppSetup::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    if (m_window != nullptr) {
        m_window->close();
    }
    container().deinitialize(token);
}

void CUISubAppSetup::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    IUISubApp::onRunModeChanged(runMode, subMode);
    // The null check covers a mode change before `isReady` or after `terminateThings`, when there
    // is no window object.
    if (runMode != SYMI::kRunModeUICalibration && m_window != nullptr) {
        m_window->createWindow(screenRootWidget());
    }
}

void CUISubAppSetup::terminateThings()
{
    m_window.reset();
    IUISubApp::terminateThings();
}

}  // namespace UIM43
