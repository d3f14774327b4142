/*
 * Builds the widget tree of the embroidery screen area and takes it down again. createWindow nests
 * five card decks from the outside in: area entered or left, advisor or work area, normal or
 * tutorial, mode card, view card. Of these, all but the mode deck follow models of the window or
 * its controller, so a model change switches the screen by itself. Decks and models that the card
 * builders share sit in member pointers, which a build sets and close clears. Many cards go to
 * m_deferred as lambdas that can run long after createWindow has returned.
 */
#include "UIM43/embroidery/CUIWinEmbroidery.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUISubAppEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbySelectDesignByNumber.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUICEbyControl.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFValueModel.h"

#include "PARI/CParameter.h"

#include <span>

namespace UIM43 {

namespace {

using EbyTree::click;
using EbyTree::clickSelect;

constexpr std::int16_t kWidth = CUIWinEmbroidery::kWidth;
constexpr std::int16_t kHeight = CUIWinEmbroidery::kHeight;
constexpr std::int32_t kAreaCards = 2;
constexpr std::int32_t kMainCards = 2;
// The mode card that carries a user value of its own.
constexpr std::int32_t kThreadNumberModeCard = 7;
// Card 7 is attached under this value, while cards 1 to 6 of the mode deck are attached without
// one.
constexpr std::int32_t kThreadNumberModeValue = 30;
// The breadcrumbs slide in from 64 pixels to the left in half a second.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;
constexpr std::int32_t kSlideIn = 0;
// The home button's view number: the design actions.
constexpr std::int32_t kHomeMode = CUIWinEmbroidery::kViewDesignActions;
constexpr std::int32_t kNoEntryKind = -1;

// A full-screen panel standing for a card whose content is not built here.
UIF::CUIFPanel* emptyCard(CTreeBuilder::Look look)
{
    // The last argument leaves the container bit off, as nothing is attached to this panel;
    // holders that take children mostly pass true.
    return CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), look, false);
}

// What a menu-bar button runs when clicked, in order.
enum class EDo : std::uint8_t { kEscape, kEdit, kStitchOut, kMode, kSelect };

// One step of a click. The number counts for kMode and kSelect, where it is a view number; the
// other steps carry 0, which buildMenuBar does not read.
struct SDo {
    EDo what;
    std::int32_t number;
};

// The four button places of the menu bar, from the top.
enum class ESlot : std::uint8_t { kTop, kSecond, kThird, kBottom };

// The slot fixes the button's place, so rows may stand in any order on screen terms; they are
// attached in the order listed. The span does not own its steps, so it must point at an array that
// outlives the bar table, as the constants below do.
struct SMenuButton {
    ESlot slot;
    const char* help;
    std::span<const SDo> clicks;
};

// A rectangle relative to the widget it is attached to: the third button in a full menu bar, the
// bar's panel in the reduced form.
struct SBox {
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t height;
};

struct SMenuBar {
    CTreeBuilder::Look look;
    const char* help;
    // None: the reduced form, only the indicator.
    std::span<const SMenuButton> buttons;
    SBox indicator;
    CTreeBuilder::Look indicatorLook;
};

// 430 plus the width of 50 gives 480, so the bar ends at the right screen edge. Likewise a button
// at 2 with width 48 ends at the bar's edge.
constexpr std::int16_t kMenuBarX = 430;
constexpr std::int16_t kMenuBarWidth = 50;
constexpr std::int16_t kMenuButtonX = 2;
constexpr std::int16_t kMenuButtonWidth = 48;
constexpr std::int16_t kMenuButtonHeight = 60;

// Gives the y position of a button inside the bar. With a height of 60 the buttons cover 3 to 63,
// 72 to 132, 139 to 199 and 207 to 267, which stays clear of each other and within the 272 of the
// screen. A changed height or top has to keep that. The return after the switch serves a value
// outside the enumeration.
std::int16_t slotTop(ESlot slot)
{
    switch (slot) {
    case ESlot::kTop:
        return 3;
    case ESlot::kSecond:
        return 72;
    case ESlot::kThird:
        return 139;
    case ESlot::kBottom:
        return 207;
    }
    return 3;
}

constexpr const char* kHelpTop = "w4971";
constexpr const char* kHelpSecond = "w0134";
constexpr const char* kHelpThird = "w0402";
constexpr const char* kHelpBottomStitchOut = "w0182";
constexpr const char* kHelpBottomEscape = "w4861";

