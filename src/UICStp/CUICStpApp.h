// The controller of the setup screen area (run modes Setup and UICalibration): the models and actions the setup window binds to, the sub mode, and the storage devices of the user's own data for the reset to factory.
#pragma once

#include "UICStp/CUICStpKeptThings.h"

#include "UICI/IUISubApp.h"

#include <cstdint>
#include <memory>

namespace UIF {
class CUIFValueModel;
}

namespace UICUtil {
class CUIActionAlterParameterFactory;
class CUIActionChangeToPreviousSystemMode;
class CUIActionInvokeSYMModeFactory;
class CUIActionParamApplyAndSave;
class CUIActionParamClearSettings;
class CUIActionSaveRestoreParams;
class CUIModelCurrentRunMode;
class CUIModelResetToFactory;
class CUIModelSYMPreviousRunMode;
class CUIModelSYMSubMode;
class CUIModelValue;
class CUIStorageDeviceCatalog;
class CUIVFMActionDelegator;
}  // namespace UICUtil

namespace UICStp {

class CUIActionStpDeletePersonalSewingProgram;
class CUICStpModelCalibrateReferencePoint;

// Made on the window thread; its build (`isReady`, once) makes the members
// in a fixed order and registers all but the back action as its things.
// Registered models and actions hold themselves until the things end; the
// getters answer null before the build and after the end. The test-state
// and start/stop models belong to the service screens, which build on this
// folder: the area that derives makes them (`createTestStateModel`) and
// resets them (`resetTestStateModels`).
class CUICStpApp : public UICI::IUISubApp {
public:
    static constexpr std::int32_t kClearLayer = 2;
    static constexpr std::uint32_t kResetScope = 12;
    static constexpr std::int32_t kSubModeDefault = 0;
    static constexpr std::int32_t kSubModeIdle = 1;
    static constexpr std::int32_t kSubModeAutomaticUpdate = 22;
    static constexpr std::int32_t kSubModeResetToFactory = 118;
    static constexpr std::int32_t kSubModeHome = 183;
    static constexpr const char* kDeviceCombinations = "MyCombination";
    static constexpr const char* kDevicePersonal = "Personal";
    static constexpr const char* kDeviceDesigns = "MyDesign";
    static constexpr const char* kDeviceDesignCard = "EBY_PC_CARD";

    CUICStpApp();
    ~CUICStpApp() override;

    bool isReady() override;
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    void terminateThings() override;
    // Follows the mode with the sub-mode and previous-run-mode models, resets
    // the test state, picks the setup variant and, for the reset to factory,
    // opens the devices of the user's own data.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;

    const char* getReactiveName() const override { return "UISubAppSetup"; }

    UICUtil::CUIActionParamApplyAndSave* actionApplyAndSave() const { return m_applyAndSave; }
    UICUtil::CUIActionParamClearSettings* actionClearSettings() const { return m_clearSettings; }
    UICUtil::CUIVFMActionDelegator* machineFunctions() const { return m_machineFunctions.get(); }
    UICUtil::CUIActionInvokeSYMModeFactory* modeActionFactory() const { return m_modeActions; }
    UICUtil::CUIActionAlterParameterFactory* parameterActionFactory() const { return m_parameterActions; }
    UICUtil::CUIActionSaveRestoreParams* saveRestoreParams() const { return m_saveRestore; }
    UICUtil::CUIModelValue* modelSetupVariant() const { return m_setupVariant; }
    UICUtil::CUIStorageDeviceCatalog* catalogCombinations() const { return m_catalogs[0]; }
    UICUtil::CUIStorageDeviceCatalog* catalogPersonal() const { return m_catalogs[1]; }
    UICUtil::CUIStorageDeviceCatalog* catalogMyDesign() const { return m_catalogs[2]; }
    UICUtil::CUIStorageDeviceCatalog* catalogEbyPcCard() const { return m_catalogs[3]; }
    CUIActionStpDeletePersonalSewingProgram* actionDeletePersonal() const { return m_deletePersonal; }
    UICUtil::CUIModelResetToFactory* modelResetToFactory() const { return m_resetToFactory; }
    UIF::CUIFValueModel* modelState() const { return m_state; }
    UIF::CUIFValueModel* modelStartStop() const { return m_startStop; }
    UICUtil::CUIModelSYMSubMode* modelSubMode() const { return m_subMode; }
    UICUtil::CUIModelSYMPreviousRunMode* modelPreviousRunMode() const { return m_previousRunMode; }
    UICUtil::CUIModelCurrentRunMode* modelCurrentRunMode() const { return m_currentRunMode; }
    CUICStpModelCalibrateReferencePoint* modelCalibrateReferencePoint() const { return m_kept.referencePoint(); }
    UICUtil::CUIActionChangeToPreviousSystemMode* actionToPreviousMode() const { return m_kept.toPreviousMode(); }

protected:
    // A new test-state model (`startStop` false) or start/stop model, which
    // is also a thing; null: the area has none.
    virtual UIF::CUIFValueModel* createTestStateModel(bool /*startStop*/) { return nullptr; }
    // Back to no test running, on both models.
    virtual void resetTestStateModels() {}

private:
    void forgetThings();
    // The catalog acquires `name` with no start entry, notifying.
    static void acquire(UICUtil::CUIStorageDeviceCatalog* catalog, const char* name);

    bool m_built{false};
    UICUtil::CUIActionParamApplyAndSave* m_applyAndSave{nullptr};
    UICUtil::CUIActionParamClearSettings* m_clearSettings{nullptr};
    std::unique_ptr<UICUtil::CUIVFMActionDelegator> m_machineFunctions;
    UICUtil::CUIActionInvokeSYMModeFactory* m_modeActions{nullptr};
    UICUtil::CUIActionAlterParameterFactory* m_parameterActions{nullptr};
    UICUtil::CUIActionSaveRestoreParams* m_saveRestore{nullptr};
    UICUtil::CUIModelValue* m_setupVariant{nullptr};
    UICUtil::CUIStorageDeviceCatalog* m_catalogs[4]{};
    CUIActionStpDeletePersonalSewingProgram* m_deletePersonal{nullptr};
    UICUtil::CUIModelResetToFactory* m_resetToFactory{nullptr};
    UIF::CUIFValueModel* m_state{nullptr};
    UIF::CUIFValueModel* m_startStop{nullptr};
    UICUtil::CUIModelSYMSubMode* m_subMode{nullptr};
    UICUtil::CUIModelSYMPreviousRunMode* m_previousRunMode{nullptr};
    UICUtil::CUIModelCurrentRunMode* m_currentRunMode{nullptr};
    CUICStpKeptThings m_kept;
};

}  // namespace UICStp
