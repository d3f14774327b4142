#include "UIM43/regulator/CUIWinZRG.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/regulator/ZrgLooks.h"

#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewControlParts.h"
#include "UICSew/CUICSewFeatureModels.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUICSewStitchView.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/CUIParameters.h"
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIModelValue.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"

namespace UIM43 {

namespace {

// The main view's regions: the right-hand deck of four pages, the middle
// panel and the side bar that every view carries.
constexpr std::int16_t kRightX = 232;
constexpr std::int16_t kRightWidth = 248;
constexpr std::int32_t kRightCards = 4;
// The right-hand deck's pages slide in from and out to the right.
constexpr std::int32_t kSlide = 350;
constexpr std::int32_t kSlideMs = 500;
constexpr std::int32_t kScaleXId = 215;
constexpr std::int32_t kScaleYId = 216;

UIF::CUIFPanel* fullPanel()
{
    return new UIF::CUIFPanel(0, 0, CUIWinZRG::kWidth, CUIWinZRG::kHeight);
}

// Keeps any value; its range is its own, so a deck does not limit it.
class CFreeValueModel : public UIF::CUIFValueModel {
public:
    float value() override { return m_value; }
    void setValue(float value) override
    {
        m_value = value;
        notifyObservers();
    }
    float minimum() override { return 0.0f; }
    float maximum() override { return 1000.0f; }

private:
    float m_value{0.0f};
};

template <typename Model> void releaseModel(Model*& model)
{
    if (model != nullptr) {
        model->release();
        model = nullptr;
    }
}

}  // namespace

CUIWinZRG::CUIWinZRG(CUISubAppZRG* subApp) : CUISubAppWindow(subApp, "CUIWinZRG", 145)
{
}

CUIWinZRG::~CUIWinZRG()
{
    for (UIF::CUIFDefaultValueModel*& model : m_models) {
        releaseModel(model);
    }
    releaseModel(m_appStandIn);
    releaseModel(m_tutorialStandIn);
    releaseModel(m_subModeStandIn);
    releaseModel(m_selectionTypeStandIn);
    releaseModel(m_categoryStandIn);
    releaseModel(m_catalogStandIn);
    releaseModel(m_snapshotStandIn);
    releaseModel(m_allSelectedStandIn);
    releaseModel(m_manualSegmentStandIn);
    releaseModel(m_lengthControlStandIn);
}

void CUIWinZRG::close()
{
    m_root.close();
    m_screenDeck = nullptr;
    m_tutorialDeck = nullptr;
    m_viewDeck = nullptr;
    m_rightDeck = nullptr;
    m_middlePanel = nullptr;
    m_sideBar = nullptr;
    m_tensionPages = nullptr;
    m_needlePages = nullptr;
    m_helpPage = nullptr;
}

template <typename Model> Model* CUIWinZRG::standIn(Model*& held)
{
    if (held == nullptr) {
        held = new Model;
        held->retain();
    }
    return held;
}

UIF::CUIFValueModel* CUIWinZRG::freeStandIn(UIF::CUIFValueModel*& held)
{
    if (held == nullptr) {
        held = new CFreeValueModel;
        held->retain();
    }
    return held;
}

UICI::CUIParamAdapter* CUIWinZRG::getParamAdapter(std::int32_t id)
{
    if (m_parameters == nullptr) {
        m_parameters = std::make_unique<UICI::CUIParameters>();
    }
    return m_parameters->adapter(id);
}

UIF::CUIFValueModel* CUIWinZRG::modelSubMode()
{
    if (subApp() != nullptr && subApp()->subModeModel() != nullptr) {
        return subApp()->subModeModel();
    }
    return standIn(m_subModeStandIn);
}

UICUtil::CUIActionInvokeSYMModeFactory* CUIWinZRG::symModeActionFactory()
{
    return getInvokeSYMModeFactory();
}

UIF::CUIFValueModel* CUIWinZRG::modelPatternSelectionType()
{
    if (UIF::CUIFValueModel* const model = getPatternSelectionTypeModel()) {
        return model;
    }
    return freeStandIn(m_selectionTypeStandIn);
}

UIF::CUIFValueModel* CUIWinZRG::modelStitchCategory()
{
    UICSew::CUICSewControl* const control = getSewControl();
    if (control != nullptr && control->getModelStitchCategory() != nullptr) {
        return control->getModelStitchCategory();
    }
    return freeStandIn(m_categoryStandIn);
}

UIF::CUIFValueModel* CUIWinZRG::patternCatalog()
{
    if (UIF::CUIFValueModel* const catalog = getStitchCatalog()) {
        return catalog;
    }
    return freeStandIn(m_catalogStandIn);
}

UIF::CUIFValueModel* CUIWinZRG::modelStitchWidth()
{
    // The width factor: the application's stitch-width model shows
    // millimetres on another range, which the width page's slider and dial
    // are not laid out for yet.
    return getParamAdapter(kScaleXId);
}

UIF::CUIFValueModel* CUIWinZRG::modelStitchLength()
{
    // The length factor the length page edits (see the width).
    return getParamAdapter(kScaleYId);
}

UIF::CUIFValueModel* CUIWinZRG::modelAllPatternsSelected()
{
    if (UICSew::CUICSewStitchSnapshotCombination* const combination = getStitchSnapshotCombination()) {
        return combination->getAllPatternsSelectedModel();
    }
    return freeStandIn(m_allSelectedStandIn);
}

UIF::CUIFValueModel* CUIWinZRG::modelHasLengthControlFeature()
{
    if (UIF::CUIFValueModel* const model = getHasLengthControlFeatureModel()) {
        return model;
    }
    return freeStandIn(m_lengthControlStandIn);
}

UICSew::CUIActionSewRemovePattern* CUIWinZRG::removePatternAction()
{
    return subApp() != nullptr ? subApp()->removePatternAction() : nullptr;
}

UIF::CUIFPresentationModel* CUIWinZRG::modelAttributesChanged()
{
    return UICSew::CUICSewModelAttributesChanged::getInstance();
}

UIF::CUIFPresentationModel* CUIWinZRG::stitchSnapshotCombination()
{
    if (UIF::CUIFPresentationModel* const combination = getStitchSnapshotCombination()) {
        return combination;
    }
    return standIn(m_snapshotStandIn);
}

// The process-wide models keep their own reference; the widgets that bind
// them take and drop theirs.
UIF::CUIFValueModel* CUIWinZRG::modelIsDarningStitch()
{
    return UICSew::CUICSewModelIsDarningStitch::getInstance();
}

UIF::CUIFValueModel* CUIWinZRG::modelIsManualSegmentFeatureActive()
{
    if (UIF::CUIFValueModel* const model = getManualSegmentFeatureActiveModel()) {
        return model;
    }
    return freeStandIn(m_manualSegmentStandIn);
}

UIF::CUIFValueModel* CUIWinZRG::modelHasPatternNumber()
{
    return UICSew::CUICSewModelHasPatternNumber::getInstance();
}

UIF::CUIFPresentationModel* CUIWinZRG::modelStitchPlateAlerted()
{
    return UICSew::CUICSewModelStitchPlateAlerted::getInstance();
}

UIF::CUIFValueModel* CUIWinZRG::appValueModel()
{
    if (subApp() != nullptr && subApp()->presenceModel() != nullptr) {
        return subApp()->presenceModel();
    }
    if (m_appStandIn == nullptr) {
        m_appStandIn = new UIF::CUIFDefaultValueModel;
        m_appStandIn->retain();
    }
    return m_appStandIn;
}

UIF::CUIFValueModel* CUIWinZRG::tutorialModel()
{
    UICSew::CUICSewControl* const control = getSewControl();
    if (control != nullptr && control->getModelTutorialIsActive() != nullptr) {
        return control->getModelTutorialIsActive();
    }
    if (m_tutorialStandIn == nullptr) {
        m_tutorialStandIn = new UIF::CUIFDefaultValueModel;
        m_tutorialStandIn->retain();
    }
    return m_tutorialStandIn;
}

void CUIWinZRG::makeWindowModels()
{
    for (UIF::CUIFDefaultValueModel*& model : m_models) {
        releaseModel(model);
        model = new UIF::CUIFDefaultValueModel;
        model->retain();
    }
    // The i-dialog's action buttons that never act show their disabled look.
    m_models[kDisabled]->setEnabled(false);
}

void CUIWinZRG::build(PegThing* parent)
{
    if (parent == nullptr || m_root.redrawIfBuilt()) {
        return;
    }
    // Without the container bit, as every window's root: at the screen root
    // it would keep this tree ahead of the pop-ups shown over it.
    CTreeBuilder builder(mieMapAction());
    auto* root = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, false);
    makeWindowModels();
    configureSingleView();
    CTreeBuilder::attach(root, buildScreenDeck(builder));
    // The select-card actions once every deck has its range.
    builder.makeSelectActions();
    // Only the complete tree goes on the screen.
    m_root.hold(root);
    parent->add(root, true);
}