// The click lists are run from left to right, so their order is part of the behaviour. In
// kEscapeHome the mode is set after the escape action and has the last word, whereas
// kSelectThreadsEscape selects the view first and escapes afterwards.
constexpr SDo kEscape[] = {{EDo::kEscape, 0}};
constexpr SDo kSelectThreadsEscape[] = {{EDo::kSelect, CUIWinEmbroidery::kViewThreadColours}, {EDo::kEscape, 0}};
constexpr SDo kEscapeStitchOut[] = {{EDo::kEscape, 0}, {EDo::kStitchOut, 0}};
constexpr SDo kEscapeHome[] = {{EDo::kEscape, 0}, {EDo::kMode, kHomeMode}};
constexpr SDo kEdit[] = {{EDo::kEdit, 0}};
constexpr SDo kEditThreads[] = {{EDo::kEdit, 0}, {EDo::kMode, CUIWinEmbroidery::kViewThreadColours}};
constexpr SDo kEditStitchOut[] = {{EDo::kEdit, 0}, {EDo::kStitchOut, 0}};
constexpr SDo kEditHome[] = {{EDo::kEdit, 0}, {EDo::kMode, kHomeMode}};
// The select lists write the view number straight into the controller's model, unlike the kMode
// steps, which go through createActionSetMode.
constexpr SDo kSelectHome[] = {{EDo::kSelect, CUIWinEmbroidery::kViewDesignActions}};
constexpr SDo kSelectThreads[] = {{EDo::kSelect, CUIWinEmbroidery::kViewThreadColours}};

constexpr SMenuButton kButtonsA[] = {{ESlot::kSecond, kHelpSecond, kEscape},
                                     {ESlot::kThird, kHelpThird, kSelectThreadsEscape},
                                     {ESlot::kBottom, kHelpBottomStitchOut, kEscapeStitchOut},
                                     {ESlot::kTop, kHelpTop, kEscapeHome}};
constexpr SMenuButton kButtonsD[] = {{ESlot::kSecond, kHelpSecond, kEdit},
                                     {ESlot::kThird, kHelpThird, kEditThreads},
                                     {ESlot::kBottom, kHelpBottomStitchOut, kEditStitchOut},
                                     {ESlot::kTop, kHelpTop, kEditHome}};
constexpr SMenuButton kButtonsF[] = {{ESlot::kTop, kHelpTop, kSelectHome},
                                     {ESlot::kSecond, kHelpSecond, kEdit},
                                     {ESlot::kThird, kHelpThird, kSelectThreads},
                                     {ESlot::kBottom, kHelpBottomEscape, kEscape}};
// The same first three buttons as kButtonsF, without the bottom one.
constexpr SMenuButton kButtonsG[] = {{ESlot::kTop, kHelpTop, kSelectHome},
                                     {ESlot::kSecond, kHelpSecond, kEdit},
                                     {ESlot::kThird, kHelpThird, kSelectThreads}};

constexpr SBox kIndicatorSmall{8, 9, 30, 18};
constexpr SBox kIndicatorWide{24, 25, 37, 20};
// The reduced bar has no third button to hold the indicator, so the box is given in bar
// coordinates. It lands where the small one does: button at (2, 139) plus (8, 9) gives (10, 148),
// with the same size. Moving the third slot or the small box means adjusting this one too.
constexpr SBox kIndicatorReduced{10, 148, 30, 18};

// Looks up the fixed description of a menu bar. The entries are function statics, so the returned
// reference stays valid, and their button spans refer to the constant arrays above. B, C and E
// have no buttons and therefore get the reduced form; B and C differ in the indicator's look, C
// and E in the panel's.
const SMenuBar& menuBarOf(CUIWinEmbroidery::EMenuBar which)
{
    using E = CUIWinEmbroidery::EMenuBar;
    static const SMenuBar a{ebyStyle073, nullptr, kButtonsA, kIndicatorSmall, ebyStyle209};
    static const SMenuBar b{ebyStyle076, nullptr, {}, kIndicatorReduced, ebyStyle165};
    static const SMenuBar c{ebyStyle076, nullptr, {}, kIndicatorReduced, ebyStyle209};
    static const SMenuBar d{ebyStyle073, nullptr, kButtonsD, kIndicatorWide, ebyStyle209};
    static const SMenuBar e{ebyStyle089, nullptr, {}, kIndicatorReduced, ebyStyle209};
    static const SMenuBar f{ebyStyle095, nullptr, kButtonsF, kIndicatorSmall, ebyStyle209};
    static const SMenuBar g{ebyStyle095, "w0361", kButtonsG, kIndicatorSmall, ebyStyle209};
    switch (which) {
    case E::kA:
        return a;
    case E::kB:
        return b;
    case E::kC:
        return c;
    case E::kD:
        return d;
    case E::kE:
        return e;
    case E::kF:
        return f;
    case E::kG:
        return g;
    }
    return a;
}

