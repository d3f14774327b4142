/*
 * Hands out the sewing window's models, actions and catalogs by asking the application or its
 * controller at each call, and gives null when either is absent. Nothing fetched this way is kept;
 * only the stitch editor and the stick device are stored, built at the first request and held
 * until the window goes. The gesture actions turn a touch that ends left or right of a widget into
 * a run of the application's remove action, and the one for the combination preview asks the
 * combination first.
 */
#include "UICSew/CUICSewWin.h"

#include "UICSew/CUIActionSewRemovePattern.h"
#include "UICSew/CUICSewApp.h"
#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUICSewUSBStickDevice.h"
#include "UICSew/CUIStitchEditor.h"

#include "UICI/IUIAction.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"
#include "UIF/CUIFWidget.h"

#include "OSSI/Assert.h"

namespace UICSew {

namespace {

// Shared by the checks below, whose numbers 1 to 5 tell which of them failed.
constexpr const char* kSourceUICSewWin = "CUICSewWin";

}  // namespace

// Takes a reference for as long as the gesture lives. The null test stands beside the check, so a
// gesture without an action still exists and does nothing.
CUICSewWin::CActionGestureDelete::CActionGestureDelete(UICI::IUIAction* action) : m_action(action)
{
    VXK_CHECK(action != nullptr, kSourceUICSewWin, 1);
    if (m_action != nullptr) {
        m_action->retain();
    }
}

CUICSewWin::CActionGestureDelete::~CActionGestureDelete()
{
    if (m_action != nullptr) {
        m_action->release();
    }
}

// Looks at x alone, so a touch that leaves through the top or bottom does not count. Both edges
// belong to the widget: with left 100 and right 200, x at 100 or 200 is inside, 99 or 201 outside.
// A null widget counts as not left, so nothing gets removed.
bool CUICSewWin::CActionGestureDelete::endsOutside(UIF::CUIFWidget* widget, std::int32_t x)
{
    if (widget == nullptr) {
        return false;
    }
    const PegRect& r = widget->getRect();
    return x < r.left || x > r.right;
}

void CUICSewWin::CActionGestureDelete::runAction()
{
    if (m_action != nullptr) {
        m_action->run(0.0f);
    }
}

void CUICSewWin::CActionGestureDelete::run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t /*y*/)
{
    // The position arrives unsigned. The cast gives it back its sign, so 65531 is compared as -5
    // with the signed edges of the widget.
    if (endsOutside(widget, static_cast<std::int16_t>(x))) {
        runAction();
    }
}

// The base class holds the action and this class the combination, each with its own reference and
// its own check.
CUICSewWin::CActionGestureDeleteCombinationPreview::CActionGestureDeleteCombinationPreview(
    UICI::IUIAction* action, CUICSewStitchSnapshotCombination* combination)
    : CActionGestureDelete(action), m_combination(combination)
{
    VXK_CHECK(combination != nullptr, kSourceUICSewWin, 2);
    if (m_combination != nullptr) {
        m_combination->retain();
    }
}

CUICSewWin::CActionGestureDeleteCombinationPreview::~CActionGestureDeleteCombinationPreview()
{
    if (m_combination != nullptr) {
        m_combination->release();
    }
}

void CUICSewWin::CActionGestureDeleteCombinationPreview::run(UIF::CUIFWidget* widget, std::uint16_t x,
                                                             std::uint16_t /*y*/)
{
    // The combination is asked when the gesture ends, not when the action is made, so the answer
    // fits the present selection. Without a combination nothing is removed, even if the touch
    // ended outside.
    if (m_combination != nullptr && m_combination->wasSelectedByTouch() &&
        endsOutside(widget, static_cast<std::int16_t>(x))) {
        runAction();
    }
}

// The application is held without a reference, so it must outlive the window. A null one is
// tolerated after the check, and the getters then return null.
CUICSewWin::CUICSewWin(CUICSewApp* app) : m_app(app)
{
    VXK_CHECK(app != nullptr, kSourceUICSewWin, 3);
}

