// The user interface's main application: builds the screen areas and shared services, shows the screen area of the machine's run mode and reacts to the display contrast and the start of the machine.
#pragma once

#include "UIM43/application/CUILookInspectorService.h"

#include "MACI/CMsgMACEnterInitialMode.h"
#include "MACI/CMsgMACSystemInitialized.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UICI/CUIThingContainer.h"
#include "UICI/IUIMainApp.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace PARI {
class CParameter;
}

namespace UICUtil {
class CNG2Fonts;
class CUIAudioOutputDevice;
class CUIBitmapStreamFactory;
class CUIFavoriteFunction;
class CUIManualIncrementEncoder;
class CUIModelBobbinWinderSpeed;
class CUIModelExceptions;
class CUIModelMaintenance;
class CUIMsgBusMsgBox;
class CUIModelViolatedConditions;
class CUIVFMActionDelegator;
class CUIVisualStyleFactory;
}  // namespace UICUtil

namespace UIM43 {

class CUISubAppEmbroidery;
class CUISubAppService;
class CUISubAppSetup;
class CUISubAppSewing;
class CUISubAppZRG;
class CUIWinBobbinWinderSpeed;
class CUIWinWelcome;
class CUIWinViolatedConditions;
class CUIWinExceptions;
class CUIWinMaintenance;
class CUIWinSystemMode;

// Made and used on the window thread. `isReady` builds everything (once);
// the sub-applications are held in their own container, the shared services
// in the main application's thing container; the main application owns both.
class CUIMainApp : public UICI::IUIMainApp {
public:
    static constexpr std::int32_t kDisplayContrastId = 74;
    static constexpr std::int32_t kWelcomeTextId = 259;
    // The short-lived sub modes the system-mode window covers, in the order they are marked.
    static constexpr std::array<std::int32_t, 13> kSystemModeSubModes{168, 174, 175, 177, 178, 179, 180,
                                                                      181, 171, 172, 173, 182, 120};
    static constexpr int kScreenWidth = 480;
    static constexpr int kScreenHeight = 272;

    // The parameters the main application reacts to.
    class CParameterReceiver : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
    public:
        explicit CParameterReceiver(CUIMainApp& app) : m_app(app) {}
        void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    private:
        CUIMainApp& m_app;
    };

    // The machine's start-up is done.
    class CSystemInitializedReceiver : public MACI::CMsgMACSystemInitialized::CMsgMACSystemInitializedReceiver {
    public:
        explicit CSystemInitializedReceiver(CUIMainApp& app) : m_app(app) {}
        void onMsgMACSystemInitialized(const MACI::CMsgMACSystemInitialized& message) override;

    private:
        CUIMainApp& m_app;
    };

    CUIMainApp();
    ~CUIMainApp() override;

    // The build step: the screen size, the sub-applications, the resource
    // factory and the bus message box; true when all of them are ready.
    bool isReady() override;
    // The thing container, then every sub-application.
    bool prepare() override;
    bool activate() override;
    bool attachThread(OMThread* thread) override;
    // Listens to the welcome text and the display contrast, installs the
    // message-box factory, then initialises the things.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    // The things, the message-box factory, then the current sub-application.
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // The things, then the current sub-application and its run mode.
    void startThings() override;
    // Every sub-application, then the things; the resource factory goes last.
    void terminateThings() override;
    UICI::IUISubApp* objectByKind(std::int32_t runMode, std::int32_t subMode) override;
    // The base's switch, then the pop-up models that depend on the run mode
    // (the bobbin winder's, the maintenance reminders').
    void switchSubApp(std::int32_t runMode, std::int32_t subMode, UICI::CUIConfirmationToken* token) override;
    // The knob-mapping entry, or null before the build and after the end.
    UICI::IMIEMapAction* mieMapAction() override;
    // Box 11 "Initial User Setup", until it is closed; the answer is not used.
    void showInitialUserSetup() override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message);
    void onMsgMACSystemInitialized(const MACI::CMsgMACSystemInitialized& message);

    // The display contrast for `parameter` in percent of its default: the
    // effective value x 100 / the DEFAULT value (integer division; a
    // DEFAULT of 0 counts as 100 %). None without an effective or a
    // DEFAULT value.
    static std::optional<int> contrastPercent(const PARI::CParameter& parameter);

    const char* getName() const override { return "CUIMainApp"; }
    const char* getReactiveName() const override { return "CUIMainApp"; }

    CUISubAppSewing* sewing() const { return m_sewing.get(); }
    CUISubAppZRG* stitchRegulator() const { return m_stitchRegulator.get(); }
    CUISubAppSetup* setup() const { return m_setup.get(); }
    CUISubAppService* service() const { return m_service.get(); }
    CUISubAppEmbroidery* embroidery() const { return m_embroidery.get(); }
    UICUtil::CUIBitmapStreamFactory* resources() const { return m_resources.get(); }
    UICUtil::CUIMsgBusMsgBox* busMessageBox() const { return m_busMessageBox.get(); }
    UICUtil::CUIVisualStyleFactory* visualStyles() const { return m_styles.get(); }
    UICI::CUIThingContainer& subApps() { return m_subApps; }
    UICUtil::CUIAudioOutputDevice* soundPlayer() const { return m_soundPlayer.get(); }
    UICUtil::CUIFavoriteFunction* favoriteFunction() const { return m_favorite.get(); }
    UICUtil::CUIVFMActionDelegator* machineFunctions() const { return m_machineFunctions.get(); }
    UICUtil::CUIModelBobbinWinderSpeed* bobbinWinderModel() const { return m_bobbinWinderModel.get(); }
    CUIWinBobbinWinderSpeed* bobbinWinderWindow() const { return m_bobbinWinderWindow.get(); }
    CUIWinWelcome* welcomeWindow() const { return m_welcome.get(); }
    // Whether the bobbin winder's pop-up may open in a mode pair.
    static bool bobbinWinderAllowed(std::int32_t runMode, std::int32_t subMode);
    UICUtil::CUIModelViolatedConditions* violatedConditions() const { return m_violatedConditions.get(); }
    CUIWinViolatedConditions* violatedConditionsWindow() const { return m_violatedConditionsWindow.get(); }
    UICUtil::CUIModelExceptions* exceptions() const { return m_exceptions.get(); }
    CUIWinExceptions* exceptionsWindow() const { return m_exceptionsWindow.get(); }
    UICUtil::CUIModelMaintenance* maintenance() const { return m_maintenance.get(); }
    CUIWinMaintenance* maintenanceWindow() const { return m_maintenanceWindow.get(); }
    CUIWinSystemMode* systemModeWindow() const { return m_systemModeWindow.get(); }
    // Whether the maintenance reminders are read in `runMode`.
    static bool isMaintenanceRunMode(std::int32_t runMode);
    // Knob 1 and knob 2.
    UICUtil::CUIManualIncrementEncoder* knob(std::int32_t encoderCode) const;

