#include "UIM43/sewing/CUIWinSewing.h"

#include "UIM43/sewing/CSewAdvisorScreen.h"
#include "UIM43/sewing/CSewCuttingLengthScreen.h"
#include "UIM43/sewing/CSewFootScreen.h"
#include "UIM43/sewing/CSewHelpScreens.h"
#include "UIM43/sewing/CSewModifyScreen.h"
#include "UIM43/sewing/CSewNeedleScreen.h"
#include "UIM43/sewing/CSewSizeDialogs.h"
#include "UIM43/sewing/CSewTensionScreen.h"
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICSew/CUICSewStitchAdvisor.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUICSewStitchView.h"
#include "UICI/CUIParameters.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIModelValue.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFValueModel.h"

#include <optional>

namespace UIM43 {

namespace {

using UICSew::CUICSewStitchView;
// The rows below keep the window's own names for the view settings
// (docs/stitch-view-names.md pairs them with the view's fields).
using EPlacement = CUICSewStitchView::EMappingMode;
using EHighlight = CUICSewStitchView::EHighlightMode;
using UIF::CUIFColor;

constexpr std::int16_t kWidth = 480;
constexpr std::int16_t kHeight = 272;
// The advisor deck's first card shows in this sub-mode.
constexpr std::int32_t kAdvisorSubMode = CSewAdvisorScreen::kSubMode;
constexpr const char* kTutorialPage = "sewing.htm";
// Must equal the number of cards buildMainDeck() attaches: the sewing screen as card 0, six listed
// screens as cards 1 to 6, and the loop's cards 7 to 14.
constexpr std::int32_t kMainCards = 15;
// Must equal the number of cards buildMainSewingScreen() attaches to the right-hand deck.
constexpr std::int32_t kRightCards = 6;
constexpr std::int32_t kModifyScreen = 11;
// The parameters the composites bind to.
constexpr std::int32_t kMachineRangeXId = 196;
constexpr std::int32_t kPatternNumberId = 582;
constexpr std::uint16_t kStyleBreadcrumbPosition = 0x2001;
// Object ids the slider scale's bars keep on the value and the default.
constexpr std::int32_t kHandleId = 1;
constexpr std::int32_t kDefaultMarkId = 2;
constexpr float kEditorStep = 0.01f;
constexpr const char* kValueHelp = "w4744";
// Degrees of encoder travel over the parameter's whole range.
constexpr float kEncoderTravel = 380.0f;
// The machine-range comparison: greater than, on the observed maximum.
constexpr std::int32_t kCompareGreater = 3;
constexpr std::int32_t kCompareMaximum = 2;
// The comparison is strictly greater, so a maximum of exactly 2.75 still counts as the narrow
// range.
constexpr float kNarrowRangeMaximum = 2.75f;
// A dialog panel (and the whole right-hand deck) slides this far right.
constexpr std::int32_t kDialogSlide = 350;
// Shared by the slide of a single dialog and that of the whole deck, so both move at the same
// pace.
constexpr std::int32_t kDialogSlideMs = 400;

// One named view's settings; what a row does not name keeps the default.
struct SViewRow {
    // The key by which the view is found or created. The rows are filled by position, so the order
    // of these fields must match the order of the values in the table.
    const char* name;
    // When false the view's snapshot is left untouched; the two editor rows use this because they
    // do not show the combination.
    bool fromCombination;
    CUIFColor stitch;
    CUIFColor highlight;
    EHighlight highlightMode;
    std::int32_t highlightWidth;
    std::int32_t edgePass;
    EPlacement placement;
    // Used together with scaleUnits as a pair: 45 pixels for 9000 units is one pixel for 200
    // units. Rows whose placement fits or turns the picture carry 1 and 1 here.
    std::int32_t scalePixels;
    std::int32_t scaleUnits;
    float zoom;
    std::int32_t specialIcons;
    bool needleMarker;
    std::int32_t patternRepeat;
    std::int32_t topOffset;
    bool joined;
    bool multiMove;
    // Empty means that the view has no grid colour, which differs from a grid drawn in some
    // default colour.
    std::optional<CUIFColor> grid;
    std::int32_t repeatCount;
    std::optional<CUIFColor> currentLine;
    std::int32_t currentLineInset;
};

}  // namespace

CUIWinSewing::CUIWinSewing(CUISubAppSewing* subApp) : CUISubAppWindow(subApp, "CUIWinSewing", 148)
{
}

CUIWinSewing::~CUIWinSewing()
{
    // The entries are null if no tree was ever built, so each is tested. The window drops only the
    // reference it took with retain(); a widget holding its own is not affected.
    for (UIF::CUIFDefaultValueModel* model : m_models) {
        if (model != nullptr) {
            model->release();
        }
    }
    if (m_leaveStandIn != nullptr) {
        m_leaveStandIn->release();
    }
    if (m_subModeStandIn != nullptr) {
        m_subModeStandIn->release();
    }
    if (m_tutorialStandIn != nullptr) {
        m_tutorialStandIn->release();
    }
    if (m_advisorStandIn != nullptr) {
        m_advisorStandIn->release();
    }
    releaseSelectionStandIns();
    releaseMemoryStandIns();
    if (m_selectionTypeStandIn != nullptr) {
        m_selectionTypeStandIn->release();
    }
}

void CUIWinSewing::close()
{
    // The screens not built yet stay so while the tree goes.
    m_deferred.endTree();
    m_root.close();
    // Follows the closing of the root because the deck pointers refer to widgets of that tree and
    // must not be used once it has gone.
    forgetTree();
}

// Drives the outermost deck. The sub-application's presence model is preferred; without it a
// private model takes its place, so the deck always has something to bind to.
UIF::CUIFValueModel* CUIWinSewing::getLeaveStateModel()
{
    if (subApp() != nullptr && subApp()->presenceModel() != nullptr) {
        return subApp()->presenceModel();
    }
    // Made once and retained by the window, so later calls return the same object and it survives
    // the deck that is bound to it.
    if (m_leaveStandIn == nullptr) {
        m_leaveStandIn = new UIF::CUIFDefaultValueModel;
        m_leaveStandIn->retain();
    }
    return m_leaveStandIn;
}

// Writes the settings of the named stitch views from one table. The views are looked up by name
// and not owned here, so running this again for a new tree overwrites the same views instead of
// adding more.
void CUIWinSewing::configureStitchViews(UICSew::CUICSewStitchSnapshotCombination* combination, const CUIFColor& light,
                                        const CUIFColor& blue)
{
    const CUIFColor black220(0, 0, 0, 220);
    const CUIFColor black200(0, 0, 0, 200);
    const CUIFColor black80(0, 0, 0, 80);
    const CUIFColor black50(0, 0, 0, 50);
    const CUIFColor pureBlue(0, 0, 255, 0);
    const CUIFColor white220(255, 255, 255, 220);
    const std::optional<CUIFColor> none;
    constexpr EPlacement fit = EPlacement::kFit;
    constexpr EHighlight off = EHighlight::kNone;
    constexpr EHighlight pattern = EHighlight::kSelectedPattern;
    constexpr EHighlight segment = EHighlight::kSegment;
    // name, combination, stitch, highlight, mode, width, edge, placement,
    // pixels, units, zoom, icons, needle, pattern repeat, top offset, joined,
    // multi-move, grid, repeat count, current-pattern line, its inset.
    const SViewRow rows[] = {
        {"CombiView", true,  light, blue, pattern, 3,    1, EPlacement::kFollow, 45, 9000, 1.0f, 2, true, 1,
         35,          false, false, none, 1,       none, 0},
        {"SingleView", true,  light, blue, segment, 3,    1, EPlacement::kFollow, 45, 9000, 1.0f, 2, true, 10,
         35,           false, false, none, 1,       none, 0},
        {"BalanceView", true,  light, light, off,  1, 1, EPlacement::kFixed, 54, 9000, 1.0f, 2, false, 10, 0,
         true,          false, none,  1,     none, 0},
        {"BalanceViewSideWay",
         true,
         light,
         light,
         off,
         1,
         1,
         fit,
         1,
         1,
         0.7f,
         2,
         false,
         10,
         0,
         true,
         false,
         none,
         1,
         none,
         0},
        {"ModifyView", true, light,    blue, pattern, 3, 1, EPlacement::kFitOnFocus, 1, 1, 1.0f, 2, false, 1, 0,
         false,        true, white220, 1,    none,    0},
        {"ModifyPreviewView",
         true,
         light,
         light,
         off,
         1,
         0,
         EPlacement::kFixed,
         54,
         30000,
         1.0f,
         0,
         false,
         1,
         0,
         false,
         false,
         none,
         30,
         none,
         0},
        {"EditorView", false, light,    blue, pattern, 3, 1, EPlacement::kFixed, 320, 9000, 1.0f, 0, true, 1, 0,
         false,        false, white220, 1,    none,    0},
        {"EditorPreviewView",
         false,
         light,
         light,
         off,
         1,
         0,
         EPlacement::kFixed,
         80,
         20000,
         1.0f,
         0,
         false,
         30,
         0,
         false,
         false,
         none,
         1,
         none,
         0},
        {"SaveCombiView", true,  light, light, off,  1, 1, EPlacement::kSidewaysByHeight, 1, 1, 1.0f, 0, false, 1, 0,
         false,           false, none,  1,     none, 0},
        {"FitToWindowCombi",
         true,
         light,
         blue,
         pattern,
         3,
         1,
         fit,
         1,
         1,
         0.9f,
         0,
         true,
         1,
         0,
         false,
         false,
         none,
         1,
         none,
         0},
        {"FitToWindowSingle",
         true,
         light,
         blue,
         segment,
         3,
         1,
         fit,
         1,
         1,
         0.9f,
         0,
         true,
         1,
         0,
         false,
         false,
         none,
         1,
         none,
         0},
        {"SingleActionView",
         true,
         black220,
         pureBlue,
         segment,
         1,
         0,
         fit,
         1,
         1,
         0.8f,
         0,
         false,
         1,
         0,
         false,
         false,
         none,
         1,
         none,
         0},
        {"CombiActionView",
         true,
         black200,
         black50,
         pattern,
         1,
         0,
         fit,
         1,
         1,
         0.8f,
         1,
         false,
         1,
         0,
         false,
         false,
         none,
         1,
         black80,
         5},
        {"CombiHorizontalActionView",
         true,
         black200,
         black50,
         pattern,
         1,
         0,
         EPlacement::kSideways,
         1,
         1,
         0.8f,
         1,
         false,
         1,
         0,
         false,
         false,
         none,
         1,
         black80,
         5},
    };
    // Apart from the snapshot, each field is assigned for each row, so nothing set on a view
    // earlier survives in these fields.
    for (const SViewRow& row : rows) {
        CUICSewStitchView& view = *CUICSewStitchView::getOrCreateView(row.name);
        if (row.fromCombination) {
            view.snapshot = combination;
        }
        view.lineColor = row.stitch;
        view.highlightColor = row.highlight;
        view.highlightMode = row.highlightMode;
        view.highlightWidth = row.highlightWidth;
        view.shadowMode = row.edgePass;
        view.mappingMode = row.placement;
        // For example, the BalanceView row sets 54 pixels for 9000 units at zoom 1.0, while the
        // FitToWindow rows give 1 and 1 and rely on their placement with zoom 0.9.
        view.mapping.setScale(row.scalePixels, row.scaleUnits);
        view.mapping.setZoom(row.zoom);
        view.iconMode = row.specialIcons;
        view.showNeedlePosition = row.needleMarker;
        view.stitchListLevel = row.patternRepeat;
        view.followOffsetY = row.topOffset;
        view.relayoutPatterns = row.joined;
        view.followMultiPatternMove = row.multiMove;
        // Assigned even when empty, so that a colour left from before is cleared; markerColor is
        // handled the same way.
        view.gridColor = row.grid;
        view.repeatCount = row.repeatCount;
        view.markerColor = row.currentLine;
        view.markerDistance = row.currentLineInset;
    }
}

// Makes the whole tree and adds it to the presentation. A null presentation changes nothing, and a
// tree that already exists is only redrawn, so calling this repeatedly does not build a second
// one.
void CUIWinSewing::build(PegThing* presentation)
{
    if (presentation == nullptr) {
        return;
    }
    if (m_root.redrawIfBuilt()) {
        return;
    }
    // Passed down through the build methods by reference, so the key bindings and card selections
    // of all regions built now are gathered in one builder.
    CTreeBuilder builder(mieMapAction());
    // Must precede the first deferred attach, as the slots are filled anew for each tree.
    m_deferred.startTree();
    // The root goes without the container bit: among the screen root's
    // children the bit would keep the sewing tree ahead of every window and
    // pop-up added after it.
    auto* root = builder.shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, false);