// The stop-layer indicator of the menu bar on the combined design's
// stop-layer mode.
UIF::CUIFPanel* stopLayerIndicator(const SMenuBar& bar, UIF::CUIFValueModel* mode)
{
    const SBox& box = bar.indicator;
    // The panel is given the model pointer as it stands at this moment. m_stopLayerMode must be
    // set before a menu bar is built, or its indicator is created with a null model.
    auto* indicator = new UIF::CUIFPanel(box.x, box.y, box.width, box.height, mode);
    return CTreeBuilder::shape(indicator, bar.indicatorLook, false);
}

}  // namespace

// Sets up the base alone. The tree waits for createWindow, so the deck accessors return null until
// then.
CUIWinEmbroidery::CUIWinEmbroidery(CUISubAppEmbroidery* subApp) : CUISubAppWindow(subApp, "CUIWinEmbroidery", 157)
{
}

CUIWinEmbroidery::~CUIWinEmbroidery()
{
    // Gives back the reference that createWindow took. close does not touch this model, so it can
    // outlive the tree and is still held here; it is null if no tree was ever built.
    if (m_disabled != nullptr) {
        m_disabled->release();
    }
}

void CUIWinEmbroidery::close()
{
    // The screens not built yet stay so while the tree goes.
    m_deferred.endTree();
    m_root.close();
    // These pointers own nothing and refer to parts of the tree just closed. Clearing them keeps
    // the accessors from handing out stale addresses and lets the next build start from null. A
    // new member that points into the tree belongs in this list; m_disabled is left out because
    // the window holds its own reference to it.
    m_windowDeck = nullptr;
    m_areaDeck = nullptr;
    m_mainDeck = nullptr;
    m_modeDeck = nullptr;
    m_viewDeck = nullptr;
    m_editDeck = nullptr;
    m_zoomState = nullptr;
    m_zoomFader = nullptr;
    m_zoomLevel = nullptr;
    m_panning = nullptr;
    m_designStack = nullptr;
    m_stopLayerMode = nullptr;
    m_iDialogDeck = nullptr;
    m_knobActions = nullptr;
    m_tutorialPage = nullptr;
    m_tutorialBack = nullptr;
    m_tutorialForward = nullptr;
    m_advisorDeck = nullptr;
    m_advisorTopics = nullptr;
    m_threadDeck = nullptr;
    m_threadStepper = nullptr;
}

void CUIWinEmbroidery::createWindow(PegThing* parent)
{
    if (parent == nullptr) {
        return;
    }
    // A second call with the tree in place ends here after asking for the redraw. Going on would
    // build another tree and overwrite the deck pointers of the one on screen.
    if (m_root.redrawIfBuilt()) {
        return;
    }
    CTreeBuilder builder(mieMapAction());
    // Has to precede buildWindowDeck, whose builders register their deferred cards with the tree
    // begun here.
    m_deferred.startTree();
    // The root goes without the container bit: among the screen root's
    // children the bit would keep the embroidery tree ahead of every window
    // and pop-up added after it.
    auto* root = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, false);

    // Shown by a button that always looks and behaves disabled.
    if (m_disabled != nullptr) {
        // After a close and a new build the model of the previous build is still held. Its
        // reference is dropped before the pointer is overwritten, as it could not be released
        // afterwards.
        m_disabled->release();
    }
    m_disabled = new UIF::CUIFDefaultValueModel;
    // The window's own reference, matched by the release above or in the destructor. It keeps the
    // model alive independently of the widgets that use it.
    m_disabled->retain();
    m_disabled->setEnabled(false);

    CTreeBuilder::attach(root, buildWindowDeck(builder));
    // Select actions are made once all decks that belong to this build are attached, since a
    // button may target a deck that is built after it. The tutorial history follows for the same
    // reason; when the tutorial card was deferred, its member pointers are still null at that
    // call.
    builder.makeSelectActions();
    bindTutorialHistory();

    // Up to here m_root.exists() is false, which is how the tutorial card's lambda in
    // buildWorkArea tells a build within the tree from a later one. Holding the root earlier would
    // make it bind the history too soon.
    m_root.hold(root);
    // A parent that is not a widget of this library yields null, and the root then keeps its
    // position at (0, 0). Centring comes before the add, so the first drawing is already in place.
    if (auto* parentWidget = UIF::CUIFWidget::asWidget(parent)) {
        root->centreOn(parentWidget);
    }
    parent->add(root, true);
}

