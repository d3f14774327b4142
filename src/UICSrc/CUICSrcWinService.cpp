#include "UICSrc/CUICSrcWinService.h"

#include "UICEby/CUICEbyModelHoop.h"
#include "UICSrc/CUIActionSrcCommand.h"
#include "UICSrc/CUICSrcApp.h"
#include "UICSrc/CUICSrcModelHoopType.h"
#include "UICSrc/CUICSrcModelState.h"
#include "UICSrc/CUICSrcPTUserConfirmationFactory.h"
#include "UICSrc/CUICSrcScriptRunner.h"
#include "UICUtil/CUIModelKeyState.h"
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIModelFileContainer.h"
#include "UICUtil/CUITraceLog.h"

#include "UICI/CUIParameters.h"

namespace UICSrc {

CUICSrcWinService::CUICSrcWinService(CUICSrcApp* subApp) : m_subApp(subApp), m_traceLog(new UICUtil::CUITraceLog)
{
    m_traceLog->isReady();
}

CUICSrcWinService::~CUICSrcWinService()
{
    // The build's reference was the only one the adapter had.
    m_traceLog->terminate();
    if (m_serviceScripts != nullptr) {
        m_serviceScripts->release();
    }
    if (m_hoopType != nullptr) {
        m_hoopType->release();
    }
}

UICI::CUIParamAdapter* CUICSrcWinService::parameterAdapter(std::int32_t id)
{
    return m_subApp != nullptr ? m_subApp->parameters().adapter(id) : IUIWinAdapter::parameterAdapter(id);
}

UICUtil::CUIActionAlterParameterFactory* CUICSrcWinService::getActionAlterParameterFactory() const
{
    return m_subApp != nullptr ? m_subApp->parameterActionFactory() : nullptr;
}

UICUtil::CUIActionParamApplyAndSave* CUICSrcWinService::getActionParamApplyAndSave() const
{
    return m_subApp != nullptr ? m_subApp->actionApplyAndSave() : nullptr;
}

UICI::IUIAction* CUICSrcWinService::getActionPTUserCancelConfirmation() const
{
    const CUICSrcPTUserConfirmationFactory* const factory =
        m_subApp != nullptr ? m_subApp->confirmationFactory() : nullptr;
    return factory != nullptr ? factory->actionCancel() : nullptr;
}

UICI::IUIAction* CUICSrcWinService::getActionPTUserOKConfirmation() const
{
    const CUICSrcPTUserConfirmationFactory* const factory =
        m_subApp != nullptr ? m_subApp->confirmationFactory() : nullptr;
    return factory != nullptr ? factory->actionOK() : nullptr;
}

UICUtil::CUIActionParamResetAllToFactory* CUICSrcWinService::getActionResetAllToFactory16() const
{
    return m_subApp != nullptr ? m_subApp->actionResetToFactory(16) : nullptr;
}

UICUtil::CUIActionParamResetAllToFactory* CUICSrcWinService::getActionResetAllToFactory12() const
{
    return m_subApp != nullptr ? m_subApp->actionResetToFactory(12) : nullptr;
}

UICUtil::CUIActionParamClearSettings* CUICSrcWinService::getActionParamClearSettings() const
{
    return m_subApp != nullptr ? m_subApp->actionClearSettings() : nullptr;
}

UICUtil::CUIActionSaveRestoreParams* CUICSrcWinService::getActionSaveRestoreParams() const
{
    return m_subApp != nullptr ? m_subApp->saveRestoreParams() : nullptr;
}

CUIActionSrcCommand* CUICSrcWinService::createActionSrcCommand(std::int32_t command) const
{
    return new CUIActionSrcCommand(command);
}

UICUtil::CUIActionInvokeSYMMode* CUICSrcWinService::createActionChangeSystemMode(std::int32_t subMode) const
{
    UICUtil::CUIActionInvokeSYMModeFactory* const factory =
        m_subApp != nullptr ? m_subApp->modeActionFactory() : nullptr;
    return factory != nullptr ? factory->createActionChangeSystemMode(kServiceRunMode, subMode) : nullptr;
}

CUICSrcModelZRGDirection* CUICSrcWinService::getModelZRGDirection(std::int32_t selector) const
{
    return m_subApp != nullptr ? m_subApp->modelZRGDirection(selector) : nullptr;
}

UICEby::CUICEbyModelHoop* CUICSrcWinService::getModelHoop() const
{
    return UICEby::CUICEbyModelHoop::instance();
}

UIF::CUIFValueModel* CUICSrcWinService::getModelHoopType()
{
    if (m_hoopType == nullptr) {
        m_hoopType = new CUICSrcModelHoopType;
        m_hoopType->retain();
    }
    return m_hoopType;
}

UICStp::CUICStpModelCalibrateReferencePoint* CUICSrcWinService::getModelCalibrateReferencePoint() const
{
    return m_subApp != nullptr ? m_subApp->modelCalibrateReferencePoint() : nullptr;
}

CUICSrcModelFootControlKickBack* CUICSrcWinService::getModelFootControlKickBack() const
{
    return m_subApp != nullptr ? m_subApp->modelFootControlKickBack() : nullptr;
}

UIF::CUIFPresentationModel* CUICSrcWinService::getModelKeyState(std::int32_t virtualFunction) const
{
    UICUtil::CUIModelKeyState::CUIModelKeyStateFactory* const factory =
        m_subApp != nullptr ? m_subApp->keyStateFactory() : nullptr;
    return factory != nullptr ? factory->createKeyStateModel(virtualFunction) : nullptr;
}

CUICSrcModelFootControlPosition* CUICSrcWinService::getModelFootControlPosition() const
{
    return m_subApp != nullptr ? m_subApp->modelFootControlPosition() : nullptr;
}

UIF::CUIFPresentationModel* CUICSrcWinService::getModelPTUserCancelConfirmation() const
{
    const CUICSrcPTUserConfirmationFactory* const factory =
        m_subApp != nullptr ? m_subApp->confirmationFactory() : nullptr;
    return factory != nullptr ? factory->modelCancel() : nullptr;
}

UIF::CUIFPresentationModel* CUICSrcWinService::getModelPTUserOKConfirmation() const
{
    const CUICSrcPTUserConfirmationFactory* const factory =
        m_subApp != nullptr ? m_subApp->confirmationFactory() : nullptr;
    return factory != nullptr ? factory->modelOK() : nullptr;
}

UICUtil::CUIModelSYMSubMode* CUICSrcWinService::getModelSYMSubMode() const
{
    return m_subApp != nullptr ? m_subApp->modelSubMode() : nullptr;
}

UIF::CUIFPresentationModel* CUICSrcWinService::getModelScriptRunner() const
{
    const CUICSrcScriptRunner* const runner = m_subApp != nullptr ? m_subApp->scriptRunner() : nullptr;
    return runner != nullptr ? runner->presentationModel() : nullptr;
}

UICUtil::CUIModelFileContainer* CUICSrcWinService::createModelFileContainer(const std::string& archiveName) const
{
    return new UICUtil::CUIModelFileContainer(archiveName, kScriptPattern);
}

UICUtil::CUIModelFileContainer* CUICSrcWinService::getModelServiceScripts()
{
    if (m_serviceScripts == nullptr) {
        m_serviceScripts = new UICUtil::CUIModelFileContainer(kServiceScriptsArchive, kScriptPattern);
        m_serviceScripts->retain();
    }
    return m_serviceScripts;
}

CUICSrcModelStartStep* CUICSrcWinService::getModelStartStep() const
{
    return m_subApp != nullptr ? m_subApp->modelStartStep() : nullptr;
}

CUICSrcModelStartStop* CUICSrcWinService::getModelStartStop() const
{
    return m_subApp != nullptr ? m_subApp->modelStartStop() : nullptr;
}

CUICSrcModelState* CUICSrcWinService::getModelState() const
{
    return m_subApp != nullptr ? m_subApp->modelState() : nullptr;
}

CUICSrcModelTTACalibration* CUICSrcWinService::getModelTTACalibration() const
{
    return m_subApp != nullptr ? m_subApp->modelTTACalibration() : nullptr;
}

}  // namespace UICSrc
