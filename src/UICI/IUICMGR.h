// The interface of the user-interface application's subsystem manager: passes the life-cycle steps on to the main application.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace UICI {

class IUIMainApp;

// Runs in the window thread ("UIC"). Each step that carries a token hands
// the main application a root confirmation token for it, so the system's
// step completes when the user interface's has; without a main application
// (or without the UI manager and its window thread) the system token fails.
// The derived manager makes the main application in its create step.
class IUICMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IUICMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IUICMGR* getInstance();

    const char* getName() const override { return "UIC"; }
    bool runsInWinThread() const override { return true; }

    // The main application, or null.
    virtual IUIMainApp* mainApp() = 0;

    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void prepareModeChange(SYMI::CTokenRef token) override;
    void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void doStart() override;
    void doTerminate() override;
};

}  // namespace UICI