UIF::CUIFCardDeck* CUIWinEmbroidery::buildWindowDeck(CTreeBuilder& builder)
{
    // The whole screen while the area is entered, an empty panel once it is left.
    m_windowDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, getModelValue()), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_windowDeck, 2);
    auto* screen = CTreeBuilder::wallpaperPanel(kWidth, kHeight);
    CTreeBuilder::shape(screen, styleNormalTextFont5, true);
    CTreeBuilder::attach(screen, buildAreaDeck(builder));
    // Neither card carries a user value, so the attach order matters: the screen first, the empty
    // panel second.
    CTreeBuilder::attach(m_windowDeck, screen);
    CTreeBuilder::attach(m_windowDeck, emptyCard(styleNormalFrameFlat));
    return m_windowDeck;
}

UIF::CUIFCardDeck* CUIWinEmbroidery::buildAreaDeck(CTreeBuilder& builder)
{
    // The advisor area in its sub mode, the work area in every other.
    m_areaDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, getModelSubMode()),
                                     applyCentredTextStyle, true);
    // From the window's second tree on, the advisor area is built when the
    // deck first shows it. The last card is the default only once both are
    // in: alone, the advisor area would be shown (and built) for a moment.
    CTreeBuilder::rangeDeck(m_areaDeck, kAreaCards, UIF::CUIFCardDeck::kModeUserValue);
    // The advisor area is attached under its sub mode as user value. The work area below gets no
    // value and is reached as the last card, so it must stay last: any sub mode other than
    // kAdvisorSubMode falls through to it.
    m_deferred.attach(
        builder, m_areaDeck, kDeferredAdvisor,
        [this](CTreeBuilder& cardBuilder) -> UIF::CUIFWidget* { return buildAdvisorArea(cardBuilder); },
        kAdvisorSubMode);
    CTreeBuilder::attach(m_areaDeck, buildWorkArea(builder));
    m_areaDeck->setPagingMode(UIF::CUIFCardDeck::kModeUserValueOrLast);
    // The deck's paging mode was changed after its cards went in, so it is told to choose its card
    // again under the new rule.
    m_areaDeck->modelChanged();
    return m_areaDeck;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildWorkArea(CTreeBuilder& builder)
{
    // The holders and decks first, outside in; then the cards, inside out.
    auto* area = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameThin, true);
    m_mainDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, getModelTutorialIsActive()),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_mainDeck, kMainCards);
    auto* normal = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    // This deck gets a model of its own instead of one from the controller. Its cards are brought
    // up by the select actions that buttons elsewhere in the tree hold on the deck, so m_modeDeck
    // is set before those buttons are built.
    m_modeDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, new UIF::CUIFFader::CModel),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_modeDeck, kModeCards);
    auto* views = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    UIF::CUIFValueModel* const viewNumber = getControl();
    m_viewDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, viewNumber), styleNormalFrameFlat, true);
    // Cards are matched by view number and not by position, because the two differ: the edit view,
    // number 6, is card 23, and the thread colour view, number 30, is card 25.
    CTreeBuilder::rangeDeck(m_viewDeck, kViewCards, UIF::CUIFCardDeck::kModeUserValue);

    // The zoom state of the edit view's canvases, which other view cards'
    // side panels share: made before any view card.
    makeEditModels();
    // From the window's second tree on, the view cards are built when the
    // deck first shows them (the one the controller's view number names at
    // once), but for the two whose decks other cards select.
    for (std::int32_t card = 0; card < kViewCards; ++card) {
        const std::int32_t view = kViewNumbers[static_cast<std::size_t>(card)];
        if (isViewBuiltWithTree(card)) {
            CTreeBuilder::attachCard(m_viewDeck, buildViewCard(builder, card), view);
            continue;
        }
        // The slot comes from the card position. The advisor takes slot 0, the tutorial 1 and the
        // mode cards 2 to 8, so view cards start at 9 and the design actions at card 26 get slot
        // 35. The lambda copies card because it may run after the loop has ended, and it takes its
        // builder as an argument because the one in createWindow is a local that is gone by then.
        m_deferred.attach(
            builder, m_viewDeck, kDeferredViewFirst + static_cast<std::size_t>(card),
            [this, card](CTreeBuilder& cardBuilder) -> UIF::CUIFWidget* { return buildViewCard(cardBuilder, card); },
            view);
    }
    CTreeBuilder::attach(views, m_viewDeck);
    CTreeBuilder::attach(m_modeDeck, views);
    // The setting cards and the thread-number card, likewise (the latter
    // after the thread colour view, whose pages its column selects).
    for (std::int32_t card = 1; card < kModeCards; ++card) {
        // Mode card 0 is the panel with the view deck and needs no slot, hence the shift by one:
        // card 1 gets slot 2 and card 7 gets slot 8, just below the view slots.
        const std::size_t slot = kDeferredModeFirst + static_cast<std::size_t>(card - 1);
        if (card < kThreadNumberModeCard) {
            m_deferred.attach(builder, m_modeDeck, slot, [this, card](CTreeBuilder& cardBuilder) -> UIF::CUIFWidget* {
                return buildSettingCard(cardBuilder, card);
            });
            continue;
        }
        m_deferred.attach(
            builder, m_modeDeck, slot,
            [this](CTreeBuilder& cardBuilder) -> UIF::CUIFWidget* { return buildThreadNumberCard(cardBuilder); },
            kThreadNumberModeValue);
    }
    CTreeBuilder::attach(normal, m_modeDeck);
    // The normal screen goes in before the tutorial card. Neither has a user value, so this order
    // decides which one the tutorial-active model brings up.
    CTreeBuilder::attach(m_mainDeck, normal);
    // Built with the tree, the tutorial card's history controls are bound by
    // `createWindow` once the tree is complete; built after it, at once.
    m_deferred.attach(builder, m_mainDeck, kDeferredTutorial, [this](CTreeBuilder& cardBuilder) -> UIF::CUIFWidget* {
        UIF::CUIFPanel* const card = buildTutorialCard(cardBuilder);
        if (m_root.exists()) {
            bindTutorialHistory();
        }
        return card;
    });
    CTreeBuilder::attach(area, m_mainDeck);
    return area;
}

