// The controller of the service screen area (run modes Service and ProductionTest): the models and actions the service window binds to, the service scripts of the test sub modes and the production-test objects.
#pragma once

#include "SRCI/CMsgSRCTestCommand.h"
#include "UICUtil/CUIModelKeyState.h"
#include "UICI/IUISubApp.h"
#include "UICStp/CUICStpKeptThings.h"

#include <cstdint>
#include <memory>

namespace UICUtil {
class CUIActionAlterParameterFactory;
class CUIActionChangeToPreviousSystemMode;
class CUIActionInvokeSYMModeFactory;
class CUIActionParamApplyAndSave;
class CUIActionParamClearSettings;
class CUIActionParamResetAllToFactory;
class CUIActionSaveRestoreParams;
class CUIModelSYMSubMode;
class CUIVFMActionDelegator;
}  // namespace UICUtil

namespace UICStp {
class CUICStpModelCalibrateReferencePoint;
}

namespace UICSrc {

class CUICSrcModelFootControlKickBack;
class CUICSrcModelFootControlPosition;
class CUICSrcModelPTStatusFactory;
class CUICSrcModelStartStep;
class CUICSrcModelStartStop;
class CUICSrcModelState;
class CUICSrcModelStep;
class CUICSrcModelTTACalibration;
class CUICSrcModelZRGDirection;
class CUICSrcPTUserConfirmationFactory;
class CUICSrcScriptRunner;

// Made on the window thread; its build (`isReady`, once) makes the members
// in a fixed order and registers them as its things. Registered models and
// actions hold themselves (or delete themselves) until the things end; the
// getters answer null before the build and after the end. The service
// window's adapter reaches them through the getters.
class CUICSrcApp : public UICI::IUISubApp, public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver {
public:
    class CTestModeHandler;

    // The application scopes of the four reset-to-factory actions, in order.
    static constexpr std::uint32_t kResetScopes[] = {12, 8, 4, 16};
    static constexpr std::int32_t kClearLayer = 2;

    CUICSrcApp();
    ~CUICSrcApp() override;

    bool isReady() override;
    // Things of the area come and go with it; the area itself has nothing
    // more to do.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    void terminateThings() override;
    // Resets the test state and the confirmation buttons, clears the
    // script's text, stops a running script in the idle sub modes (0 to 2)
    // and follows the sub mode with the sub-mode model (`shownSubMode`).
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    // Starts, steps or stops the script of the current sub mode.
    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message) override;
    // The mode another area runs in: the area's test commands then run the
    // scripts of that mode (the setup window's service steps), and a script
    // still running stops in the idle sub modes (0 to 2).
    void followOtherAreaMode(std::int32_t runMode, std::int32_t subMode);

    const char* getReactiveName() const override { return "UISubAppService"; }

    CTestModeHandler* testModeHandler() const { return m_testModeHandler.get(); }
    CUICSrcModelState* modelState() const { return m_state; }
    CUICSrcModelStep* modelStep() const { return m_step; }
    CUICSrcModelStartStop* modelStartStop() const { return m_startStop; }
    CUICSrcModelStartStep* modelStartStep() const { return m_startStep; }
    UICUtil::CUIActionParamApplyAndSave* actionApplyAndSave() const { return m_applyAndSave; }
    UICUtil::CUIActionParamClearSettings* actionClearSettings() const { return m_clearSettings; }
    UICUtil::CUIModelSYMSubMode* modelSubMode() const { return m_subMode; }
    UICUtil::CUIModelKeyState::CUIModelKeyStateFactory* keyStateFactory() const { return m_keyStates; }
    CUICSrcModelPTStatusFactory* statusFactory() const { return m_statusFactory.get(); }
    CUICSrcPTUserConfirmationFactory* confirmationFactory() const { return m_confirmations.get(); }
    UICUtil::CUIVFMActionDelegator* machineFunctions() const { return m_machineFunctions.get(); }
    UICUtil::CUIActionInvokeSYMModeFactory* modeActionFactory() const { return m_modeActions; }
    UICUtil::CUIActionSaveRestoreParams* saveRestoreParams() const { return m_saveRestore; }
    UICUtil::CUIActionAlterParameterFactory* parameterActionFactory() const { return m_parameterActions; }
    CUICSrcModelFootControlPosition* modelFootControlPosition() const { return m_footPosition; }
    CUICSrcModelFootControlKickBack* modelFootControlKickBack() const { return m_footKickBack; }
    // Scope 12, 8, 4 or 16; null for another.
    UICUtil::CUIActionParamResetAllToFactory* actionResetToFactory(std::uint32_t scope) const;
    // Selector 0 or 1.
    CUICSrcModelZRGDirection* modelZRGDirection(std::int32_t selector) const;
    CUICSrcModelTTACalibration* modelTTACalibration() const { return m_ttaCalibration; }
    UICStp::CUICStpModelCalibrateReferencePoint* modelCalibrateReferencePoint() const
    {
        return m_kept.referencePoint();
    }
    CUICSrcScriptRunner* scriptRunner() const { return m_scriptRunner.get(); }
    UICUtil::CUIActionChangeToPreviousSystemMode* actionToPreviousMode() const { return m_kept.toPreviousMode(); }

protected:
    // The sub mode the sub-mode model shows for the machine's run and sub
    // mode: the sub mode itself here.
    virtual std::int32_t shownSubMode(std::int32_t /*runMode*/, std::int32_t subMode) const { return subMode; }

private:
    // Clears the pointers of the registered things; they are gone or hold
    // themselves.
    void forgetThings();

    std::unique_ptr<CTestModeHandler> m_testModeHandler;
    CUICSrcModelState* m_state{nullptr};
    CUICSrcModelStep* m_step{nullptr};
    CUICSrcModelStartStop* m_startStop{nullptr};
    CUICSrcModelStartStep* m_startStep{nullptr};
    UICUtil::CUIActionParamApplyAndSave* m_applyAndSave{nullptr};
    UICUtil::CUIActionParamClearSettings* m_clearSettings{nullptr};
    UICUtil::CUIModelSYMSubMode* m_subMode{nullptr};
    UICUtil::CUIModelKeyState::CUIModelKeyStateFactory* m_keyStates{nullptr};
    std::unique_ptr<CUICSrcModelPTStatusFactory> m_statusFactory;
    std::unique_ptr<CUICSrcPTUserConfirmationFactory> m_confirmations;
    std::unique_ptr<UICUtil::CUIVFMActionDelegator> m_machineFunctions;
    UICUtil::CUIActionInvokeSYMModeFactory* m_modeActions{nullptr};
    UICUtil::CUIActionSaveRestoreParams* m_saveRestore{nullptr};
    UICUtil::CUIActionAlterParameterFactory* m_parameterActions{nullptr};
    CUICSrcModelFootControlPosition* m_footPosition{nullptr};
    CUICSrcModelFootControlKickBack* m_footKickBack{nullptr};
    UICUtil::CUIActionParamResetAllToFactory* m_resets[4]{};
    CUICSrcModelZRGDirection* m_directions[2]{};
    CUICSrcModelTTACalibration* m_ttaCalibration{nullptr};
    UICStp::CUICStpKeptThings m_kept;
    // Its presentation model holds one reference of the area's.
    std::unique_ptr<CUICSrcScriptRunner> m_scriptRunner;
};

}  // namespace UICSrc