    // The models the regions share, made again for each tree.
    for (UIF::CUIFDefaultValueModel*& model : m_models) {
        // Null on the first tree. On later ones the window's reference to the old model is dropped
        // before the pointer is replaced, and the loop variable is a reference so that the array
        // itself is updated.
        if (model != nullptr) {
            model->release();
        }
        model = new UIF::CUIFDefaultValueModel;
        // The window keeps its own reference, so a model stays alive even when no widget is bound
        // to it at the moment.
        model->retain();
    }
    // Has to be repeated for each tree, because the model was just replaced by a new one.
    m_models[kSharedDisabled]->setEnabled(false);
    m_stitchColour = CUIFColor(240, 240, 240, 0);
    m_highlightColour = CUIFColor(20, 20, 255, 50);
    // Runs before the decks are built, so the regions find their named views already set up.
    configureStitchViews(getStitchSnapshotCombination(), m_stitchColour, m_highlightColour);

    UIF::CUIFCardDeck* const top = buildWindowDeck(builder);
    CTreeBuilder::attach(root, top);
    // Comes after the decks are all built: a selection may name a deck other than the one its
    // button stands in, such as the tutorial's close button, which acts on the tutorial deck.
    builder.makeSelectActions();

    m_root.hold(root);
    if (auto* parentWidget = UIF::CUIFWidget::asWidget(presentation)) {
        root->centreOn(parentWidget);
    }
    // Added last, when the tree is complete and centred, so the presentation never receives a
    // half-built one.
    presentation->add(root, true);
}