// Takes a card position, not a view number, and must be given 0 to 30 as the table is indexed
// unchecked. It is true for cards 23 and 25. Making either of them deferred would leave select
// actions of other cards without a target deck when they are made.
bool CUIWinEmbroidery::isViewBuiltWithTree(std::int32_t card)
{
    const std::int32_t view = kViewNumbers[static_cast<std::size_t>(card)];
    return view == kViewEdit || view == kViewThreadColours;
}

// Turns a card position into its view number and builds that view, so card 1 leads to view 8, the
// running stitch-out. The same function serves the cards built with the tree and the deferred
// ones, and the caller attaches the result.
UIF::CUIFPanel* CUIWinEmbroidery::buildViewCard(CTreeBuilder& builder, std::int32_t card)
{
    switch (kViewNumbers[static_cast<std::size_t>(card)]) {
    case 0:
        return buildDesignSelection();
    case kViewByNumber:
        return buildDesignByNumber();
    case kViewDesignActions:
        return buildDesignActions(builder);
    case kViewBlankBackground:
        return buildBlankView();
    case kViewThreadColours:
        return buildThreadColours(builder);
    case kViewStitchOutRunning:
        return buildStitchOutRunning(builder);
    case kViewStitchOutStopped:
        return buildStitchOutStopped(builder);
    case kViewEdit:
        return buildEditView(builder);
    case kViewBlank:
        return emptyCard(ebyStyle018);
    case kViewNoModule:
        return buildNoModuleView();
    case kViewDetectHoop:
        return buildHoopDetectionView();
    case kViewReadyToStart:
        return emptyCard(ebyStyle040);
    case kViewSecuredBegin:
        return buildSecuredBeginView();
    case kViewDesignFinished:
        return buildDesignFinishedView(builder);
    case kViewOutlineCheck:
        return buildOutlineCheckView(builder);
    case kViewMove:
        return buildMoveView(builder);
    case kViewBoundingBox:
        return buildBoundingBoxView(builder);
    default:
        // Numbers without a case of their own, such as 19 at card 8, are offered to the message
        // views. A null answer is replaced by an empty panel, so the caller has a card to attach
        // in any case.
        if (UIF::CUIFPanel* const view = buildMessageView(builder, kViewNumbers[static_cast<std::size_t>(card)])) {
            return view;
        }
        return emptyCard(styleNormalFrameFlat);
    }
}

