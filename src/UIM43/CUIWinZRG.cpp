#include "UIM43/CUIWinZRG.h"

#include "UIM43/CTreeBuilder.h"
#include "UIM43/CUISubAppZRG.h"
#include "UIM43/MsgBoxLooks.h"
#include "UIM43/ZrgLooks.h"

#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchView.h"
#include "UICUtil/CUIModelValue.h"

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
constexpr std::int16_t kMiddleX = 44;
constexpr std::int16_t kMiddleWidth = 188;
constexpr std::int16_t kSideBarWidth = 54;

UIF::CUIFPanel* fullPanel()
{
    return new UIF::CUIFPanel(0, 0, CUIWinZRG::kWidth, CUIWinZRG::kHeight);
}

void releaseModel(UIF::CUIFDefaultValueModel*& model)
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
}

void CUIWinZRG::close()
{
    m_root.close();
    m_screenDeck = nullptr;
    m_tutorialDeck = nullptr;
    m_viewDeck = nullptr;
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
    UICSew::CUICSewControl* const control = subApp() != nullptr ? subApp()->controller() : nullptr;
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
    auto* root = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, false);
    makeWindowModels();
    configureSingleView();
    CTreeBuilder::attach(root, buildScreenDeck());
    // Only the complete tree goes on the screen.
    m_root.hold(root);
    parent->add(root, true);
}

void CUIWinZRG::configureSingleView()
{
    // The pattern in the main view's foot view: the controller's
    // combination, centred across the view 35 pixels down, on a near-white
    // area. The sewing window sets the same shared view when it builds.
    UICSew::CUICSewStitchView* view = UICSew::CUICSewStitchView::getView("SingleView");
    UICSew::CUICSewControl* const control = subApp() != nullptr ? subApp()->controller() : nullptr;
    view->source = control != nullptr ? control->getCombinationView() : nullptr;
    view->backgroundMode = 1;
    view->backgroundColor = UIF::CUIFColor(250, 250, 250, 0);
    view->placement = UICSew::CUICSewStitchView::EPlacement::kFollow;
    view->topOffset = 35;
    view->scalePixels = 30;
    view->scaleUnits = 9000;
}

UIF::CUIFCardDeck* CUIWinZRG::buildScreenDeck()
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
    CTreeBuilder::attach(m_viewDeck, buildMainView());
    // The other views (thread tension, presser-foot pressure, feed dog,
    // needle and stitch plate, lower bobbin) are empty pages until built.
    for (std::int32_t view = 1; view < kViewCount; ++view) {
        CTreeBuilder::attach(m_viewDeck, fullPanel());
    }
    CTreeBuilder::attach(viewPanel, m_viewDeck);
    CTreeBuilder::attach(m_tutorialDeck, viewPanel);
    // The full-screen help, empty until built.
    CTreeBuilder::attach(m_tutorialDeck, CTreeBuilder::shape(fullPanel(), styleNormalFrameFlat, true));
    CTreeBuilder::attach(screen, m_tutorialDeck);
    CTreeBuilder::attach(m_screenDeck, screen);
    CTreeBuilder::attach(m_screenDeck, CTreeBuilder::shape(fullPanel(), styleNormalFrameFlat, false));
    return m_screenDeck;
}

UIF::CUIFPanel* CUIWinZRG::buildMainView()
{
    auto* mainView = CTreeBuilder::shape(fullPanel(), styleNormalFrameFlat, true);
    // The right-hand deck's four pages, the middle panel's contents and the
    // side bar's entries come with their screens.
    auto* rightDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(kRightX, 0, kRightWidth, kHeight,
                                                  new UIF::CUIFFader::CModel(new UIF::CUIFDefaultValueModel)),
                            styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(rightDeck, kRightCards);
    CTreeBuilder::attach(mainView, rightDeck);
    CTreeBuilder::attach(mainView, CTreeBuilder::shape(new UIF::CUIFPanel(kMiddleX, 0, kMiddleWidth, kHeight),
                                                       styleNormalFrameFlat, true));
    CTreeBuilder::attach(
        mainView, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kSideBarWidth, kHeight), styleNormalFrameFlat, true));
    return mainView;
}

}  // namespace UIM43