// Clears the plain pointers into the tree. They own nothing, so there is nothing to release here;
// the retained models are deliberately not touched.
void CUIWinSewing::forgetTree()
{
    m_windowDeck = nullptr;
    m_advisorDeck = nullptr;
    m_tutorialDeck = nullptr;
    m_mainDeck = nullptr;
    m_rightDeck = nullptr;
    m_middlePanel = nullptr;
    m_iDialogPages = nullptr;
    m_selectionModes = nullptr;
    m_singleSources = nullptr;
    m_deleteSources = nullptr;
    m_saveSources = nullptr;
}

UIF::CUIFValueModel* CUIWinSewing::getSubModeModel()
{
    if (subApp() != nullptr && subApp()->subModeModel() != nullptr) {
        return subApp()->subModeModel();
    }
    if (m_subModeStandIn == nullptr) {
        m_subModeStandIn = new UICUtil::CUIModelSYMSubMode;
        m_subModeStandIn->retain();
    }
    return m_subModeStandIn;
}

// Shared by the tutorial deck and the tutorial key: the key sets the model to 1, which is the
// index of the tutorial card, and the card's close button brings the deck back to card 0.
UIF::CUIFValueModel* CUIWinSewing::getTutorialIsActiveModel()
{
    UICSew::CUICSewControl* const control = getSewControl();
    if (control != nullptr && control->getModelTutorialIsActive() != nullptr) {
        return control->getModelTutorialIsActive();
    }
    if (m_tutorialStandIn == nullptr) {
        m_tutorialStandIn = new UICSew::CUICSewControl::CModelTutorialIsActive;
        m_tutorialStandIn->retain();
    }
    return m_tutorialStandIn;
}