UIF::CUIFPanel* CUIWinEmbroidery::buildDesignSelection()
{
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), ebyStyle038, true);
    buildBreadcrumbs(card);
    buildDesignTiles(card);
    buildSourceButtons(card);

    UICUtil::CUIStorageDeviceCatalog* const catalog = getStorageDeviceCatalog();
    // The search by number, shown only in folders that hold designs.
    UIF::CUIFPresentationModel* const hasEntries = catalog != nullptr ? catalog->getModelHasEntries() : nullptr;
    // Without a catalog there is no model to follow, and the button is made with the constructor
    // that takes none instead of being passed null.
    auto* search = hasEntries != nullptr ? new UIF::CUIFActionButton(391, 3, 39, 39, hasEntries)
                                         : new UIF::CUIFActionButton(391, 3, 39, 39);
    CTreeBuilder::shape(search, ebyStyle072, false, "w0119");
    click(search, getActionSelectDesignByNumber());
    CTreeBuilder::attach(card, search);

    CTreeBuilder::attach(card, buildMenuBar(EMenuBar::kA));

    auto* home = CTreeBuilder::shape(new UIF::CUIFActionButton(5, 0, 51, 43), styleNormalSelectedFlat, false, "w0266");
    // Two actions on one click, in this order: escape first, then the home mode, as in the menu
    // bar's kEscapeHome.
    click(home, getActionEbyEscape());
    click(home, createActionSetMode(kHomeMode));
    CTreeBuilder::attach(card, home);

    // Attached last on purpose: the parent-folder button made there lies over the breadcrumbs, and
    // widgets added later lie in front. Built earlier, it would end up beneath them.
    buildFolderControls(card);
    return card;
}

void CUIWinEmbroidery::buildBreadcrumbs(UIF::CUIFPanel* card)
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getStorageDeviceCatalog();
    UIF::CUIFValueModel* const parentFolder = catalog != nullptr ? catalog->getModelGoToParentFolder() : nullptr;

    // The third position: the category of the folder, shown below the root.
    auto* third = CTreeBuilder::shape(new UIF::CUIFPanel(91, 3, 56, 39, parentFolder), styleNormalFrameFlat, true);
    UIF::CUIFValueModel* const category =
        catalog != nullptr ? catalog->getModelFolderNameLookup(kCategoryFolders, true) : nullptr;
    auto* categories = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 56, 39, category), styleNormalFrameFlat, true);
    constexpr CTreeBuilder::Look kCategoryLooks[] = {ebyStyle204, ebyStyle205, ebyStyle206, ebyStyle207};
    constexpr std::int32_t kCategoryCards = 5;
    // Four category cards plus the plain folder. The loop below indexes kCategoryLooks up to this
    // count less one, so a new look needs a higher count and a matching name in kCategoryFolders.
    // The looks follow the order of those names: SewingStitch, the third, goes with ebyStyle206. A
    // folder that matches no name shows the last card, the plain folder.
    CTreeBuilder::rangeDeck(categories, kCategoryCards, UIF::CUIFCardDeck::kModeUserValueOrLast);
    for (std::int32_t index = 0; index < kCategoryCards - 1; ++index) {
        auto* crumb = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), kCategoryLooks[index], false);
        CTreeBuilder::fader(crumb, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
        CTreeBuilder::attachCard(categories, crumb, index);
    }
    auto* plainFolder = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), ebyStyle208, false, "w4724");
    CTreeBuilder::fader(plainFolder, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(categories, plainFolder);
    CTreeBuilder::attach(third, categories);
    CTreeBuilder::attach(card, third);

    CTreeBuilder::attach(card, CTreeBuilder::shape(new UIF::CUIFPanel(47, 3, 56, 39), ebyStyle070, false));
    CTreeBuilder::attach(card, CTreeBuilder::shape(new UIF::CUIFPanel(3, 3, 56, 39), ebyStyle071, false));
}

