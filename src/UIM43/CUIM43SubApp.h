// The stand-in screen area of one run mode: titles the test screen with its run mode and sub-mode, and traces its hooks.
#pragma once

#include "UICI/IUISubApp.h"

#include <cstdint>
#include <string>

namespace UIM43 {

class CUIM43MainApp;

class CUIM43SubApp : public UICI::IUISubApp {
public:
    CUIM43SubApp(CUIM43MainApp& app, std::int32_t runMode);
    ~CUIM43SubApp() override;

    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    void onLeave() override;
    void onEnter() override;
    void onSuspend() override;
    void onResume() override;
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;

    const char* getName() const override { return m_name.c_str(); }
    const char* getReactiveName() const override { return "CUIM43SubApp"; }
    // Run mode name and sub-mode: "Sewing 0".
    std::string title() const;

private:
    void traceHook(const char* hook) const;

    CUIM43MainApp& m_app;
    std::string m_name;
};

}  // namespace UIM43