void CUIWinZRG::configureSingleView()
{
    // The pattern in the main view's foot view: the controller's
    // combination, centred across the view 35 pixels down, on a near-white
    // area. The sewing window sets the same shared view when it builds.
    UICSew::CUICSewStitchView* view = UICSew::CUICSewStitchView::getOrCreateView("SingleView");
    view->snapshot = getStitchSnapshotCombination();
    view->shadowMode = 1;
    view->lineColor = UIF::CUIFColor(250, 250, 250, 0);
    view->mappingMode = UICSew::CUICSewStitchView::EMappingMode::kFollow;
    view->followOffsetY = 35;
    view->mapping.setScale(30, 9000);
}

UIF::CUIFCardDeck* CUIWinZRG::buildScreenDeck(CTreeBuilder& builder)
{
    // Card 0 the screen, card 1 an empty panel while the area is not shown.
    m_screenDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, appValueModel()), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_screenDeck, 2);
    auto* screen = CTreeBuilder::shape(CTreeBuilder::wallpaperPanel(kWidth, kHeight), styleZrgWindowBackground, true);

    // The tutorial deck: the views, or the full-screen help while the
    // tutorial is active.
    m_tutorialDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, tutorialModel()), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_tutorialDeck, 2);
    auto* viewPanel = CTreeBuilder::shape(fullPanel(), styleNormalFrameFlat, true);
    m_viewDeck = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, new UIF::CUIFFader::CModel(new UIF::CUIFDefaultValueModel)),
        styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_viewDeck, kViewCount);
    CTreeBuilder::attach(m_viewDeck, buildMainView(builder));
    // The views the side bar opens: thread tension, presser-foot pressure,
    // feed dog, needle and stitch plate, lower bobbin.
    CTreeBuilder::attach(m_viewDeck, buildThreadTensionView(builder));
    CTreeBuilder::attach(m_viewDeck, buildHelpPageView(builder, 2));
    CTreeBuilder::attach(m_viewDeck, buildHelpPageView(builder, 3));
    CTreeBuilder::attach(m_viewDeck, buildNeedleView(builder));
    CTreeBuilder::attach(m_viewDeck, buildHelpPageView(builder, 5));
    CTreeBuilder::attach(viewPanel, m_viewDeck);
    CTreeBuilder::attach(m_tutorialDeck, viewPanel);
    CTreeBuilder::attach(m_tutorialDeck, buildHelpCard(builder));
    CTreeBuilder::attach(screen, m_tutorialDeck);
    CTreeBuilder::attach(m_screenDeck, screen);
    CTreeBuilder::attach(m_screenDeck, CTreeBuilder::shape(fullPanel(), styleNormalFrameFlat, false));
    return m_screenDeck;
}

