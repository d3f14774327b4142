// The window adapter of the embroidery screen: the generated embroidery window derives from it and reaches, through it, the models and actions the embroidery application made.
#pragma once

#include "UICI/IUIWinAdapter.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>

namespace UIF {
class CUIFValueModel;
class IUIFActionCB;
}  // namespace UIF

namespace UICUtil {
class CUIModelMaindriveRunning;
class CUIModelText;
class CUIModelSYMRunMode;
class CUIModelSYMSubMode;
class CUIStorageDeviceCatalog;
class CUIVFMActionDelegator;
}  // namespace UICUtil

namespace UICEby {

class CUICEbyApp;
class CUICEbyColorWheel;
class CUICEbyCombinedDesign;
class CUICEbyModelDesignStack;
class CUICEbyModelDesignStackAdd;
class CUICEbyControl;
class CUICEbyDrawer;
class CUICEbyEndlessEby;
class CUICEbyModelHoop;
class CUICEbyModelIncrementKnobActions;
class CUICEbyThreadBrand;
class CUICEbyStitchAdvisorControl;
class CUIActionEbyAddDesign;
class CUIActionEbyChangeStitchSettings;
class CUIActionEbyCheckDesignBottomRight;
class CUIActionEbyCheckDesignCenter;
class CUIActionEbyCheckDesignOutline;
class CUIActionEbyEditDesign;
class CUIActionEbyEscape;
class CUIActionEbyNewDesign;
class CUIActionEbyPositionDesign;
class CUIActionEbySelectDesignByNumber;
class CUIActionEbyStitchOut;
class CUIActionEbyTransformDesign;

// Holds no state of its own apart from the window's parameter adapters:
// every accessor forwards to the application (not owned), which made the
// objects; none is retained for the caller. Without an application, or
// before its build, the accessors answer null.
class CUICEbyWinMain : public UICI::IUIWinAdapter {
public:
    // The application the adapter is made over.
    using App = CUICEbyApp;
    static constexpr const char* kSource = "CUICEbyWinMain";
    static constexpr std::int32_t kAssertNoDeleteAction = 1;

    // Run with a release position: runs the combined design's delete action
    // (held) when x lies left of the widget's first column or right of its
    // last one; the y is not looked at.
    class CActionGestureDelete : public UIF::IUIFActionPosCB {
    public:
        explicit CActionGestureDelete(UIF::IUIFActionCB* remove);
        ~CActionGestureDelete() override;
        CActionGestureDelete(const CActionGestureDelete&) = delete;
        CActionGestureDelete& operator=(const CActionGestureDelete&) = delete;
        void run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;

    private:
        UIF::IUIFActionCB* m_remove;
    };

    explicit CUICEbyWinMain(CUICEbyApp* app);
    ~CUICEbyWinMain() override;

    // The application's parameter adapter of `id` (made, registered and
    // subscribed on the first request); the window's own set without an
    // application.
    UICI::CUIParamAdapter* parameterAdapter(std::int32_t id) override;

    CUIActionEbyAddDesign* getActionEbyAddDesign() const;
    CUIActionEbyChangeStitchSettings* getActionEbyChangeStitchSettings() const;
    CUIActionEbyCheckDesignBottomRight* getActionEbyCheckDesignBottomRight() const;
    CUIActionEbyCheckDesignCenter* getActionEbyCheckDesignCenter() const;
    CUIActionEbyCheckDesignOutline* getActionEbyCheckDesignOutline() const;
    UICI::IUIAction* getActionEbyDeleteDesign() const;
    CUIActionEbyEditDesign* getActionEbyEditDesign() const;
    UICI::IUIAction* getActionEbyEndlessFillHoop() const;
    CUIActionEbyEscape* getActionEbyEscape() const;
    UICI::IUIAction* getActionEbyGoToUserStitch() const;
    UICI::IUIAction* getActionEbyInitStitchData() const;
    UICI::IUIAction* getActionEbyMoveHoop() const;
    CUIActionEbyNewDesign* getActionEbyNewDesign() const;
    UICI::IUIAction* getActionEbyOK() const;
    CUIActionEbyPositionDesign* getActionEbyPositionDesign() const;
    UICI::IUIAction* getActionEbySaveDesign() const;
    UICI::IUIAction* getActionEbySkipStitches() const;
    CUIActionEbyStitchOut* getActionEbyStitchOut() const;
    UICI::IUIAction* getActionEbyUndoSkipStitches() const;
    UICI::IUIAction* getActionEbyWait() const;
    CUICEbyEndlessEby* getEndlessEby() const;
    CUICEbyCombinedDesign* getCombinedDesign() const;
    CUICEbyDrawer* getDrawer() const;
    CUICEbyControl* getControl() const;
    CUICEbyModelHoop* getModelHoop() const;
    CUICEbyModelIncrementKnobActions* getModelIncrementKnobActions() const;
    UIF::CUIFValueModel* getModelValue() const;
    UICUtil::CUIModelSYMRunMode* getModelRunMode() const;
    UICUtil::CUIModelSYMSubMode* getModelSubMode() const;
    UICUtil::CUIStorageDeviceCatalog* getStorageDeviceCatalog() const;
    CUICEbyThreadBrand* getThreadBrand() const;
    // The advisor holder's control (null before its build).
    CUICEbyStitchAdvisorControl* getStitchAdvisorControl() const;
    UICUtil::CUIVFMActionDelegator* getActionDelegator() const;
    // A new action (count 0) over the combined design for `kind`.
    CUIActionEbyTransformDesign* createActionTransformDesign(std::int32_t kind) const;
    // The process-wide model, made on first use.
    UICUtil::CUIModelMaindriveRunning* getModelMaindriveRunning() const;

    // The embroidery window's tree: the design search, a new action (count
    // 0) that queues the controller's mode event with `mode`, and the
    // tutorial flag as value model (null without a controller or before
    // its build).
    CUIActionEbySelectDesignByNumber* getActionSelectDesignByNumber() const;
    UIF::IUIFActionCB* createActionSetMode(std::int32_t mode) const;
    UIF::IUIFActionCB* createActionSetPendingMode(std::int32_t mode) const;
    // A new action (count 0) over the combined design's delete action; null,
    // after the assertion "CUICEbyWinMain" 1, when there is none.
    CActionGestureDelete* createActionGestureDelete() const;
    // The process's colour wheel, made over this application's design and
    // thread brand by the first window that asks.
    CUICEbyColorWheel* getColorWheel() const;
    // A new stack model (count 0) for each list.
    CUICEbyModelDesignStack* createModelDesignStack() const;
    // The process's stack with the add entry, the same while it lives.
    CUICEbyModelDesignStackAdd* createModelDesignStackAdd() const;
    // The controller's design-number text.
    UICUtil::CUIModelText* getModelControlText() const;
    UIF::CUIFValueModel* getModelTutorialIsActive() const;

    CUICEbyApp* app() const { return m_app; }

private:
    CUICEbyApp* m_app;
};

}  // namespace UICEby
