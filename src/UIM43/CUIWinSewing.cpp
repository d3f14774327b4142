#include "UIM43/CUIWinSewing.h"

#include "UIM43/CTreeBuilder.h"
#include "UIM43/CUISubAppSewing.h"
#include "UIM43/MsgBoxLooks.h"
#include "UIM43/ServiceStyles.h"

#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchView.h"
#include "UICUtil/CUIModelValue.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <optional>

namespace UIM43 {

namespace {

using UICSew::CUICSewStitchView;
using EPlacement = CUICSewStitchView::EPlacement;
using EHighlight = CUICSewStitchView::EHighlight;
using UIF::CUIFColor;

constexpr std::int16_t kWidth = 480;
constexpr std::int16_t kHeight = 272;

// One named view's settings; what a row does not name keeps the default.
struct SViewRow {
    const char* name;
    // When false the view's source is left untouched, as for the two editor views; when true it is
    // overwritten, even with null.
    bool fromCombination;
    CUIFColor stitch;
    CUIFColor highlight;
    EHighlight highlightMode;
    std::int32_t highlightWidth;
    std::int32_t edgePass;
    EPlacement placement;
    // Read together with scaleUnits: 45 over 9000 comes to one pixel per 200 units. Rows placed by
    // fitting or sideways carry 1 over 1.
    std::int32_t scalePixels;
    std::int32_t scaleUnits;
    float zoom;
    std::int32_t specialIcons;
    bool needleMarker;
    std::int32_t patternRepeat;
    std::int32_t topOffset;
    bool joined;
    bool multiMove;
    std::optional<CUIFColor> grid;
    std::int32_t repeatCount;
    std::optional<CUIFColor> currentLine;
    std::int32_t currentLineInset;
};

UIF::CUIFPresentationModel* wallpaperModel()
{
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    return factory != nullptr ? factory->backgroundImageModel() : nullptr;
}

// Queues a draw message for the presentation manager rather than drawing at once; without a queue
// or a manager it does nothing.
void postRedraw()
{
    PegMessageQueue* const queue = PegThing::messageQueue();
    PegPresentationManager* const presentation = PegThing::presentation();
    if (queue != nullptr && presentation != nullptr) {
        queue->post(PegMessage(PegMsg::kDraw, presentation));
    }
}

}  // namespace

CUIWinSewing::CUIWinSewing(CUISubAppSewing* subApp) : CUISubAppWindow(subApp, "CUIWinSewing", 148)
{
}

CUIWinSewing::~CUIWinSewing()
{
    // Each entry carries the one reference build took with retain; the null test covers slots that
    // hold no model.
    for (UIF::CUIFDefaultValueModel* model : m_models) {
        if (model != nullptr) {
            model->release();
        }
    }
    if (m_leaveStandIn != nullptr) {
        m_leaveStandIn->release();
    }
}

void CUIWinSewing::close()
{
    m_root.close();
    // The deck belongs to the tree that has just been closed, so the pointer is cleared with it.
    // The models in m_models are kept; the next build or the destructor releases them.
    m_windowDeck = nullptr;
}

// Picks the model that drives the window deck: the sub-application's presence model when there is
// one, else a model made on first need and reused by later builds. The caller gets a borrowed
// pointer. buildWindowDeck passes the result to the deck's constructor, so the choice is made once
// per tree.
UIF::CUIFValueModel* CUIWinSewing::getLeaveStateModel()
{
    if (subApp() != nullptr && subApp()->presenceModel() != nullptr) {
        return subApp()->presenceModel();
    }
    if (m_leaveStandIn == nullptr) {
        m_leaveStandIn = new UIF::CUIFDefaultValueModel;
        m_leaveStandIn->retain();
    }
    return m_leaveStandIn;
}

// Copies one table row into each named stitch view. The views are shared: CUIWinZRG also sets
// SingleView, with a scale of 30 over 9000, and a build here sets it to 45 over 9000. Only what
// has a column is written, so a view's background colour, for instance, keeps what another window
// gave it.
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
    constexpr EHighlight pattern = EHighlight::kCurrentPattern;
    constexpr EHighlight segment = EHighlight::kCurrentSegment;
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
        {"SaveCombiView", true,  light, light, off,  1, 1, EPlacement::kSidewaysSameScale, 1, 1, 1.0f, 0, false, 1, 0,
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
    for (const SViewRow& row : rows) {
        // A reference, so the assignments below land in the shared view itself; every name in the
        // table has to be one getView knows.
        CUICSewStitchView& view = *CUICSewStitchView::getView(row.name);
        if (row.fromCombination) {
            view.source = combination;
        }
        view.stitchColor = row.stitch;
        view.highlightColor = row.highlight;
        view.highlight = row.highlightMode;
        view.highlightWidth = row.highlightWidth;
        view.edgePass = row.edgePass;
        view.placement = row.placement;
        view.scalePixels = row.scalePixels;
        view.scaleUnits = row.scaleUnits;
        view.setZoom(row.zoom);
        view.specialPatternIcons = row.specialIcons;
        view.needleMarker = row.needleMarker;
        view.patternRepeat = row.patternRepeat;
        view.topOffset = row.topOffset;
        view.joined = row.joined;
        view.multiMove = row.multiMove;
        view.gridColor = row.grid;
        view.repeatCount = row.repeatCount;
        // Only CombiActionView and CombiHorizontalActionView have this line, in black80 with an
        // inset of 5; the other rows reset it to none.
        view.currentPatternLineColor = row.currentLine;
        view.currentPatternLineInset = row.currentLineInset;
    }
}

void CUIWinSewing::build(PegThing* presentation)
{
    if (presentation == nullptr) {
        return;
    }
    // An existing tree is kept as it is: models, colours and stitch views are not renewed.
    if (m_root.exists()) {
        postRedraw();
        return;
    }
    CTreeBuilder builder(mieMapAction());
    // The root goes without the container bit: among the screen root's
    // children the bit would keep the sewing tree ahead of every window and
    // pop-up added after it.
    auto* root = builder.shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, false);

