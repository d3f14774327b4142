/*
 * Ties the service application to its window, whose object is made in `isReady` and destroyed in
 * `terminateThings`. In between, the run mode decides whether it is on the screen, and
 * deinitialisation closes it before the container.
 */
#include "UIM43/CUISubAppService.h"

#include "UIM43/CUIWinService.h"

#include "SYMI/RunModes.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

namespace UIM43 {

CUISubAppService::CUISubAppService() = default;

CUISubAppService::~CUISubAppService()
{
    stopDispatching();
}

bool CUISubAppService::isReady()
{
    m_window = std::make_unique<CUIWinService>(this);
    return CUICSrcApp::isReady();
}

void CUISubAppService::initializeStep(UICI::CUIConfirmationToken* token)
{
    container().initialize(token);
}

void CUISubAppService::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    if (m_window != nullptr) {
        m_window->close();
    }
    container().deinitialize(token);
}

void CUISubAppService::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    // Service builds the window, the production test closes it, and another mode leaves it as it
    // is; the base class hears of the change afterwards.
    if (m_window != nullptr) {
        // The production test shows no window of this area.
        if (runMode == SYMI::kRunModeService) {
            m_window->createWindow(screenRootWidget());
        } else if (runMode == SYMI::kRunModeProductionTest) {
            m_window->close();
        }
    }
    CUICSrcApp::onRunModeChanged(runMode, subMode);
}

void CUISubAppService::terminateThings()
{
    m_window.reset();
    CUICSrcApp::terminateThings();
}

}  // namespace UIM43
