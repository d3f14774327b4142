// The adapter through which the service window's builder reaches the models and actions of the service screen area.
#pragma once

#include "UICI/IUIWinAdapter.h"

#include <cstdint>
#include <string>

namespace UICI {
class IUIAction;
}

namespace UIF {
class CUIFPresentationModel;
class CUIFValueModel;
class IUIFActionCB;
}  // namespace UIF

namespace UICUtil {
class CUIActionAlterParameterFactory;
class CUIActionInvokeSYMMode;
class CUIActionParamApplyAndSave;
class CUIActionParamClearSettings;
class CUIActionParamResetAllToFactory;
class CUIActionSaveRestoreParams;
class CUIModelFileContainer;
class CUIModelSYMSubMode;
class CUITraceLog;
}  // namespace UICUtil

namespace UICEby {
class CUICEbyModelHoop;
}  // namespace UICEby

namespace UICStp {
class CUICStpModelCalibrateReferencePoint;
}

namespace UICSrc {

class CUIActionSrcCommand;
class CUICSrcApp;
class CUICSrcModelFootControlKickBack;
class CUICSrcModelFootControlPosition;
class CUICSrcModelStartStep;
class CUICSrcModelStartStop;
class CUICSrcModelState;
class CUICSrcModelTTACalibration;
class CUICSrcModelZRGDirection;

// Made and used on the window thread. The getters answer the area's
// objects without a reference (null where the area has none); the create
// operations answer new objects (count 0) the caller holds. The trace log is
// made and built with the adapter and ended with it; the container of the
// free service scripts is made on its first request and let go with the
// adapter.
class CUICSrcWinService : public UICI::IUIWinAdapter {
public:
    static constexpr const char* kServiceScriptsArchive = "servicescripts.zip";
    static constexpr const char* kScriptPattern = "*.xml";
    static constexpr std::int32_t kServiceRunMode = 2;

    explicit CUICSrcWinService(CUICSrcApp* subApp);
    ~CUICSrcWinService() override;

    // The area's adapter of `id`.
    UICI::CUIParamAdapter* parameterAdapter(std::int32_t id) override;

    UICUtil::CUIActionAlterParameterFactory* getActionAlterParameterFactory() const;
    UICUtil::CUIActionParamApplyAndSave* getActionParamApplyAndSave() const;
    UICI::IUIAction* getActionPTUserCancelConfirmation() const;
    UICI::IUIAction* getActionPTUserOKConfirmation() const;
    UICUtil::CUIActionParamResetAllToFactory* getActionResetAllToFactory16() const;
    UICUtil::CUIActionParamResetAllToFactory* getActionResetAllToFactory12() const;
    UICUtil::CUIActionParamClearSettings* getActionParamClearSettings() const;
    UICUtil::CUIActionSaveRestoreParams* getActionSaveRestoreParams() const;
    CUIActionSrcCommand* createActionSrcCommand(std::int32_t command) const;
    // Run mode 2 "Service" and `subMode`; null without the area's factory.
    UICUtil::CUIActionInvokeSYMMode* createActionChangeSystemMode(std::int32_t subMode) const;
    CUICSrcModelZRGDirection* getModelZRGDirection(std::int32_t selector) const;
    UICStp::CUICStpModelCalibrateReferencePoint* getModelCalibrateReferencePoint() const;
    CUICSrcModelFootControlKickBack* getModelFootControlKickBack() const;
    CUICSrcModelFootControlPosition* getModelFootControlPosition() const;
    // The embroidery screens' single hoop model; none while no embroidery
    // area made one.
    UICEby::CUICEbyModelHoop* getModelHoop() const;
    // The type of the current hoop, which picks the hoop pictures: the
    // adapter's own model of the module's hoop report, made on the first
    // call (window thread).
    UIF::CUIFValueModel* getModelHoopType();
    // A new key-state model of the machine function (count 0), made by the area's factory; none without it.
    UIF::CUIFPresentationModel* getModelKeyState(std::int32_t virtualFunction) const;
    UIF::CUIFPresentationModel* getModelPTUserCancelConfirmation() const;
    UIF::CUIFPresentationModel* getModelPTUserOKConfirmation() const;
    UICUtil::CUIModelSYMSubMode* getModelSYMSubMode() const;
    UIF::CUIFPresentationModel* getModelScriptRunner() const;
    // A new container of the archive's "*.xml" members, listed already.
    UICUtil::CUIModelFileContainer* createModelFileContainer(const std::string& archiveName) const;
    // The same container over "servicescripts.zip" on every call.
    UICUtil::CUIModelFileContainer* getModelServiceScripts();
    CUICSrcModelStartStep* getModelStartStep() const;
    CUICSrcModelStartStop* getModelStartStop() const;
    CUICSrcModelState* getModelState() const;
    // The catalog of the area's service sewing controller; none until the
    // sewing screens' controller comes.
    UIF::CUIFValueModel* getModelSewCatalog() const { return nullptr; }
    CUICSrcModelTTACalibration* getModelTTACalibration() const;

    UICUtil::CUITraceLog* traceLog() const { return m_traceLog; }
    CUICSrcApp* serviceApp() const { return m_subApp; }

private:
    CUICSrcApp* m_subApp;
    UICUtil::CUIModelFileContainer* m_serviceScripts{nullptr};
    UIF::CUIFValueModel* m_hoopType{nullptr};
    UICUtil::CUITraceLog* m_traceLog;
};

}  // namespace UICSrc
