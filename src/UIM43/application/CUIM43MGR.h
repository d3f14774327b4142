// The user-interface application's subsystem manager ("UIC"): makes the main application in its create step and announces a fatal error of the system to the user.
#pragma once

#include "UICI/IUICMGR.h"

#include "EXMI/CMsgEXMThrowException.h"
#include "UIM43/application/CUIMainApp.h"

#include <cstdint>
#include <memory>

namespace UIM43 {

// Runs in the window thread with the highest priority of all subsystems.
// Every other step goes to the main application through `IUICMGR`.
class CUIM43MGR : public UICI::IUICMGR, public EXMI::CMsgEXMThrowException::CMsgEXMThrowExceptionSender {
public:
    static constexpr std::int32_t kFatalErrorId = -1;
    static constexpr const char* kFatalErrorInfo = "Error! Please restart machine.";

    CUIM43MGR();
    ~CUIM43MGR() override;

    std::uint32_t getDefaultPriority() const override { return 30; }
    bool isFlagged() const override { return true; }

    // Makes the main application (once) and lets it build everything; its
    // answer is not looked at.
    void doCreateSubSystem() override;
    // The exceptions shown to the user carry the request to restart.
    void onFatalError() override;
    UICI::IUIMainApp* mainApp() override { return m_mainApp.get(); }

    CUIMainApp* mainApplication() const { return m_mainApp.get(); }

private:
    // Made in the create step on the window thread; it lives as long as the manager.
    std::unique_ptr<CUIMainApp> m_mainApp;
};

}  // namespace UIM43
