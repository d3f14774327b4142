// The embroidery screens' application: builds, once, every object of the embroidery screens in a fixed order, registers each in its thing container and hands them to the embroidery window; the machine's embroidery screen area derives from it.
#pragma once

#include "UICUtil/CUIScreenAreaApp.h"

#include <cstdint>
#include <memory>

namespace UICUtil {
class CUIActionSaveRestoreParams;
class CUIModelSYMPreviousRunMode;
class CUIModelSYMRunMode;
class CUIModelValue;
class CUIStorageDeviceCatalog;
}  // namespace UICUtil

namespace UICEby {

class CUIActionEbyAddDesign;
class CUIActionEbyAdjustThreadTension;
class CUIActionEbyCalibrate;
class CUIActionEbyChangeStitchSettings;
class CUIActionEbyChangeThreadBrand;
class CUIActionEbyCheckDesignBottomLeft;
class CUIActionEbyCheckDesignBottomRight;
class CUIActionEbyCheckDesignCenter;
class CUIActionEbyCheckDesignOutline;
class CUIActionEbyCheckDesignTopLeft;
class CUIActionEbyCheckDesignTopRight;
class CUIActionEbyDeleteDesign;
class CUIActionEbyEditDesign;
class CUIActionEbyEndlessFillHoop;
class CUIActionEbyEscape;
class CUIActionEbyGoToUserStitch;
class CUIActionEbyInitStitchData;
class CUIActionEbyMoveHoop;
class CUIActionEbyMoveHoopToDefinedPosition;
class CUIActionEbyMoveHoopToThreadingPosition;
class CUIActionEbyNewDesign;
class CUIActionEbyOK;
class CUIActionEbyParkModule;
class CUIActionEbyPositionDesign;
class CUIActionEbySaveDesign;
class CUIActionEbySelectDesignByNumber;
class CUIActionEbySelectHoop;
class CUIActionEbySkipStitches;
class CUIActionEbyStartShaper;
class CUIActionEbyStitchOut;
class CUIActionEbyTransformDesign;
class CUIActionEbyUndoSkipStitches;
class CUIActionEbyWait;
class CUICEbyCombinedDesign;
class CUICEbyControl;
class CUICEbyDrawer;
class CUICEbyEndlessEby;
class CUICEbyModelHoop;
class CUICEbyModelIncrementKnobActions;
class CUICEbyStitchAdvisorThing;
class CUICEbyThreadBrand;

// The two flags and the combined-design preview size of the embroidery screens.
struct SEmbroiderySettings {
    bool firstFlag{false};
    bool secondFlag{false};
    std::int16_t previewWidth{0};
    std::int16_t previewHeight{0};
};

// Window thread only. The build makes the 49 objects and registers each
// with the area's container right after making it, so the container's life
// cycle reaches them in that order; a second build makes nothing new. The
// counted objects hold themselves while registered (their end gives the
// reference back); the thread brand, the endless embroidery and the advisor
// holder are owned here. The activity model reads 0 while the embroidery
// screen is entered and 1.0 after it was left. The settings are written by
// the derived screen area on entry and kept here for the embroidery screens.
class CUICEbyApp : public UICUtil::CUIScreenAreaApp {
public:
    // The property the catalog lists the designs by (`VXK_CATALOG_NODE_INDEX`).
    static constexpr std::int32_t kCatalogNodeIndexId = 195;
    // The sub mode that shows the test designs ("UserEbyTestPattern").
    static constexpr std::int32_t kSubModeUserEbyTestPattern = 152;
    // The file browser's folder text parameter until the area sets its own.
    static constexpr std::int32_t kDefaultFolderTextParameter = 76;

    CUICEbyApp();
    ~CUICEbyApp() override;

    // The build.
    bool isReady() override;
    // Activity 1.0.
    void onLeave() override;
    // Activity 0, the catalog acquires its device again, and the
    // controller prepares an interrupted stitch-out again.
    void onEnter() override;
    // The test designs for sub mode 152; for any other, the user designs when
    // the catalog holds no device. Then the run-mode models follow and the
    // activity is 0.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void terminateThings() override;
    // The hoop-selection hook of the hoop-choice action; nothing to do here.
    virtual void selectHoop() {}

    const char* getName() const override { return "UISubAppEmbroidery"; }

    // A new action (count 0) over the combined design for `kind`.
    CUIActionEbyTransformDesign* createActionTransformDesign(std::int32_t kind);

