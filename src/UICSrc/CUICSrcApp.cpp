#include "UICSrc/CUICSrcApp.h"

#include "UICSrc/CTestModeHandler.h"
#include "UICSrc/CUICSrcModelFootControlKickBack.h"
#include "UICSrc/CUICSrcModelFootControlPosition.h"
#include "UICSrc/CUICSrcModelPTStatusFactory.h"
#include "UICSrc/CUICSrcModelState.h"
#include "UICSrc/CUICSrcModelTTACalibration.h"
#include "UICSrc/CUICSrcModelZRGDirection.h"
#include "UICSrc/CUICSrcPTUserConfirmationFactory.h"
#include "UICSrc/CUICSrcScriptRunner.h"
#include "UICUtil/CUIModelKeyState.h"
#include "UICUtil/CUIActionAlterParameterFactory.h"
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamClearSettings.h"
#include "UICUtil/CUIActionParamResetAllToFactory.h"
#include "UICUtil/CUIActionSaveRestoreParams.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

#include "oxf/OMThread.h"

namespace UICSrc {

namespace {

// The sub modes up to "IdlePAM": a running service script is told to stop.
constexpr std::uint32_t kLastIdleSubMode = 2;

}  // namespace

CUICSrcApp::CUICSrcApp() = default;

CUICSrcApp::~CUICSrcApp()
{
    stopDispatching();
    // The owned things leave the container before they go.
    for (UICI::IUIThing* owned :
         {static_cast<UICI::IUIThing*>(m_statusFactory.get()), static_cast<UICI::IUIThing*>(m_confirmations.get()),
          static_cast<UICI::IUIThing*>(m_machineFunctions.get())}) {
        if (owned != nullptr) {
            container().remove(owned);
        }
    }
    m_kept.release(container());
    m_scriptRunner.reset();
    m_testModeHandler.reset();
}

bool CUICSrcApp::isReady()
{
    // Once only: the handler lives with the area, the things until their end.
    if (m_testModeHandler != nullptr) {
        return true;
    }
    // The area's machines run where the area is built: the window thread.
    OMThread* const thread = OMThread::getCurrentThread() != nullptr ? OMThread::getCurrentThread() : getThread();
    UICI::CUIThingContainer& things = container();
    m_testModeHandler = std::make_unique<CTestModeHandler>(thread);
    m_state = new CUICSrcModelState;
    things.add(m_state);
    m_step = new CUICSrcModelStep;
    things.add(m_step);
    m_startStop = new CUICSrcModelStartStop;
    things.add(m_startStop);
    m_startStep = new CUICSrcModelStartStep;
    things.add(m_startStep);
    m_applyAndSave = new UICUtil::CUIActionParamApplyAndSave;
    things.add(m_applyAndSave);
    m_clearSettings = new UICUtil::CUIActionParamClearSettings(kClearLayer);
    things.add(m_clearSettings);
    // The container terminates it, which deletes it.
    m_keyStates = new UICUtil::CUIModelKeyState::CUIModelKeyStateFactory;
    things.add(m_keyStates);
    m_subMode = new UICUtil::CUIModelSYMSubMode;
    things.add(m_subMode);
    m_statusFactory = std::make_unique<CUICSrcModelPTStatusFactory>();
    things.add(m_statusFactory.get());
    m_confirmations = std::make_unique<CUICSrcPTUserConfirmationFactory>();
    things.add(m_confirmations.get());
    m_machineFunctions = std::make_unique<UICUtil::CUIVFMActionDelegator>();
    things.add(m_machineFunctions.get());
    m_modeActions = new UICUtil::CUIActionInvokeSYMModeFactory;
    things.add(m_modeActions);
    m_saveRestore = new UICUtil::CUIActionSaveRestoreParams(&parameters());
    things.add(m_saveRestore);
    m_parameterActions = new UICUtil::CUIActionAlterParameterFactory;
    things.add(m_parameterActions);
    m_footPosition = new CUICSrcModelFootControlPosition(&parameters());
    things.add(m_footPosition);
    m_footKickBack = new CUICSrcModelFootControlKickBack(&parameters());
    things.add(m_footKickBack);
    for (std::size_t i = 0; i < std::size(kResetScopes); ++i) {
        m_resets[i] = new UICUtil::CUIActionParamResetAllToFactory(kResetScopes[i]);
        things.add(m_resets[i]);
    }
    for (std::int32_t selector = 0; selector < 2; ++selector) {
        m_directions[selector] = new CUICSrcModelZRGDirection(&parameters(), selector);
        things.add(m_directions[selector]);
    }
    m_ttaCalibration = new CUICSrcModelTTACalibration;
    things.add(m_ttaCalibration);
    m_scriptRunner = std::make_unique<CUICSrcScriptRunner>();
    m_kept.make(things, thread, *this);
    things.isReady();
    return true;
}

void CUICSrcApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    container().initialize(token);
}

void CUICSrcApp::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    container().deinitialize(token);
}

void CUICSrcApp::terminateThings()
{
    IUISubApp::terminateThings();
    forgetThings();
}

void CUICSrcApp::forgetThings()
{
    m_state = nullptr;
    m_step = nullptr;
    m_startStop = nullptr;
    m_startStep = nullptr;
    m_applyAndSave = nullptr;
    m_clearSettings = nullptr;
    m_subMode = nullptr;
    m_modeActions = nullptr;
    m_saveRestore = nullptr;
    m_parameterActions = nullptr;
    m_footPosition = nullptr;
    m_footKickBack = nullptr;
    for (auto*& reset : m_resets) {
        reset = nullptr;
    }
    for (auto*& direction : m_directions) {
        direction = nullptr;
    }
    m_ttaCalibration = nullptr;
}

void CUICSrcApp::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    for (CUICSrcModelState* model :
         {m_state, static_cast<CUICSrcModelState*>(m_startStop), static_cast<CUICSrcModelState*>(m_startStep),
          static_cast<CUICSrcModelState*>(m_step)}) {
        if (model != nullptr) {
            model->resetTestState(subMode);
        }
    }
    if (m_confirmations != nullptr) {
        m_confirmations->resetConfirmationModels(subMode);
    }
    if (m_scriptRunner != nullptr) {
        // Leaving a page stops its test; its end shows on no other page.
        m_scriptRunner->followPage(runMode, subMode);
        m_scriptRunner->clearText();
    }
    if (m_subMode != nullptr) {
        m_subMode->setSubMode(shownSubMode(runMode, subMode));
    }
    IUISubApp::onRunModeChanged(runMode, subMode);
}

void CUICSrcApp::followOtherAreaMode(std::int32_t runMode, std::int32_t subMode)
{
    setRunMode(runMode);
    setSubMode(subMode);
    if (m_scriptRunner != nullptr && static_cast<std::uint32_t>(subMode) <= kLastIdleSubMode) {
        m_scriptRunner->followPage(runMode, subMode);
    }
}

void CUICSrcApp::onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message)
{
    if (m_scriptRunner != nullptr) {
        m_scriptRunner->runSubModeScript(runMode(), subMode(), message.getCommand());
    }
}

UICUtil::CUIActionParamResetAllToFactory* CUICSrcApp::actionResetToFactory(std::uint32_t scope) const
{
    for (std::size_t i = 0; i < std::size(kResetScopes); ++i) {
        if (kResetScopes[i] == scope) {
            return m_resets[i];
        }
    }
    return nullptr;
}

CUICSrcModelZRGDirection* CUICSrcApp::modelZRGDirection(std::int32_t selector) const
{
    return m_directions[selector != 0 ? 1 : 0];
}

}  // namespace UICSrc