    // The models the regions share, made again for each tree.
    for (UIF::CUIFDefaultValueModel*& model : m_models) {
        // Gives up the window's reference from the previous tree before the slot gets its new
        // model; the loop variable refers to the pointer itself, so the array is updated.
        if (model != nullptr) {
            model->release();
        }
        model = new UIF::CUIFDefaultValueModel;
        model->retain();
        // The range loop has no index, so the slot is recognised by its address. This one model is
        // disabled; the rest keep their default state.
        if (&model == &m_models[kSharedDisabled]) {
            model->setEnabled(false);
        }
    }
    m_stitchColour = CUIFColor(240, 240, 240, 0);
    m_highlightColour = CUIFColor(20, 20, 255, 50);
    // Without a sub-application or controller the combination is null; the views are still
    // configured, just with no source.
    UICSew::CUICSewControl* const control = subApp() != nullptr ? subApp()->controller() : nullptr;
    configureStitchViews(control != nullptr ? control->getCombinationView() : nullptr, m_stitchColour,
                         m_highlightColour);

    UIF::CUIFCardDeck* const top = buildWindowDeck();
    CTreeBuilder::attach(root, top);
    builder.makeSelectActions();

    m_root.hold(root);
    // A presentation that is not a widget gives null here, and the root stays at 0, 0.
    if (auto* parentWidget = UIF::CUIFWidget::asWidget(presentation)) {
        root->centreOn(parentWidget);
    }
    // Last step, so that the screen does not get a half-built tree.
    presentation->add(root, true);
}

// Returns the deck unattached; build hangs it under the root. Cards count in the order they are
// attached, wallpaper 0 and blank 1, so swapping the attach calls would show the blank panel while
// the area is entered.
UIF::CUIFCardDeck* CUIWinSewing::buildWindowDeck()
{
    // The window deck: everything while entered, a blank panel while being left.
    m_windowDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, getLeaveStateModel()),
                                          styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_windowDeck, 2);
    UIF::CUIFPresentationModel* const wallpaper = wallpaperModel();
    // Without a wallpaper model the panel has the same size and place, so the steps after it are
    // the same.
    auto* wallpaperPanel = wallpaper != nullptr ? new UIF::CUIFPanel(0, 0, kWidth, kHeight, wallpaper)
                                                : new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    CTreeBuilder::shape(wallpaperPanel, styleNormalTextFont5, true);
    CTreeBuilder::attach(m_windowDeck, wallpaperPanel);
    auto* blank = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameThin, false);
    CTreeBuilder::attach(m_windowDeck, blank);
    return m_windowDeck;
}

}  // namespace UIM43