UICSew::CUICSewStitchAdvisor* CUIWinSewing::stitchAdvisor()
{
    if (UICSew::CUICSewStitchAdvisor* const advisor = getStitchAdvisor()) {
        return advisor;
    }
    if (m_advisorStandIn == nullptr) {
        m_advisorStandIn = new UICSew::CUICSewStitchAdvisor(&m_noPatternSelection);
        m_advisorStandIn->retain();
    }
    return m_advisorStandIn;
}

// Starts the nesting: each deck builder creates its deck, stores the pointer and then calls the
// next builder for its contents. The order matters because inner parts refer to the outer decks
// through those stored pointers.
UIF::CUIFCardDeck* CUIWinSewing::buildWindowDeck(CTreeBuilder& builder)
{
    // The window deck: everything while entered, a blank panel while being left.
    m_windowDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, getLeaveStateModel()),
                                       styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_windowDeck, 2);
    auto* wallpaperPanel = CTreeBuilder::wallpaperPanel(kWidth, kHeight);
    CTreeBuilder::shape(wallpaperPanel, styleNormalTextFont5, true);
    CTreeBuilder::attach(wallpaperPanel, buildAdvisorDeck(builder));
    // Attached first, so it is card 0; the blank panel that follows becomes card 1.
    CTreeBuilder::attach(m_windowDeck, wallpaperPanel);
    auto* blank = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameThin, false);
    CTreeBuilder::attach(m_windowDeck, blank);
    return m_windowDeck;
}

UIF::CUIFCardDeck* CUIWinSewing::buildAdvisorDeck(CTreeBuilder& builder)
{
    // The stitch advisor in its sub-mode, the sewing screens in every other
    // (the last card shows when no card's user value matches).
    m_advisorDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, getSubModeModel()),
                                        applyCentredTextStyle, true);
    // From the window's second tree on, the advisor's card is built when the
    // deck first shows it. The last card is the default only once both are
    // in: alone, the advisor's card would be shown (and built) for a moment.
    CTreeBuilder::rangeDeck(m_advisorDeck, 2, UIF::CUIFCardDeck::kModeUserValue);
    m_deferred.attach(
        builder, m_advisorDeck, kDeferredAdvisor,
        [this](CTreeBuilder& cardBuilder) -> UIF::CUIFWidget* { return CSewAdvisorScreen(*this, cardBuilder).build(); },
        kAdvisorSubMode);
    auto* screens = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameThin, true);
    CTreeBuilder::attach(screens, buildTutorialDeck(builder));
    CTreeBuilder::attach(m_advisorDeck, screens);
    // From here a sub-mode that matches no card falls to the last one. If the sub-mode equals
    // kAdvisorSubMode the advisor shows; any other value shows the sewing screens.
    m_advisorDeck->setPagingMode(UIF::CUIFCardDeck::kModeUserValueOrLast);
    // Makes the deck choose again now that both cards and the final paging mode are in place; the
    // choice made earlier knew only part of them.
    m_advisorDeck->modelChanged();
    return m_advisorDeck;
}

// The deck pages by index, so the order of attaching counts: the sewing screens must be card 0 and
// the tutorial card 1.
UIF::CUIFCardDeck* CUIWinSewing::buildTutorialDeck(CTreeBuilder& builder)
{
    m_tutorialDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, getTutorialIsActiveModel()),
                                         styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_tutorialDeck, 2);
    auto* screens = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    CTreeBuilder::attach(screens, buildMainDeck(builder));
    CTreeBuilder::attach(m_tutorialDeck, screens);
    m_deferred.attach(builder, m_tutorialDeck, kDeferredTutorial,
                      [this](CTreeBuilder& cardBuilder) -> UIF::CUIFWidget* { return buildTutorialCard(cardBuilder); });
    return m_tutorialDeck;
}

