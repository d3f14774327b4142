/*
 * Passes requests from the embroidery window on to the application object and turns a missing
 * application into a null answer instead of a crash. Simple getters read the application anew at
 * each call and cache nothing, so an answer can change once the application has built its objects.
 * Requests that need something from the controller or the combined design go through getControl or
 * getCombinedDesign first and test that result too. The create methods differ in what they give:
 * some make a new object per call, while createModelDesignStackAdd returns a shared one. The
 * nested delete gesture holds a counted reference to the action it runs.
 */
#include "UICEby/CUICEbyWinMain.h"

#include "UICEby/CUICEbyApp.h"
#include "UICEby/CUICEbyStitchAdvisorThing.h"
#include "UICEby/CUIActionEbyAddDesign.h"
#include "UICEby/CUIActionEbyChangeStitchSettings.h"
#include "UICEby/CUIActionEbyCheckDesignBottomRight.h"
#include "UICEby/CUIActionEbyCheckDesignCenter.h"
#include "UICEby/CUIActionEbyCheckDesignOutline.h"
#include "UICEby/CUIActionEbyDeleteDesign.h"
#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEndlessFillHoop.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyGoToUserStitch.h"
#include "UICEby/CUIActionEbyInitStitchData.h"
#include "UICEby/CUIActionEbyMoveHoop.h"
#include "UICEby/CUIActionEbyNewDesign.h"
#include "UICEby/CUIActionEbyOK.h"
#include "UICEby/CUIActionEbyPositionDesign.h"
#include "UICEby/CUIActionEbySaveDesign.h"
#include "UICEby/CUIActionEbySelectDesignByNumber.h"
#include "UICEby/CUIActionEbySkipStitches.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUIActionEbyUndoSkipStitches.h"
#include "UICEby/CUIActionEbyWait.h"
#include "UICEby/CUIActionEbyTransformDesign.h"
#include "UICEby/CUICEbyColorWheel.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyModelDesignStack.h"
#include "UICEby/CUICEbyModelDesignStackAdd.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyEndlessEby.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/CUICEbyModelIncrementKnobActions.h"
#include "UICEby/CUICEbyThreadBrand.h"

#include "OSSI/Assert.h"
#include "UICI/CUIParameters.h"
#include "UICUtil/CUIModelText.h"
#include "UIF/CUIFWidget.h"
#include "UICUtil/CUIModelMaindriveRunning.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIModelValue.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"