UIF::CUIFPanel* CUIWinZRG::buildMainView(CTreeBuilder& builder)
{
    auto* mainView = CTreeBuilder::shape(fullPanel(), styleNormalFrameFlat, true);
    // The right-hand deck's four pages come with their screens.
    m_rightDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(kRightX, 0, kRightWidth, kHeight,
                                                            new UIF::CUIFFader::CModel(new UIF::CUIFDefaultValueModel)),
                                      styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_rightDeck, kRightCards);
    // It slides out to the right before the view deck shows another view.
    CTreeBuilder::registerExitFader(m_rightDeck, CTreeBuilder::EWhen::kShow, m_viewDeck,
                                    CTreeBuilder::exitFader(m_rightDeck, kSlide, 0, kSlideMs));
    CTreeBuilder::attach(m_rightDeck, buildHomePage(m_rightDeck));
    CTreeBuilder::attach(m_rightDeck, buildIDialogPage(builder, m_rightDeck));
    CTreeBuilder::attach(m_rightDeck, buildWidthPage(builder, m_rightDeck));
    CTreeBuilder::attach(m_rightDeck, buildLengthPage(builder, m_rightDeck));
    CTreeBuilder::attach(mainView, m_rightDeck);
    m_middlePanel = buildMiddlePanel(builder, m_rightDeck);
    CTreeBuilder::attach(mainView, m_middlePanel);
    m_sideBar = buildSideBar(builder, m_viewDeck);
    CTreeBuilder::attach(mainView, m_sideBar);
    return mainView;
}

}  // namespace UIM43