// May run long after the rest of the tree was built, when the deferred slot asks for it. It relies
// on m_tutorialDeck, which is set before the slot is filled.
UIF::CUIFPanel* CUIWinSewing::buildTutorialCard(CTreeBuilder& builder)
{
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameThin, true);
    // Every showing: the hourglass for one tick, then the tutorial page.
    auto* animation = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight), styleNormalFrameThin, true);
    CTreeBuilder::rangeDeck(animation, 2, UIF::CUIFCardDeck::kModeIndex, 1);
    // Puts the inner deck back to the hourglass whenever it is shown. Without this a second
    // showing would start on the page where the first one ended.
    builder.selectCard(animation, CTreeBuilder::EWhen::kShow, animation, 0);
    auto* hourglass = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleICONHOURGLASS_NORMAL, false);
    CTreeBuilder::attach(animation, hourglass);

    auto* page = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), stylePANELMAINMENUSETUPTUTORIAL, true);
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(11, 11, 407, 250), styleNormalFrameFlat, true);
    auto* view = CTreeBuilder::shape(new UIF::CUIFHTMLPanel(0, 0, 407, 250), styleNormalFrameFlat, false);
    // Both encoders are bound to this one model, so turning either of them scrolls the same page.
    UIF::CUIFValueModel* const scroll = view->scrollModel();
    builder.pushValue(view, CTreeBuilder::kEncoder1, scroll, 0.0f, 20.0f);
    builder.pushValue(view, CTreeBuilder::kEncoder2, scroll, 0.0f, 40.0f);
    // Each push needs its pop: when the page is hidden, the encoders must go back to what they
    // controlled before.
    builder.popOnHide(view, CTreeBuilder::kEncoder1);
    builder.popOnHide(view, CTreeBuilder::kEncoder2);
    view->loadPage(kTutorialPage, true);
    CTreeBuilder::attach(frame, view);
    CTreeBuilder::attach(page, frame);

    // The panel's history controls: the widget given as its back widget
    // moves forward through the history, the forward widget back.
    auto* previous =
        CTreeBuilder::shape(new UIF::CUIFActionButton(428, 216, 44, 44), styleBUTTONPAGINGTUTORIALPREV, false);
    // Holding the button down repeats the click, so several pages can be passed without lifting
    // the finger.
    previous->setPressMode(UIF::CUIFClickable::kModeRepeat);
    view->setHistoryForwardWidget(previous);
    CTreeBuilder::attach(page, previous);
    auto* next = CTreeBuilder::shape(new UIF::CUIFActionButton(428, 168, 44, 44), styleBUTTONPAGINGTUTORIALNEXT, false);
    next->setPressMode(UIF::CUIFClickable::kModeRepeat);
    view->setHistoryBackWidget(next);
    CTreeBuilder::attach(page, next);
    auto* close =
        CTreeBuilder::shape(new UIF::CUIFActionButton(435, 5, 39, 39), styleBUTTONPANELCLOSENORMAL, false, "w0266");
    close->setStyle(0);
    // Selects card 0 of the surrounding tutorial deck, not of the inner one, which brings the
    // sewing screens back.
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_tutorialDeck, 0);
    CTreeBuilder::attach(page, close);
    CTreeBuilder::attach(animation, page);
    CTreeBuilder::attach(card, animation);
    return card;
}

// Fills the cards in index order, and the callers that select a screen depend on those indices.
// The sewing screen is built at once, while the others go through deferred slots.
UIF::CUIFCardDeck* CUIWinSewing::buildMainDeck(CTreeBuilder& builder)
{
    // A new card waits until the shown screen's registered exit slide ends.
    m_mainDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, new UIF::CUIFFader::CModel),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_mainDeck, kMainCards);
    CTreeBuilder::attach(m_mainDeck, buildMainSewingScreen(builder));
    // From the window's second tree on, every other screen is built when
    // the deck first shows it: entering the area builds what is on the
    // screen.
    using ScreenBuild = UIF::CUIFPanel* (CUIWinSewing::*)(CTreeBuilder&);
    const ScreenBuild screens[] = {&CUIWinSewing::fullScreenSelection,   &CUIWinSewing::personalDeleteScreen,
                                   &CUIWinSewing::personalSaveScreen,    &CUIWinSewing::combinationOpenScreen,
                                   &CUIWinSewing::combinationSaveScreen, &CUIWinSewing::combinationDeleteScreen};
    // Counts deferred slots, not cards, so it is carried on into the next loop. The six screens
    // take the first six slots, and the first deferred card after them takes the seventh.
    std::size_t slot = kDeferredMainFirst;
    for (const ScreenBuild screen : screens) {
        // The member pointer is captured by value because the callback may run after the local
        // array has gone.
        m_deferred.attach(builder, m_mainDeck, slot++, [this, screen](CTreeBuilder& cardBuilder) -> UIF::CUIFWidget* {
            return (this->*screen)(cardBuilder);
        });
    }
    // The other screens come with their regions; until then each is an
    // empty card of the screen's size.
    for (std::int32_t card = 7; card < kMainCards; ++card) {
        // A card that is neither a setting screen nor the modify screen uses up no slot but still
        // gets a panel, so that the cards after it keep their index.
        if (isSettingScreen(card)) {
            m_deferred.attach(builder, m_mainDeck, slot++, [this, card](CTreeBuilder& cardBuilder) -> UIF::CUIFWidget* {
                return buildSettingScreen(cardBuilder, card);
            });
            continue;
        }
        if (card == kModifyScreen) {
            m_deferred.attach(builder, m_mainDeck, slot++, [this](CTreeBuilder& cardBuilder) -> UIF::CUIFWidget* {
                return CSewModifyScreen(*this, cardBuilder).build();
            });
            continue;
        }
        CTreeBuilder::attach(
            m_mainDeck, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, false));
    }
    return m_mainDeck;
}

// Decides which cards get a deferred slot. It must list the same cases as buildSettingScreen(): a
// card named only here would end in that method's default and have no panel.
bool CUIWinSewing::isSettingScreen(std::int32_t card)
{
    switch (card) {
    case CSewTensionScreen::kScreen:
    case CSewFootScreen::kScreen:
    case CSewHelpScreens::kPressureScreen:
    case CSewHelpScreens::kFeedDogScreen:
    case CSewHelpScreens::kLowerBobbinScreen:
    case CSewNeedleScreen::kScreen:
    case CSewCuttingLengthScreen::kScreen:
        return true;
    default:
        return false;
    }
}

