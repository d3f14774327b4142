// The setup screen area (run modes Setup and UICalibration): its window, built when a run mode other than UICalibration starts, and the touch calibration, which takes the screen in UICalibration.
#pragma once

#include "UICStp/CUICStpApp.h"

#include <cstdint>
#include <memory>

namespace UICUtil {
class CUIModelText;
}

namespace UIM43 {

class CUIActionCalibrateTouch;
class CUIWinSetup;

// The setup screens' controller makes the models and actions; the area adds
// its window, the touch calibration, the calculator's text model and the
// service screens' test-state models.
class CUISubAppSetup : public UICStp::CUICStpApp {
public:
    CUISubAppSetup();
    ~CUISubAppSetup() override;

    bool isReady() override;
    // Marks the setup area as entered and maps the back keys.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // UICalibration leaves the screen to the touch calibration: no window.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void terminateThings() override;

    const char* getName() const override { return "CUISubAppSetup"; }
    const char* getReactiveName() const override { return "CUISubAppSetup"; }
    CUIWinSetup* window() const { return m_window.get(); }
    // Registered: the things hold them until their end (null after).
    CUIActionCalibrateTouch* touchCalibration() const { return m_touchCalibration; }
    UICUtil::CUIModelText* calculatorText() const { return m_calculatorText; }

protected:
    UIF::CUIFValueModel* createTestStateModel(bool startStop) override;
    void resetTestStateModels() override;

private:
    std::unique_ptr<CUIWinSetup> m_window;
    CUIActionCalibrateTouch* m_touchCalibration{nullptr};
    UICUtil::CUIModelText* m_calculatorText{nullptr};
};

}  // namespace UIM43
