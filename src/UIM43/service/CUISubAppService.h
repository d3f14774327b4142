// The service screen area (run modes Service and ProductionTest): its window, shown in run mode Service only.
#pragma once

#include "UICSrc/CUICSrcApp.h"

#include <cstdint>
#include <memory>

namespace UIM43 {

class CUIActionCalibrateTouch;
class CUIWinPTPAM;
class CUIWinService;

// The service screens' controller makes the models and actions; the area
// adds its window, shown in run mode Service. In the production test the
// screen shows no window of this area.
class CUISubAppService : public UICSrc::CUICSrcApp {
public:
    CUISubAppService();
    ~CUISubAppService() override;

    bool isReady() override;
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void terminateThings() override;

    const char* getName() const override { return "CUISubAppService"; }
    const char* getReactiveName() const override { return "CUISubAppService"; }
    CUIWinService* window() const { return m_window.get(); }
    CUIWinPTPAM* productionTestWindow() const { return m_productionTestWindow.get(); }
    // Registered: the things hold it until their end (null after).
    CUIActionCalibrateTouch* touchCalibration() const { return m_touchCalibration; }

protected:
    std::int32_t shownSubMode(std::int32_t runMode, std::int32_t subMode) const override;

private:
    std::unique_ptr<CUIWinService> m_window;
    std::unique_ptr<CUIWinPTPAM> m_productionTestWindow;
    CUIActionCalibrateTouch* m_touchCalibration{nullptr};
};

}  // namespace UIM43