// Builds the screen for one card. The helper objects are temporaries that live only for the call;
// what remains is the returned panel, which the deferred slot attaches. The three help screens
// share one class and are told apart by the card number.
UIF::CUIFPanel* CUIWinSewing::buildSettingScreen(CTreeBuilder& builder, std::int32_t card)
{
    // The screens the status bar opens, and the buttonhole's cutting length.
    switch (card) {
    case CSewTensionScreen::kScreen:
        return CSewTensionScreen(*this, builder).build();
    case CSewFootScreen::kScreen:
        return CSewFootScreen(*this, builder).build();
    case CSewHelpScreens::kPressureScreen:
    case CSewHelpScreens::kFeedDogScreen:
    case CSewHelpScreens::kLowerBobbinScreen:
        return CSewHelpScreens(*this, builder).build(card);
    case CSewNeedleScreen::kScreen:
        return CSewNeedleScreen(*this, builder).build();
    case CSewCuttingLengthScreen::kScreen:
        return CSewCuttingLengthScreen(*this, builder).build();
    default:
        return nullptr;
    }
}

// Needs m_mainDeck to be set already, because the slide that runs on leaving is registered there.
// It in turn sets m_rightDeck, which the dialogs built below use.
UIF::CUIFPanel* CUIWinSewing::buildMainSewingScreen(CTreeBuilder& builder)
{
    auto* screen = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);

    // The dialogs open on the right: a card change slides the shown dialog
    // panel out first; leaving the screen slides the whole deck out.
    m_rightDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(232, 0, 248, 272, new UIF::CUIFFader::CModel),
                                      styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_rightDeck, kRightCards);
    // The deck starts at x 232 and slides by 350 to 582, well past the right edge at 480, so no
    // part of it remains in view.
    UIF::CUIFFader* const leave = CTreeBuilder::exitFader(m_rightDeck, kDialogSlide, 0, kDialogSlideMs);
    CTreeBuilder::registerExitFader(m_rightDeck, CTreeBuilder::EWhen::kShow, m_mainDeck, leave);
    // Hiding the deck takes the registration back. Otherwise the main deck would go on waiting for
    // the slide of a screen that is no longer shown.
    CTreeBuilder::registerExitFader(m_rightDeck, CTreeBuilder::EWhen::kHide, m_mainDeck, nullptr);
    // The order of these six calls gives the dialogs their card numbers. Card 0 must stay the
    // stitch selection, as the back and close buttons of the title rows return to it.
    CTreeBuilder::attach(m_rightDeck, stitchSelectionCard(builder));
    CTreeBuilder::attach(m_rightDeck, patternIDialog(builder));
    CSewSizeDialogs sizes(*this, builder);
    CTreeBuilder::attach(m_rightDeck, sizes.widthCard());
    CTreeBuilder::attach(m_rightDeck, sizes.lengthCard());
    CTreeBuilder::attach(m_rightDeck, sizes.combinationWidthCard());
    CTreeBuilder::attach(m_rightDeck, sizes.combinationLengthCard());
    CTreeBuilder::attach(screen, m_rightDeck);

    CTreeBuilder::attach(screen, middlePanel(builder));
    CTreeBuilder::attach(screen, statusBar(builder));
    return screen;
}

// Gives a right-hand dialog its frame and its two slides, in when shown and out when the deck
// changes card. A null look falls back to the flat frame.
UIF::CUIFPanel* CUIWinSewing::dialogPanel(CTreeBuilder& /*builder*/, UIF::CUIFCardDeck* deck, std::int16_t width,
                                          CTreeBuilder::Look look)
{
    auto* panel = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, width, kHeight),
                                      look != nullptr ? look : styleNormalFrameFlat, true);
    CTreeBuilder::fader(panel, 0, kDialogSlide, 0, kDialogSlideMs);
    // Registered each time the panel is shown, so the deck holds the slide of the dialog now in
    // view rather than that of the one built last.
    CTreeBuilder::registerExitFader(panel, CTreeBuilder::EWhen::kShow, deck,
                                    CTreeBuilder::exitFader(panel, kDialogSlide, 0, kDialogSlideMs));
    return panel;
}

// The parameter set is made at the first request and then kept by the window. It is not dropped
// with the tree, so adapters can be fetched for a new one in the same way.
UICI::CUIParamAdapter* CUIWinSewing::getParamAdapter(std::int32_t id)
{
    if (m_parameters == nullptr) {
        m_parameters = std::make_unique<UICI::CUIParameters>();
    }
    return m_parameters->adapter(id);
}

