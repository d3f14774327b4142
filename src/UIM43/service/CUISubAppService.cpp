#include "UIM43/service/CUISubAppService.h"

#include "UIM43/shared/CUIActionCalibrateTouch.h"
#include "UIM43/service/CUIWinPTPAM.h"
#include "UIM43/service/CUIWinService.h"

#include "SYMI/RunModes.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

namespace UIM43 {

namespace {

constexpr std::int32_t kSubModeIdlePAM = 2;

}  // namespace

CUISubAppService::CUISubAppService() = default;

CUISubAppService::~CUISubAppService()
{
    stopDispatching();
}

bool CUISubAppService::isReady()
{
    if (m_window != nullptr) {
        return true;
    }
    m_window = std::make_unique<CUIWinService>(this);
    m_productionTestWindow = std::make_unique<CUIWinPTPAM>(this);
    m_touchCalibration = new CUIActionCalibrateTouch;
    m_touchCalibration->setParameters(&parameters());
    container().add(m_touchCalibration);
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
    if (m_productionTestWindow != nullptr) {
        m_productionTestWindow->close();
    }
    container().deinitialize(token);
}

void CUISubAppService::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    const bool ours = runMode == SYMI::kRunModeService || runMode == SYMI::kRunModeProductionTest;
    if (ours && m_window != nullptr && m_productionTestWindow != nullptr) {
        if (runMode == SYMI::kRunModeService) {
            m_productionTestWindow->close();
            // The decks of a new tree start on the new sub mode: the start
            // menu, shown on the sub mode of the change before, would ask for
            // the idle sub mode at once and so undo a change to a page.
            if (UICUtil::CUIModelSYMSubMode* const model = modelSubMode()) {
                model->setSubMode(shownSubMode(runMode, subMode));
            }
            m_window->build(screenRootWidget());
        } else {
            // The production test shows no window of this area.
            m_window->close();
            m_productionTestWindow->createWindow(screenRootWidget());
        }
    }
    CUICSrcApp::onRunModeChanged(runMode, subMode);
}

std::int32_t CUISubAppService::shownSubMode(std::int32_t runMode, std::int32_t subMode) const
{
    // The production test's idle is "IdlePAM".
    return runMode == SYMI::kRunModeProductionTest && subMode == 0 ? kSubModeIdlePAM : subMode;
}

void CUISubAppService::terminateThings()
{
    m_window.reset();
    m_productionTestWindow.reset();
    CUICSrcApp::terminateThings();
    m_touchCalibration = nullptr;
}

}  // namespace UIM43
