// The user interface's main application: follows the machine's run modes by switching sub-applications, keeping the sewing or embroidery screen alive under the setup screen.
#pragma once

#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/IMIEMapAction.h"
#include "UICI/IUIReactiveAndMsgHandler.h"
#include "UICI/IUISubApp.h"
#include "UIF/CUIFKitCalls.h"

#include <cstdint>

namespace UICI {

// One per program (`instance`). Driven by the UI controller manager: the
// run-mode sequence is prepare mode change (the current sub-application's
// `prepareModeChange`), enter run mode (`switchSubApp`) and start (the
// current sub-application's `start`, then its `onRunModeChanged`). The
// derived main application owns the sub-applications. It opens message
// boxes through its own show sender.
class IUIMainApp : public IUIReactiveAndMsgHandler, public CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender {
public:
    static constexpr std::int32_t kRunModeSetup = 3;
    // The current language parameter, checked once at the first start.
    static constexpr std::int32_t kLanguageParameterId = 138;

    // A second main application asserts.
    explicit IUIMainApp(OMThread* thread = nullptr);
    ~IUIMainApp() override;

    static IUIMainApp* instance();

    // De-initialises the current sub-application.
    void deinitializeStep(CUIConfirmationToken* token) override;
    // Starts the current sub-application, then queues its run-mode start.
    void startThings() override;
    void startRunMode() { startThings(); }
    // Queue the step for this object's thread (the token goes with the event).
    virtual void enterRunMode(std::int32_t runMode, std::int32_t subMode, CUIConfirmationToken* token);
    virtual void prepareModeChange(CUIConfirmationToken* token);
    virtual IMIEMapAction* mieMapAction() { return nullptr; }
    // The sub-application that shows this run mode and sub-mode, or null.
    virtual IUISubApp* objectByKind(std::int32_t runMode, std::int32_t subMode) = 0;
    // The derived main application opens the initial-user-setup box.
    virtual void showInitialUserSetup() {}
    virtual void switchSubApp(std::int32_t runMode, std::int32_t subMode, CUIConfirmationToken* token);
    virtual void prepareSubAppModeChange(CUIConfirmationToken* token);

    bool handleWhileReady(const OMEvent& event) override;
    bool startAgain() override;
    const char* getName() const override { return "UIMainApp"; }
    const char* getReactiveName() const override { return "IUIMainApp"; }

    IUISubApp* currentSubApp() const { return m_current; }
    IUISubApp* parkedSubApp() const { return m_parked; }
    // Whether the first-start check has been carried out (program-wide).
    static bool firstStartChecked();
    static void resetFirstStartCheck();

private:
    // With an undefined language at the first start of a sewing, embroidery
    // or stitch-regulator screen, opens the initial-user-setup box: from the
    // kit's loop, after the handler that starts the run mode (the box runs a
    // dialog loop, which must not run under this object's lock); at once
    // when there is no kit (no dialog loop either).
    void runFirstStartCheck();
    // The box over the screen shown when it opens, which is suspended meanwhile.
    void showFirstStartBox();

    IUISubApp* m_current{nullptr};
    IUISubApp* m_parked{nullptr};
    UIF::CUIFKitCalls m_kitCalls;
};

}  // namespace UICI