namespace UICEby {

// Keeps the bare pointer without taking a reference, and the destructor gives nothing back. The
// application therefore has to outlive this adapter, since later calls go straight through the
// pointer.
CUICEbyWinMain::CUICEbyWinMain(CUICEbyApp* app) : m_app(app)
{
}

CUICEbyWinMain::~CUICEbyWinMain() = default;

UICI::CUIParamAdapter* CUICEbyWinMain::parameterAdapter(std::int32_t id)
{
    if (m_app == nullptr) {
        // The call must name the base class. Unqualified, it would come back to this override with
        // the application still null and recurse without end.
        return UICI::IUIWinAdapter::parameterAdapter(id);
    }
    return m_app->parameters().adapter(id);
}

CUIActionEbyAddDesign* CUICEbyWinMain::getActionEbyAddDesign() const
{
    // A null here can mean that there is no application or that the application has no such action
    // yet. Callers can't tell the two apart and should test the result at each request.
    return m_app != nullptr ? m_app->actionAddDesign() : nullptr;
}

CUIActionEbyChangeStitchSettings* CUICEbyWinMain::getActionEbyChangeStitchSettings() const
{
    return m_app != nullptr ? m_app->actionChangeStitchSettings() : nullptr;
}

CUIActionEbyCheckDesignBottomRight* CUICEbyWinMain::getActionEbyCheckDesignBottomRight() const
{
    return m_app != nullptr ? m_app->actionCheckDesignBottomRight() : nullptr;
}

CUIActionEbyCheckDesignCenter* CUICEbyWinMain::getActionEbyCheckDesignCenter() const
{
    return m_app != nullptr ? m_app->actionCheckDesignCenter() : nullptr;
}

CUIActionEbyCheckDesignOutline* CUICEbyWinMain::getActionEbyCheckDesignOutline() const
{
    return m_app != nullptr ? m_app->actionCheckDesignOutline() : nullptr;
}

// The return type is the general action interface, so a window using this getter depends on
// nothing specific to the delete action.
UICI::IUIAction* CUICEbyWinMain::getActionEbyDeleteDesign() const
{
    return m_app != nullptr ? m_app->actionDeleteDesign() : nullptr;
}

CUIActionEbyEditDesign* CUICEbyWinMain::getActionEbyEditDesign() const
{
    return m_app != nullptr ? m_app->actionEditDesign() : nullptr;
}

CUIActionEbyEscape* CUICEbyWinMain::getActionEbyEscape() const
{
    return m_app != nullptr ? m_app->actionEscape() : nullptr;
}

UICI::IUIAction* CUICEbyWinMain::getActionEbyGoToUserStitch() const
{
    return m_app != nullptr ? m_app->actionGoToUserStitch() : nullptr;
}

UICI::IUIAction* CUICEbyWinMain::getActionEbyInitStitchData() const
{
    return m_app != nullptr ? m_app->actionInitStitchData() : nullptr;
}

UICI::IUIAction* CUICEbyWinMain::getActionEbyEndlessFillHoop() const
{
    return m_app != nullptr ? m_app->actionEndlessFillHoop() : nullptr;
}

UICI::IUIAction* CUICEbyWinMain::getActionEbyMoveHoop() const
{
    return m_app != nullptr ? m_app->actionMoveHoop() : nullptr;
}

CUIActionEbyNewDesign* CUICEbyWinMain::getActionEbyNewDesign() const
{
    return m_app != nullptr ? m_app->actionNewDesign() : nullptr;
}

UICI::IUIAction* CUICEbyWinMain::getActionEbyOK() const
{
    return m_app != nullptr ? m_app->actionOK() : nullptr;
}

CUIActionEbyPositionDesign* CUICEbyWinMain::getActionEbyPositionDesign() const
{
    return m_app != nullptr ? m_app->actionPositionDesign() : nullptr;
}

UICI::IUIAction* CUICEbyWinMain::getActionEbySaveDesign() const
{
    return m_app != nullptr ? m_app->actionSaveDesign() : nullptr;
}

UICI::IUIAction* CUICEbyWinMain::getActionEbySkipStitches() const
{
    return m_app != nullptr ? m_app->actionSkipStitches() : nullptr;
}

CUIActionEbyStitchOut* CUICEbyWinMain::getActionEbyStitchOut() const
{
    return m_app != nullptr ? m_app->actionStitchOut() : nullptr;
}

UICI::IUIAction* CUICEbyWinMain::getActionEbyUndoSkipStitches() const
{
    return m_app != nullptr ? m_app->actionUndoSkipStitches() : nullptr;
}

UICI::IUIAction* CUICEbyWinMain::getActionEbyWait() const
{
    return m_app != nullptr ? m_app->actionWait() : nullptr;
}

CUICEbyEndlessEby* CUICEbyWinMain::getEndlessEby() const
{
    return m_app != nullptr ? m_app->endlessEby() : nullptr;
}

CUICEbyCombinedDesign* CUICEbyWinMain::getCombinedDesign() const
{
    return m_app != nullptr ? m_app->combinedDesign() : nullptr;
}

CUICEbyDrawer* CUICEbyWinMain::getDrawer() const
{
    return m_app != nullptr ? m_app->drawer() : nullptr;
}

// The shared first step for the mode actions, the design-number text and the tutorial flag. Since
// it gives null for a missing application, those methods need to test only its result.
CUICEbyControl* CUICEbyWinMain::getControl() const
{
    return m_app != nullptr ? m_app->controller() : nullptr;
}

CUICEbyModelHoop* CUICEbyWinMain::getModelHoop() const
{
    return m_app != nullptr ? m_app->modelHoop() : nullptr;
}

CUICEbyModelIncrementKnobActions* CUICEbyWinMain::getModelIncrementKnobActions() const
{
    return m_app != nullptr ? m_app->modelIncrementKnobActions() : nullptr;
}

// The model handed out is the application's activity model.
UIF::CUIFValueModel* CUICEbyWinMain::getModelValue() const
{
    return m_app != nullptr ? m_app->activityModel() : nullptr;
}

UICUtil::CUIModelSYMRunMode* CUICEbyWinMain::getModelRunMode() const
{
    return m_app != nullptr ? m_app->runModeModel() : nullptr;
}

UICUtil::CUIModelSYMSubMode* CUICEbyWinMain::getModelSubMode() const
{
    return m_app != nullptr ? m_app->subModeModel() : nullptr;
}

UICUtil::CUIStorageDeviceCatalog* CUICEbyWinMain::getStorageDeviceCatalog() const
{
    return m_app != nullptr ? m_app->storageDeviceCatalog() : nullptr;
}

CUICEbyThreadBrand* CUICEbyWinMain::getThreadBrand() const
{
    return m_app != nullptr ? m_app->threadBrand() : nullptr;
}

CUICEbyStitchAdvisorControl* CUICEbyWinMain::getStitchAdvisorControl() const
{
    // Two hops, each with its own test: the holder can be missing, and a holder that exists can
    // still give a null control.
    const CUICEbyStitchAdvisorThing* const thing = m_app != nullptr ? m_app->stitchAdvisorThing() : nullptr;
    return thing != nullptr ? thing->stitchAdvisorControl() : nullptr;
}

// The delegator is the object the application calls its machine functions.
UICUtil::CUIVFMActionDelegator* CUICEbyWinMain::getActionDelegator() const
{
    return m_app != nullptr ? m_app->machineFunctions() : nullptr;
}

// Const only for the adapter itself: each call may hand over a fresh action, so a caller that
// wants to keep one action should store it rather than ask again.
CUIActionEbyTransformDesign* CUICEbyWinMain::createActionTransformDesign(std::int32_t kind) const
{
    return m_app != nullptr ? m_app->createActionTransformDesign(kind) : nullptr;
}

UICUtil::CUIModelMaindriveRunning* CUICEbyWinMain::getModelMaindriveRunning() const
{
    // Doesn't involve m_app, so this model can be had even when the adapter was made without an
    // application.
    return UICUtil::CUIModelMaindriveRunning::getInstance();
}

CUIActionEbySelectDesignByNumber* CUICEbyWinMain::getActionSelectDesignByNumber() const
{
    return m_app != nullptr ? m_app->actionSelectDesignByNumber() : nullptr;
}

UIF::IUIFActionCB* CUICEbyWinMain::createActionSetMode(std::int32_t mode) const
{
    // A missing application and a missing controller both end as a null control here, and the
    // caller gets null in either case.
    CUICEbyControl* const control = getControl();
    return control != nullptr ? control->createActionSetMode(mode) : nullptr;
}

UIF::IUIFActionCB* CUICEbyWinMain::createActionSetPendingMode(std::int32_t mode) const
{
    // Same path as createActionSetMode, but the controller makes the action for a pending mode.
    CUICEbyControl* const control = getControl();
    return control != nullptr ? control->createActionSetPendingMode(mode) : nullptr;
}

CUICEbyWinMain::CActionGestureDelete* CUICEbyWinMain::createActionGestureDelete() const
{
    CUICEbyCombinedDesign* const design = getCombinedDesign();
    // The result is null both when there is no combined design and when the design has no delete
    // action, so the one check below covers both cases.
    UIF::IUIFActionCB* const remove = design != nullptr ? design->getActionDeleteSelectedDesign() : nullptr;
    // The check also yields the condition's result, which lets the method leave with null and
    // never build a gesture around a missing action.
    if (!VXK_CHECK(remove != nullptr, kSource, kAssertNoDeleteAction)) {
        return nullptr;
    }
    // The gesture takes its own reference to the delete action in its constructor, so the action
    // stays alive as long as the gesture does.
    return new CActionGestureDelete(remove);
}

CUICEbyColorWheel* CUICEbyWinMain::getColorWheel() const
{
    // The two arguments below are read through m_app, so it has to be tested first. The design and
    // thread brand themselves are passed on untested and may be null.
    if (m_app == nullptr) {
        return nullptr;
    }
    return CUICEbyColorWheel::processWheel(m_app->combinedDesign(), m_app->threadBrand());
}

CUICEbyModelDesignStack* CUICEbyWinMain::createModelDesignStack() const
{
    // Two calls give two independent models. Windows that must share one have to pass the pointer
    // around.
    return m_app != nullptr ? new CUICEbyModelDesignStack(m_app->combinedDesign(), m_app->controller()) : nullptr;
}

CUICEbyModelDesignStackAdd* CUICEbyWinMain::createModelDesignStackAdd() const
{
    // Goes through instance instead of new, so that callers share one stack with the add entry.
    return m_app != nullptr ? CUICEbyModelDesignStackAdd::instance(m_app->combinedDesign(), m_app->controller())
                            : nullptr;
}

UICUtil::CUIModelText* CUICEbyWinMain::getModelControlText() const
{
    // Null without a controller, like the mode actions above.
    CUICEbyControl* const control = getControl();
    return control != nullptr ? control->getModelDesignNumber() : nullptr;
}

CUICEbyWinMain::CActionGestureDelete::CActionGestureDelete(UIF::IUIFActionCB* remove) : m_remove(remove)
{
    // This reference is paired with the release in the destructor. Copying is deleted because a
    // copied pointer would be released twice for one retain.
    if (m_remove != nullptr) {
        m_remove->retain();
    }
}

CUICEbyWinMain::CActionGestureDelete::~CActionGestureDelete()
{
    // Repeats the constructor's null test, so exactly the reference taken there is given back.
    if (m_remove != nullptr) {
        m_remove->release();
    }
}

void CUICEbyWinMain::CActionGestureDelete::run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t /*y*/)
{
    // Without a widget there are no edges to compare with, so the release is ignored.
    if (widget == nullptr || m_remove == nullptr) {
        return;
    }
    // The position comes as the low 16 bits of a screen coordinate.
    const auto signedX = static_cast<std::int16_t>(x);
    const PegRect& rect = widget->getRect();
    // Both edge columns still count as inside. For a widget from -10 to 100, x = 65530 reads as -6
    // and deletes nothing; taken as unsigned it would lie beyond the right edge and delete the
    // design. With x = 101 the action runs.
    if (signedX < rect.left || signedX > rect.right) {
        m_remove->execute(widget);
    }
}

UIF::CUIFValueModel* CUICEbyWinMain::getModelTutorialIsActive() const
{
    // The flag belongs to the controller, so it is reached by the same two steps as the mode
    // actions.
    CUICEbyControl* const control = getControl();
    return control != nullptr ? control->getModelTutorialIsActive() : nullptr;
}

}  // namespace UICEby