void CUIWinEmbroidery::buildDesignTiles(UIF::CUIFPanel* card)
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getStorageDeviceCatalog();
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(6, 42, 423, 223), styleNormalFrameFlat, true);
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 423, 223), styleNormalFrameThin, true);
    auto* tiles = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 423, 223, catalog), styleNormalFrameFlat, true, "w4724");
    constexpr std::int32_t kLeftMargin = 5;
    constexpr std::int32_t kTopMargin = 6;
    tiles->setLeftMargin(kLeftMargin);
    tiles->setTopMargin(kTopMargin);
    tiles->setHorizontalGap(0);
    tiles->setVerticalGap(0);
    tiles->setTemplateMode(true);
    tiles->setPageSize(1);
    // The single item of a list in template mode, with the catalog as the list's model. Its 102
    // pixels leave room for four across, 408 of the 418 right of the margin, and for two rows, 204
    // of the 217 below it.
    auto* tile = CTreeBuilder::shape(new UIF::CUIFActionButton(5, 6, 102, 102), ebyStyle279, false);
    tile->setUserValueFromInt(1);
    tiles->addItem(tile);
    CTreeBuilder::attach(scroller, tiles);
    CTreeBuilder::attach(frame, scroller);
    CTreeBuilder::attach(card, frame);
}

void CUIWinEmbroidery::buildSourceButtons(UIF::CUIFPanel* card)
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getStorageDeviceCatalog();
    auto* sources = CTreeBuilder::shape(new UIF::CUIFPanel(185, 4, 110, 37), styleNormalFrameFlat, true);
    struct SSource {
        std::int16_t x;
        const char* help;
        CTreeBuilder::Look look;
        const char* device;
        const char* freeSpaceOf;
    };
    // The rows keep the shared device pointers themselves, since the browser recognises a device
    // by its address; an equal string of another origin would not do. The user designs are opened
    // by device but measured by their folder, while the card uses one name for both.
    const SSource rows[] = {{0, "w0102", ebyStyle161, kUserDesignsDevice, kUserDesignsFolder},
                            {55, "w5627", ebyStyle162, kCardDevice, kCardDevice}};
    for (const SSource& row : rows) {
        UIF::CUIFPresentationModel* const state =
            catalog != nullptr ? catalog->getModelDeviceState(row.device) : nullptr;
        auto* button = state != nullptr ? new UIF::CUIFActionButton(row.x, 0, 55, 37, state)
                                        : new UIF::CUIFActionButton(row.x, 0, 55, 37);
        CTreeBuilder::shape(button, row.look, false, row.help);
        if (catalog != nullptr) {
            // The device is opened first, then the free-space display is switched to it. The bar
            // that shows the result is built in buildFolderControls. Without a catalog the button
            // stays on screen but has no action.
            click(button, catalog->createActionOpenDevice(row.device, PARI::CParameterRef(), kNoEntryKind));
            click(button, catalog->createActionChangeFreeSpaceDevice(row.freeSpaceOf));
        }
        CTreeBuilder::attach(sources, button);
    }
    CTreeBuilder::attach(card, sources);
}