// The deck is bound to whether the pattern has a number: 0 shows the position panel and 1 the
// number, so the two panels must be attached in that order.
UIF::CUIFCardDeck* CUIWinSewing::breadcrumbFirstDeck(std::int16_t x)
{
    // Card 1 while the pattern has a number. The process-wide model keeps
    // its own reference; the deck takes and drops its own.
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(x, 3, 56, 39, UICSew::CUICSewModelHasPatternNumber::getInstance()),
                            styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);
    // The pattern's position until the combination snapshot has its
    // selected-pattern model: the panel's own model.
    auto* position = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39, std::uint16_t{0}, kStyleBreadcrumbPosition),
                                         styleBUTTONPANELBREADCRUMBFIRST_3, false);
    CTreeBuilder::attach(deck, position);
    auto* number = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39, getParamAdapter(kPatternNumberId)),
                                       styleBUTTONPANELBREADCRUMBFIRST_4, false);
    CTreeBuilder::attach(deck, number);
    return deck;
}

// Adds the head of a width or length dialog. Both buttons lead to card 0 of the right-hand deck,
// so m_rightDeck must be set before this is called.
void CUIWinSewing::titleRow(CTreeBuilder& builder, UIF::CUIFPanel* panel, bool width, bool closeFirst,
                            const SPlace& back)
{
    auto* icon = CTreeBuilder::shape(new UIF::CUIFPanel(49, 3, 56, 39),
                                     width ? styleICONBREADCRUMBSTITCHWIDTH : styleICONBREADCRUMBSTITCHLENGTH, false);
    CTreeBuilder::attach(panel, icon);
    CTreeBuilder::attach(panel, breadcrumbFirstDeck());
    auto* backButton =
        CTreeBuilder::shape(new UIF::CUIFActionButton(back.x, back.y, back.width, back.height,
                                                      UICSew::CUICSewModelAttributesChanged::getInstance()),
                            styleBACK, false);
    builder.selectCard(backButton, CTreeBuilder::EWhen::kClick, m_rightDeck, 0);
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(202, 3, 39, 39), styleBUTTONPANELCLOSE, false);
    close->setStyle(0);
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_rightDeck, 0);
    // Only the order among the children changes with closeFirst; place, look and action of the two
    // buttons are the same either way.
    CTreeBuilder::attach(panel, closeFirst ? close : backButton);
    CTreeBuilder::attach(panel, closeFirst ? backButton : close);
}

// Puts one parameter on a scale made of three bars and two loose panels, all bound to or moved by
// the same adapter. The look applies to the horizontal form only, since the vertical one has a
// fixed look.
UIF::CUIFPanel* CUIWinSewing::sliderScale(std::int32_t id, bool vertical, CTreeBuilder::Look look)
{
    // Each place is given twice, horizontal first, so both forms share the rest of the code. The
    // places inside are relative to the scale panel.
    const auto pick = [vertical](const SPlace& horizontal, const SPlace& upright) {
        return vertical ? upright : horizontal;
    };
    UICI::CUIParamAdapter* const adapter = getParamAdapter(id);
    const SPlace scale = pick({4, 58, 210, 102}, {1, 8, 102, 202});
    auto* panel = CTreeBuilder::shape(new UIF::CUIFPanel(scale.x, scale.y, scale.width, scale.height),
                                      vertical ? styleBUTTONIDIALOGSLIDERSCALESTITCHHEIGHT : look, true);
    // The value bar keeps the handle (object id 1) on the value, the
    // reference bar the default-value mark (object id 2) on the default.
    const SPlace valueBar = pick({21, 65, 168, 3}, {64, 20, 3, 161});
    auto* value =
        CTreeBuilder::shape(new UIF::CUIFBarGraph(valueBar.x, valueBar.y, valueBar.width, valueBar.height, adapter),
                            styleWhiteSelectedThreeStates, false);
    // Ties the bar to the handle by object id, so this number must match the id given to the
    // handle panel below.
    value->setMarker(kHandleId);
    CTreeBuilder::attach(panel, value);
    // Runs beside the value bar with the same start and length, 21 and 168 or 20 and 161, so that
    // a value equal to the default puts handle and mark at the same point of the scale.
    const SPlace referenceBar = pick({21, 70, 168, 3}, {69, 20, 3, 161});
    auto* reference = CTreeBuilder::shape(
        new UIF::CUIFBarGraph(referenceBar.x, referenceBar.y, referenceBar.width, referenceBar.height, adapter),
        vertical ? styleFrame1States024_4 : stylePressedTextFont5, false);
    // Makes this bar follow the default of the parameter instead of its current value, though both
    // bars use one adapter.
    reference->setShowReferenceValue(true);
    reference->setMarker(kDefaultMarkId);
    CTreeBuilder::attach(panel, reference);
    const SPlace mark = pick({112, 59, 15, 15}, {58, 86, 15, 15});
    CTreeBuilder::attach(panel, CTreeBuilder::shape(new UIF::CUIFPanel(mark.x, mark.y, mark.width, mark.height,
                                                                       static_cast<std::uint16_t>(kDefaultMarkId)),
                                                    styleBUTTONIDIALOGSLIDERDEFAULTVALUE, false));
    // Only the place at the start; along the scale the handle is then moved by the value bar.
    const SPlace handle = pick({50, 46, 43, 43}, {44, 110, 43, 43});
    CTreeBuilder::attach(panel, CTreeBuilder::shape(new UIF::CUIFPanel(handle.x, handle.y, handle.width, handle.height,
                                                                       static_cast<std::uint16_t>(kHandleId)),
                                                    styleBUTTONIDIALOGSLIDERHANDLE, false));
    // Pressed or dragged, the touch bar sets the value along its length.
    const SPlace touchBar = pick({15, 30, 181, 66}, {30, 16, 66, 169});
    auto* touch =
        CTreeBuilder::shape(new UIF::CUIFBarGraph(touchBar.x, touchBar.y, touchBar.width, touchBar.height, adapter),
                            styleNormalSelectedFlat, false);
    touch->setMode(true);
    touch->setOwnDrawing(true);
    CTreeBuilder::attach(panel, touch);
    return panel;
}

