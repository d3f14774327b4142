// The setup screen area (run modes Setup and UICalibration): its window, built when a run mode other than UICalibration starts.
#pragma once

#include "UICI/IUISubApp.h"

#include <cstdint>
#include <memory>

namespace UIM43 {

class CUIWinSetup;

// The setup screens' content comes with them; here the area only shows and
// closes its window.
class CUISubAppSetup : public UICI::IUISubApp {
public:
    CUISubAppSetup();
    ~CUISubAppSetup() override;

    bool isReady() override;
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // UICalibration leaves the screen to the touch calibration: no window.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void terminateThings() override;

    const char* getName() const override { return "CUISubAppSetup"; }
    const char* getReactiveName() const override { return "CUISubAppSetup"; }
    CUIWinSetup* window() const { return m_window.get(); }

private:
    std::unique_ptr<CUIWinSetup> m_window;
};

}  // namespace UIM43