void CUIWinEmbroidery::buildFolderControls(UIF::CUIFPanel* card)
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getStorageDeviceCatalog();
    UIF::CUIFValueModel* const parentFolder = catalog != nullptr ? catalog->getModelGoToParentFolder() : nullptr;

    // The free space of the device last chosen by a source button.
    auto* space = CTreeBuilder::shape(new UIF::CUIFPanel(297, 7, 93, 31), ebyStyle074, true, "w4950");
    UIF::CUIFValueModel* const freeSpace =
        catalog != nullptr ? catalog->getModelDeviceFreeSpacePercentage("") : nullptr;
    auto* bar = CTreeBuilder::shape(new UIF::CUIFBarGraph(0, 0, 93, 31, freeSpace), ebyStyle163, false);
    bar->setOwnDrawing(true);
    CTreeBuilder::attach(space, bar);
    CTreeBuilder::attach(card, space);

    // The fourth position: the more-folders crumb, two levels deep and below.
    auto* fourth = CTreeBuilder::shape(new UIF::CUIFCardDeck(135, 3, 56, 39, parentFolder), styleNormalFrameFlat, true);
    // Values 0 and 1 have blank cards of their own. A value of 2 or more matches neither and falls
    // back to the last card, the more-folders crumb, which therefore has to be attached last and
    // without a value.
    CTreeBuilder::rangeDeck(fourth, 3, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attachCard(fourth, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), styleNormalFrameFlat, false),
                             0);
    CTreeBuilder::attachCard(fourth, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), styleNormalFrameFlat, false),
                             1);
    auto* more = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), ebyStyle164, false);
    CTreeBuilder::fader(more, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(fourth, more);
    CTreeBuilder::attach(card, fourth);

    // Over the third and fourth positions: a press opens the parent folder.
    auto* up =
        CTreeBuilder::shape(new UIF::CUIFValueButton(94, 3, 93, 38, parentFolder), styleNormalSelectedFlat, false);
    CTreeBuilder::attach(card, up);

    // Reopens the current device at its root, from the other device's side.
    UIF::CUIFPresentationModel* const userDesigns =
        catalog != nullptr ? catalog->getModelDeviceState(kUserDesignsDevice) : nullptr;
    // Turns the selected state of the user designs into a value that a deck can follow; without a
    // catalog the deck gets no model.
    UIF::CUIFValueModel* const userDesignsOpen =
        userDesigns != nullptr ? new UIF::CUIFSelectedValueModel(userDesigns, false) : nullptr;
    auto* reopen =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(49, 0, 51, 43, userDesignsOpen), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(reopen, 2);
    // The loop order is the card order: the card device first, for when the user designs are not
    // selected, the user designs second. Swapping them would make a press open the device that is
    // not current.
    for (const char* device : {kCardDevice, kUserDesignsDevice}) {
        auto* holder = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 51, 43), styleNormalFrameFlat, true);
        auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 51, 43), styleNormalSelectedFlat, false);
        if (catalog != nullptr) {
            click(button, catalog->createActionOpenDevice(device, PARI::CParameterRef(), kNoEntryKind));
        }
        CTreeBuilder::attach(holder, button);
        CTreeBuilder::attach(reopen, holder);
    }
    CTreeBuilder::attach(card, reopen);
}

// Makes a new panel on each call, which the caller has to attach. A description without buttons
// gives the bar with just the indicator; otherwise the buttons are placed by slot and their click
// lists turned into actions.
UIF::CUIFPanel* CUIWinEmbroidery::buildMenuBar(EMenuBar which)
{
    const SMenuBar& bar = menuBarOf(which);
    auto* panel =
        CTreeBuilder::shape(new UIF::CUIFPanel(kMenuBarX, 0, kMenuBarWidth, kHeight), bar.look, true, bar.help);
    if (bar.buttons.empty()) {
        CTreeBuilder::attach(panel, stopLayerIndicator(bar, m_stopLayerMode));
        return panel;
    }
    UIF::CUIFValueModel* const viewNumber = getControl();
    for (const SMenuButton& slot : bar.buttons) {
        // The third button is the one that carries the stop-layer indicator, so it alone is shaped
        // as a container and gets a child below.
        const bool third = slot.slot == ESlot::kThird;
        auto* button = CTreeBuilder::shape(
            new UIF::CUIFActionButton(kMenuButtonX, slotTop(slot.slot), kMenuButtonWidth, kMenuButtonHeight),
            styleNormalSelectedFlat, third, slot.help);
        // Each step adds one more click action in list order. For the top button of bar A this
        // gives the escape action, then a set-mode action for view 31.
        for (const SDo& step : slot.clicks) {
            switch (step.what) {
            case EDo::kEscape:
                click(button, getActionEbyEscape());
                break;
            case EDo::kEdit:
                click(button, getActionEbyEditDesign());
                break;
            case EDo::kStitchOut:
                click(button, getActionEbyStitchOut());
                break;
            case EDo::kMode:
                click(button, createActionSetMode(step.number));
                break;
            case EDo::kSelect:
                // Model values are floats here; the view numbers are small integers, which a float
                // holds exactly.
                clickSelect(button, viewNumber, static_cast<float>(step.number));
                break;
            }
        }
        if (third) {
            CTreeBuilder::attach(button, stopLayerIndicator(bar, m_stopLayerMode));
        }
        CTreeBuilder::attach(panel, button);
    }
    return panel;
}

}  // namespace UIM43