// Adds a minus key, a dial showing the value and a plus key, all working on one adapter. The
// settings in the editor struct choose between two layouts and supply looks, help texts and an
// optional encoder.
void CUIWinSewing::valueEditor(CTreeBuilder& builder, UIF::CUIFWidget* parent, const SValueEditor& editor)
{
    UICI::CUIParamAdapter* const adapter = getParamAdapter(editor.id);
    // Both step keys come from here and differ in the sign of the step, so minus and plus behave
    // alike when held down.
    const auto stepKey = [adapter](const SPlace& place, float step, CTreeBuilder::Look look, const char* help) {
        auto* key = CTreeBuilder::shape(new UIF::CUIFValueButton(place.x, place.y, place.width, place.height, adapter),
                                        look, false, help);
        key->setStep(step);
        key->setPressMode(UIF::CUIFClickable::kModeRepeat);
        // At the end of the range a further press stays there instead of jumping to the other end.
        key->setWrapAround(false);
        return key;
    };
    const bool length = editor.lengthForm;
    // In the row form the three parts stand side by side: minus from 2 to 54, dial from 56 to 162,
    // plus from 164 to 216. In the length form the dial is on top and the two keys below fill the
    // same 106 pixels: 52, a gap of 2, and 52.
    const SPlace minusPlace = length ? SPlace{108, 56, 52, 48} : SPlace{2, 6, 52, 48};
    UIF::CUIFValueButton* const minus =
        stepKey(minusPlace, -kEditorStep,
                editor.minusLook != nullptr ? editor.minusLook
                                            : styleBUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS_DISABLEDMINUS,
                editor.minusHelp);

    // The dial sets the default again; it is enabled only away from it.
    const SPlace dialPlace = length ? SPlace{108, 6, 106, 48} : SPlace{56, 6, 106, 48};
    auto* dial = CTreeBuilder::shape(
        new UIF::CUIFValueButton(dialPlace.x, dialPlace.y, dialPlace.width, dialPlace.height, adapter), editor.dialLook,
        true, kValueHelp);
    dial->setMode(UIF::CUIFValueButton::kModeReset);
    // Encoder 0 means that the editor has none. Otherwise the encoder is taken when the dial is
    // shown and given back when it is hidden.
    if (editor.encoder != 0) {
        builder.pushParameter(dial, editor.encoder, adapter, kEncoderTravel, 0.0f);
        builder.popOnHide(dial, editor.encoder);
    }
    // With a model the panel shows that model's text; without one it gets none and relies on
    // textLook alone. It becomes a child of the dial, so its place is relative to the dial.
    auto* text =
        editor.textModel != nullptr
            ? new UIF::CUIFPanel(editor.text.x, editor.text.y, editor.text.width, editor.text.height, editor.textModel)
            : new UIF::CUIFPanel(editor.text.x, editor.text.y, editor.text.width, editor.text.height);
    CTreeBuilder::attach(dial, CTreeBuilder::shape(text, editor.textLook, false, kValueHelp));
    // One of the two orders is chosen for the first pair of children; plus follows last in both
    // cases.
    CTreeBuilder::attach(parent, editor.dialFirst ? static_cast<UIF::CUIFWidget*>(dial) : minus);
    CTreeBuilder::attach(parent, editor.dialFirst ? static_cast<UIF::CUIFWidget*>(minus) : dial);

    const SPlace plusPlace = length ? SPlace{162, 56, 52, 48} : SPlace{164, 6, 52, 48};
    CTreeBuilder::attach(
        parent, stepKey(plusPlace, kEditorStep, styleBUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS, editor.plusHelp));
}

// Builds one dialog body for each machine range and lets the deck pick, so the caller writes a
// single fill callback that is told which of the two it is filling.
UIF::CUIFCardDeck* CUIWinSewing::machineRangeDeck(const SPlace& place, const FillRangeCard& fill)
{
    // 1 on the 9-millimetre machine: the range maximum of the machine's
    // width is above 2.75.
    auto* wide = new UIF::CUIFValueModelComparison(getParamAdapter(kMachineRangeXId), kCompareGreater,
                                                   kNarrowRangeMaximum, kCompareMaximum);
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(place.x, place.y, place.width, place.height, wide),
                                     applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(deck, 2);
    for (int card = 0; card < 2; ++card) {
        // The callback may be empty. Both panels are then still attached, without contents, so the
        // deck keeps a card for either result.
        auto* panel = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 218, 221), styleNormalFrameFlat, bool(fill));
        if (fill) {
            // Called during the loop and not stored, so it may safely refer to locals of the
            // caller. It runs for both cards, whichever machine is present.
            fill(panel, card == 1);
        }
        CTreeBuilder::attach(deck, panel);
    }
    return deck;
}

}  // namespace UIM43