CUICSewWin::~CUICSewWin()
{
    // The device goes first because it was given the editor's pointer; the window's reference
    // keeps the editor alive until the device is gone. Deleting a null device does nothing.
    delete m_stickDevice;
    if (m_stitchEditor != nullptr) {
        m_stitchEditor->release();
    }
}

// The getters for the catalogs, the combination view, the selection type and the number texts go
// through here, so one null test on the result covers both a missing application and a missing
// controller.
CUICSewControl* CUICSewWin::getSewControl() const
{
    return m_app != nullptr ? m_app->controller() : nullptr;
}

UICUtil::CUIActionInvokeSYMModeFactory* CUICSewWin::getInvokeSYMModeFactory() const
{
    return m_app != nullptr ? m_app->modeActionFactory() : nullptr;
}

UICUtil::CUIVFMActionDelegator* CUICSewWin::getVFMActionDelegator() const
{
    return m_app != nullptr ? m_app->machineFunctions() : nullptr;
}

UICUtil::CUIModelSYMRunMode* CUICSewWin::getRunModeModel() const
{
    return m_app != nullptr ? m_app->runModeModel() : nullptr;
}

CUIActionSewEscape* CUICSewWin::getEscapeAction() const
{
    return m_app != nullptr ? m_app->escapeAction() : nullptr;
}

CUIActionSewModeLoadNewCombination* CUICSewWin::getLoadNewCombinationAction() const
{
    return m_app != nullptr ? m_app->loadModeAction() : nullptr;
}

CUIActionSewResetStitchSettings* CUICSewWin::getResetStitchSettingsAction() const
{
    return m_app != nullptr ? m_app->resetStitchSettingsAction() : nullptr;
}

CUIActionSewRewindToStart* CUICSewWin::getRewindToStartAction() const
{
    return m_app != nullptr ? m_app->rewindToStartAction() : nullptr;
}

CUIActionSewSaveStitchSettings* CUICSewWin::getSaveStitchSettingsAction() const
{
    return m_app != nullptr ? m_app->saveStitchSettingsAction() : nullptr;
}

CUICSewStitchAdvisor* CUICSewWin::getStitchAdvisor() const
{
    return m_app != nullptr ? m_app->stitchAdvisor() : nullptr;
}

// May be null, which createActionGestureDeleteCombinationPreview tests for before it builds its
// gesture.
CUICSewStitchSnapshotCombination* CUICSewWin::getStitchSnapshotCombination() const
{
    CUICSewControl* const control = getSewControl();
    return control != nullptr ? control->getCombinationView() : nullptr;
}

// This is the controller's main catalog; the stick's device works on another one, from
// getWindowCatalog.
UICUtil::CUIStorageDeviceCatalog* CUICSewWin::getStitchCatalog() const
{
    CUICSewControl* const control = getSewControl();
    return control != nullptr ? control->getMainCatalog() : nullptr;
}

UICUtil::CUIStorageDeviceCatalog* CUICSewWin::getPersonalCatalog() const
{
    CUICSewControl* const control = getSewControl();
    return control != nullptr ? control->getPersonalCatalog() : nullptr;
}

UICUtil::CUIStorageDeviceCatalog* CUICSewWin::getCombinationCatalog() const
{
    CUICSewControl* const control = getSewControl();
    return control != nullptr ? control->getCombinationCatalog() : nullptr;
}

UIF::CUIFValueModel* CUICSewWin::getPatternSelectionTypeModel() const
{
    CUICSewControl* const control = getSewControl();
    return control != nullptr ? control->getModelPatternSelectionType() : nullptr;
}

UICUtil::CUIModelText* CUICSewWin::getPatternNumberText() const
{
    CUICSewControl* const control = getSewControl();
    return control != nullptr ? control->getNumberTextModel() : nullptr;
}