    // The objects of the build, null before it.
    CUICEbyCombinedDesign* combinedDesign() const { return m_combinedDesign; }
    CUICEbyThreadBrand* threadBrand() const { return m_threadBrand.get(); }
    CUICEbyModelHoop* modelHoop() const { return m_modelHoop; }
    UICUtil::CUIStorageDeviceCatalog* storageDeviceCatalog() const { return m_catalog; }
    CUICEbyDrawer* drawer() const { return m_drawer; }
    CUICEbyEndlessEby* endlessEby() const { return m_endlessEby.get(); }
    CUICEbyControl* controller() const { return m_controller.get(); }
    CUICEbyModelIncrementKnobActions* modelIncrementKnobActions() const { return m_knobActions; }
    CUIActionEbyOK* actionOK() const { return m_actionOK; }
    CUIActionEbyEscape* actionEscape() const { return m_actionEscape; }
    CUIActionEbyEditDesign* actionEditDesign() const { return m_actionEditDesign; }
    CUIActionEbyNewDesign* actionNewDesign() const { return m_actionNewDesign; }
    CUIActionEbyAddDesign* actionAddDesign() const { return m_actionAddDesign; }
    CUIActionEbyEndlessFillHoop* actionEndlessFillHoop() const { return m_actionEndlessFillHoop; }
    CUIActionEbyCheckDesignOutline* actionCheckDesignOutline() const { return m_actionCheckDesignOutline; }
    CUIActionEbyCheckDesignTopLeft* actionCheckDesignTopLeft() const { return m_actionCheckDesignTopLeft; }
    CUIActionEbyCheckDesignTopRight* actionCheckDesignTopRight() const { return m_actionCheckDesignTopRight; }
    CUIActionEbyCheckDesignBottomLeft* actionCheckDesignBottomLeft() const { return m_actionCheckDesignBottomLeft; }
    CUIActionEbyCheckDesignBottomRight* actionCheckDesignBottomRight() const { return m_actionCheckDesignBottomRight; }
    CUIActionEbyCheckDesignCenter* actionCheckDesignCenter() const { return m_actionCheckDesignCenter; }
    CUIActionEbyStitchOut* actionStitchOut() const { return m_actionStitchOut; }
    CUIActionEbySelectDesignByNumber* actionSelectDesignByNumber() const { return m_actionSelectDesignByNumber; }
    CUIActionEbySkipStitches* actionSkipStitches() const { return m_actionSkipStitches; }
    CUIActionEbyGoToUserStitch* actionGoToUserStitch() const { return m_actionGoToUserStitch; }
    CUIActionEbyUndoSkipStitches* actionUndoSkipStitches() const { return m_actionUndoSkipStitches; }
    CUIActionEbyMoveHoopToDefinedPosition* actionMoveHoopToDefinedPosition0() const
    {
        return m_actionMoveHoopToDefinedPosition0;
    }
    CUIActionEbyMoveHoopToDefinedPosition* actionMoveHoopToDefinedPosition1() const
    {
        return m_actionMoveHoopToDefinedPosition1;
    }
    CUIActionEbyMoveHoopToThreadingPosition* actionMoveHoopToThreadingPosition() const
    {
        return m_actionMoveHoopToThreadingPosition;
    }
    CUIActionEbyMoveHoop* actionMoveHoop() const { return m_actionMoveHoop; }
    CUIActionEbyInitStitchData* actionInitStitchData() const { return m_actionInitStitchData; }
    CUIActionEbyWait* actionWait() const { return m_actionWait; }
    CUIActionEbyAdjustThreadTension* actionAdjustThreadTension() const { return m_actionAdjustThreadTension; }
    CUIActionEbySaveDesign* actionSaveDesign() const { return m_actionSaveDesign; }
    CUIActionEbyDeleteDesign* actionDeleteDesign() const { return m_actionDeleteDesign; }
    CUIActionEbyChangeThreadBrand* actionChangeThreadBrand() const { return m_actionChangeThreadBrand; }
    CUIActionEbyChangeStitchSettings* actionChangeStitchSettings() const { return m_actionChangeStitchSettings; }
    CUIActionEbySelectHoop* actionSelectHoop() const { return m_actionSelectHoop; }
    CUIActionEbyStartShaper* actionStartShaper() const { return m_actionStartShaper; }
    CUIActionEbyPositionDesign* actionPositionDesign() const { return m_actionPositionDesign; }
    CUIActionEbyCalibrate* actionCalibrate() const { return m_actionCalibrate; }
    CUIActionEbyParkModule* actionParkModule() const { return m_actionParkModule; }
    UICUtil::CUIActionSaveRestoreParams* saveRestoreParamsAction() const { return m_saveRestore; }
    UICUtil::CUIModelSYMRunMode* runModeModel() const { return m_runMode; }
    UICUtil::CUIModelSYMPreviousRunMode* previousRunModeModel() const { return m_previousRunMode; }
    CUICEbyStitchAdvisorThing* stitchAdvisorThing() const { return m_advisorThing.get(); }
    UICUtil::CUIModelValue* activityModel() const { return m_activity; }

