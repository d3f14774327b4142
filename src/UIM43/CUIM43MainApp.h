// The stand-in main application: shows the test screen while it is initialised and has one sub-application per run mode 0 to 6.
#pragma once

#include "UIM43/CUIM43SubApp.h"
#include "UIM43/CUIM43TestScreen.h"

#include "UICI/IUIMainApp.h"

#include <array>
#include <memory>
#include <string>

namespace UIM43 {

class CUIM43MainApp : public UICI::IUIMainApp {
public:
    static constexpr std::int32_t kSubAppCount = 7;

    CUIM43MainApp();
    ~CUIM43MainApp() override;

    // Builds the test screen on the kit's tree (window thread).
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    // Takes the screen down after the current sub-application.
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    UICI::IUISubApp* objectByKind(std::int32_t runMode, std::int32_t subMode) override;
    const char* getReactiveName() const override { return "CUIM43MainApp"; }

    void showTitle(const std::string& title);
    CUIM43TestScreen* testScreen() const { return m_testScreen.get(); }

private:
    void removeScreen();

    std::array<std::unique_ptr<CUIM43SubApp>, kSubAppCount> m_subApps;
    std::unique_ptr<CUIM43TestScreen> m_testScreen;
};

}  // namespace UIM43