// The text comes from the controller's repeat model, not from the number model that
// getPatternNumberText uses.
UICUtil::CUIModelText* CUICSewWin::getIDialogNumberText() const
{
    CUICSewControl* const control = getSewControl();
    return control != nullptr ? control->getRepeatTextModel() : nullptr;
}

// From here on the models come straight from the application, so they need no controller.
CUICSewModelStitchLength* CUICSewWin::getStitchLengthModel() const
{
    return m_app != nullptr ? m_app->stitchLengthModel() : nullptr;
}

CUICSewModelStitchWidth* CUICSewWin::getStitchWidthModel() const
{
    return m_app != nullptr ? m_app->stitchWidthModel() : nullptr;
}

CUICSewModelHasLengthControlFeature* CUICSewWin::getHasLengthControlFeatureModel() const
{
    return m_app != nullptr ? m_app->lengthControlFeatureModel() : nullptr;
}

CUICSewModelIsManualSegmentFeatureActive* CUICSewWin::getManualSegmentFeatureActiveModel() const
{
    return m_app != nullptr ? m_app->manualSegmentFeatureModel() : nullptr;
}

CUICSewModelPresserFootWarning* CUICSewWin::getPresserFootWarningModel() const
{
    return m_app != nullptr ? m_app->presserFootWarningModel() : nullptr;
}

CUICSewModelFootList* CUICSewWin::getFootListModel() const
{
    return m_app != nullptr ? m_app->footListModel() : nullptr;
}

// Each call makes a new gesture and keeps no pointer to it, so the window does not release it
// later. Without a remove action check 4 fails and the caller gets null.
CUICSewWin::CActionGestureDelete* CUICSewWin::createActionGestureDelete()
{
    UICI::IUIAction* const remove = m_app != nullptr ? m_app->removePatternAction() : nullptr;
    VXK_CHECK(remove != nullptr, kSourceUICSewWin, 4);
    return remove != nullptr ? new CActionGestureDelete(remove) : nullptr;
}

CUICSewWin::CActionGestureDeleteCombinationPreview* CUICSewWin::createActionGestureDeleteCombinationPreview()
{
    UICI::IUIAction* const remove = m_app != nullptr ? m_app->removePatternAction() : nullptr;
    CUICSewStitchSnapshotCombination* const combination = getStitchSnapshotCombination();
    // Both parts are tested before building, so a missing one is reported once as check 5 and the
    // constructors' checks 1 and 2 are not reached with null.
    VXK_CHECK(remove != nullptr && combination != nullptr, kSourceUICSewWin, 5);
    return remove != nullptr && combination != nullptr ? new CActionGestureDeleteCombinationPreview(remove, combination)
                                                       : nullptr;
}

// Builds the editor once and takes the reference that the destructor releases. Callers get the
// bare pointer without a reference of their own, so one that keeps it past the window must retain
// it, as the stick's converter does.
CUIStitchEditor* CUICSewWin::getStitchEditor()
{
    if (m_stitchEditor == nullptr) {
        m_stitchEditor = new CUIStitchEditor(m_app);
        m_stitchEditor->retain();
    }
    return m_stitchEditor;
}

CUICSewUSBStickDevice* CUICSewWin::getUSBStickDevice()
{
    // Without a controller (an application not built) there is no catalog
    // of the stick: no device either.
    CUICSewControl* const control = getSewControl();
    // Tested at each call until it succeeds, so a request made too early returns null and a later
    // one can still build the device.
    if (m_stickDevice == nullptr && control != nullptr && control->getWindowCatalog() != nullptr) {
        // Asking for the editor here also creates it if no screen has done so, and device and
        // window then share the same one. The window owns the device, so callers must not delete
        // it.
        m_stickDevice =
            new CUICSewUSBStickDevice(control->getWindowCatalog(), getStitchSnapshotCombination(), getStitchEditor());
    }
    return m_stickDevice;
}

}  // namespace UICSew