private:
    // The welcome text changed: machine function 39 is mapped again.
    void remapContextHelp(bool isDebugText);

    CParameterReceiver m_parameterReceiver;
    MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender m_initialModeSender;
    CSystemInitializedReceiver m_systemInitializedReceiver;
    // Scripts' questions about looks and the shown tree.
    CUILookInspectorService m_lookInspector;
    UICI::CUIThingContainer m_subApps;
    std::unique_ptr<UICUtil::CNG2Fonts> m_fonts;
    std::unique_ptr<UICUtil::CUIVisualStyleFactory> m_styles;
    std::unique_ptr<UICUtil::CUIBitmapStreamFactory> m_resources;
    std::unique_ptr<CUISubAppSewing> m_sewing;
    std::unique_ptr<CUISubAppZRG> m_stitchRegulator;
    std::unique_ptr<CUISubAppSetup> m_setup;
    std::unique_ptr<CUISubAppService> m_service;
    std::unique_ptr<CUISubAppEmbroidery> m_embroidery;
    std::unique_ptr<UICUtil::CUIMsgBusMsgBox> m_busMessageBox;
    std::unique_ptr<UICUtil::CUIAudioOutputDevice> m_soundPlayer;
    std::unique_ptr<UICUtil::CUIFavoriteFunction> m_favorite;
    std::unique_ptr<UICUtil::CUIVFMActionDelegator> m_machineFunctions;
    // The window goes before its model, whose reference goes last.
    struct CReleaseModel {
        void operator()(UICUtil::CUIModelViolatedConditions* model) const;
    };
    std::unique_ptr<UICUtil::CUIModelViolatedConditions, CReleaseModel> m_violatedConditions;
    std::unique_ptr<CUIWinViolatedConditions> m_violatedConditionsWindow;
    // The pop-up windows go before their models (they hold them).
    std::unique_ptr<UICUtil::CUIModelExceptions> m_exceptions;
    std::unique_ptr<CUIWinExceptions> m_exceptionsWindow;
    std::unique_ptr<UICUtil::CUIModelMaintenance> m_maintenance;
    std::unique_ptr<CUIWinMaintenance> m_maintenanceWindow;
    std::unique_ptr<CUIWinSystemMode> m_systemModeWindow;
    // Deletes itself when the things are terminated.
    UICI::IMIEMapAction* m_mieMapAction{nullptr};
    std::unique_ptr<UICUtil::CUIManualIncrementEncoder> m_knob1;
    std::unique_ptr<UICUtil::CUIManualIncrementEncoder> m_knob2;
    std::unique_ptr<UICUtil::CUIModelBobbinWinderSpeed> m_bobbinWinderModel;
    std::unique_ptr<CUIWinBobbinWinderSpeed> m_bobbinWinderWindow;
    std::unique_ptr<CUIWinWelcome> m_welcome;
    bool m_built{false};
};

}  // namespace UIM43
