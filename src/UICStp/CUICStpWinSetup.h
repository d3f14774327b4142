// The adapter through which the setup window's builder reaches the models and actions of the setup screen area.
#pragma once

#include "PARI/CParameter.h"
#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICI {
class CUIGenericParamAdapter;
class IUIAction;
}  // namespace UICI

namespace UIF {
class CUIFPresentationModel;
}

namespace UICEby {
class CUICEbyModelHoop;
}

namespace UICUtil {
class CUIActionAlterParameterFactory;
class CUIActionInvokeSYMMode;
class CUIActionInvokeSYMModeFactory;
class CUIActionParamApplyAndSave;
class CUIActionSaveRestoreParams;
class CUIModelCurrentRunMode;
class CUIModelResetToFactory;
class CUIModelValue;
class CUIStorageDeviceCatalog;
class CUITraceLog;
}  // namespace UICUtil

namespace UICStp {

class CUICStpApp;
class CUICStpModelCalibrateReferencePoint;

// Made and used on the window thread. The getters answer the area's
// objects without a reference (null where the area has none); the create
// operations answer new objects (count 0) the caller holds. The trace log
// lives from the adapter's construction to its destruction, the
// personal-entries model from its first request to the destruction.
class CUICStpWinSetup : public UICI::IUIWinAdapter {
public:
    static constexpr std::int32_t kSetupRunMode = 3;
    static constexpr std::int32_t kWelcomeTextId = 259;

    // How many combinations and personal sewing programs the user keeps:
    // enabled while there are any. Counted at the first draw and again
    // whenever either catalog reports a change; never while drawing. A
    // count that a catalog's change alters is told to the observers.
    class CModelNrOfPersonalSewingEntries : public UIF::CUIFValueModel, public UIF::CUIFModelCB {
    public:
        static constexpr std::int32_t kThumbnailId = 44;

        CModelNrOfPersonalSewingEntries(UICUtil::CUIStorageDeviceCatalog* combinations,
                                        UICUtil::CUIStorageDeviceCatalog* personal);
        ~CModelNrOfPersonalSewingEntries() override;

        float value() override { return static_cast<float>(m_count); }
        float maximum() override { return 0.0f; }
        float minimum() override { return 0.0f; }
        float defaultValue() override { return 0.0f; }
        bool isEnabled() override { return m_count != 0; }
        void setAuxiliaryState(UIF::CUIFWidget* widget) override;
        // A catalog changed.
        void modelChanged() override;

        std::int32_t count() const { return m_count; }
        void recount();

    private:
        std::int32_t m_count{0};
        bool m_counted{false};
        UICUtil::CUIStorageDeviceCatalog* m_combinations;
        UICUtil::CUIStorageDeviceCatalog* m_personal;
        PARI::CParameterRef m_thumbnailFilter;
    };

    explicit CUICStpWinSetup(CUICStpApp* owner);
    ~CUICStpWinSetup() override;

    UICI::CUIParamAdapter* parameterAdapter(std::int32_t id) override;

    UICUtil::CUIActionAlterParameterFactory* getActionAlterParameterFactory() const;
    UICUtil::CUIActionParamApplyAndSave* getActionParamApplyAndSave() const;
    // A new edit action of the welcome text (259).
    UICI::IUIAction* createActionChangeWelcomeText() const;
    UICI::IUIAction* getActionDeletePersonalSewingProgram() const;
    UICUtil::CUIActionInvokeSYMModeFactory* getActionInvokeSYMModeFactory() const;
    UICUtil::CUIActionSaveRestoreParams* getActionSaveRestoreParams() const;
    // Run mode 3 "Setup" and `subMode`; null without the area's factory.
    UICUtil::CUIActionInvokeSYMMode* createActionChangeSystemMode(std::int32_t subMode) const;
    UICUtil::CUIStorageDeviceCatalog* getCatalogMyDesign() const;
    UICUtil::CUIStorageDeviceCatalog* getCatalogEbyPcCard() const;
    UICI::CUIGenericParamAdapter* getGenericParamAdapter(std::int32_t id, const std::string& format) const;
    CUICStpModelCalibrateReferencePoint* getModelCalibrateReferencePoint() const;
    UICUtil::CUIModelCurrentRunMode* getModelCurrentRunMode() const;
    // The embroidery screens' one hoop model; null while the embroidery
    // application has none.
    UICEby::CUICEbyModelHoop* getModelHoop() const;
    CModelNrOfPersonalSewingEntries* getModelNrOfPersonalSewingEntries();
    UICUtil::CUIModelResetToFactory* getModelResetToFactory() const;
    UICUtil::CUIModelValue* getModelSetupVariant() const;
    UIF::CUIFValueModel* getModelStartStop() const;
    UIF::CUIFValueModel* getModelState() const;
    UICUtil::CUITraceLog* traceLog() const { return m_traceLog; }
    CUICStpApp* setupApp() const { return m_owner; }

private:
    CUICStpApp* m_owner;
    CModelNrOfPersonalSewingEntries* m_personalEntries{nullptr};
    UICUtil::CUITraceLog* m_traceLog;
};

}  // namespace UICStp