    void setEmbroiderySettings(const SEmbroiderySettings& settings) { m_settings = settings; }
    const SEmbroiderySettings& embroiderySettings() const { return m_settings; }
    // Also handed to the catalog, when it exists.
    void setFolderTextParameter(std::int32_t id);
    std::int32_t folderTextParameter() const { return m_folderTextParameter; }

protected:
    // The controller of a build (tests make one that notes its calls).
    virtual std::unique_ptr<CUICEbyControl> makeController(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop,
                                                           CUICEbyEndlessEby* endless);

private:
    void build();
    void buildActions();
    void setActivity(float value);
    // Every pointer to a registered object is cleared (they may be gone).
    void forgetObjects();

    CUICEbyCombinedDesign* m_combinedDesign{nullptr};
    std::unique_ptr<CUICEbyThreadBrand> m_threadBrand;
    CUICEbyModelHoop* m_modelHoop{nullptr};
    UICUtil::CUIStorageDeviceCatalog* m_catalog{nullptr};
    CUICEbyDrawer* m_drawer{nullptr};
    std::unique_ptr<CUICEbyEndlessEby> m_endlessEby;
    std::unique_ptr<CUICEbyControl> m_controller;
    CUICEbyModelIncrementKnobActions* m_knobActions{nullptr};
    CUIActionEbyOK* m_actionOK{nullptr};
    CUIActionEbyEscape* m_actionEscape{nullptr};
    CUIActionEbyEditDesign* m_actionEditDesign{nullptr};
    CUIActionEbyNewDesign* m_actionNewDesign{nullptr};
    CUIActionEbyAddDesign* m_actionAddDesign{nullptr};
    CUIActionEbyEndlessFillHoop* m_actionEndlessFillHoop{nullptr};
    CUIActionEbyCheckDesignOutline* m_actionCheckDesignOutline{nullptr};
    CUIActionEbyCheckDesignTopLeft* m_actionCheckDesignTopLeft{nullptr};
    CUIActionEbyCheckDesignTopRight* m_actionCheckDesignTopRight{nullptr};
    CUIActionEbyCheckDesignBottomLeft* m_actionCheckDesignBottomLeft{nullptr};
    CUIActionEbyCheckDesignBottomRight* m_actionCheckDesignBottomRight{nullptr};
    CUIActionEbyCheckDesignCenter* m_actionCheckDesignCenter{nullptr};
    CUIActionEbyStitchOut* m_actionStitchOut{nullptr};
    CUIActionEbySelectDesignByNumber* m_actionSelectDesignByNumber{nullptr};
    CUIActionEbySkipStitches* m_actionSkipStitches{nullptr};
    CUIActionEbyGoToUserStitch* m_actionGoToUserStitch{nullptr};
    CUIActionEbyUndoSkipStitches* m_actionUndoSkipStitches{nullptr};
    CUIActionEbyMoveHoopToDefinedPosition* m_actionMoveHoopToDefinedPosition0{nullptr};
    CUIActionEbyMoveHoopToDefinedPosition* m_actionMoveHoopToDefinedPosition1{nullptr};
    CUIActionEbyMoveHoopToThreadingPosition* m_actionMoveHoopToThreadingPosition{nullptr};
    CUIActionEbyMoveHoop* m_actionMoveHoop{nullptr};
    CUIActionEbyInitStitchData* m_actionInitStitchData{nullptr};
    CUIActionEbyWait* m_actionWait{nullptr};
    CUIActionEbyAdjustThreadTension* m_actionAdjustThreadTension{nullptr};
    CUIActionEbySaveDesign* m_actionSaveDesign{nullptr};
    CUIActionEbyDeleteDesign* m_actionDeleteDesign{nullptr};
    CUIActionEbyChangeThreadBrand* m_actionChangeThreadBrand{nullptr};
    CUIActionEbyChangeStitchSettings* m_actionChangeStitchSettings{nullptr};
    CUIActionEbySelectHoop* m_actionSelectHoop{nullptr};
    CUIActionEbyStartShaper* m_actionStartShaper{nullptr};
    CUIActionEbyPositionDesign* m_actionPositionDesign{nullptr};
    CUIActionEbyCalibrate* m_actionCalibrate{nullptr};
    CUIActionEbyParkModule* m_actionParkModule{nullptr};
    UICUtil::CUIActionSaveRestoreParams* m_saveRestore{nullptr};
    UICUtil::CUIModelSYMRunMode* m_runMode{nullptr};
    UICUtil::CUIModelSYMPreviousRunMode* m_previousRunMode{nullptr};
    std::unique_ptr<CUICEbyStitchAdvisorThing> m_advisorThing;
    UICUtil::CUIModelValue* m_activity{nullptr};
    SEmbroiderySettings m_settings{};
    std::int32_t m_folderTextParameter{kDefaultFolderTextParameter};
};

}  // namespace UICEby
