// The i-dialog of the design edit view: the tool panel sliding in at the right of the i-dialog card, its deck with the tool grid of fourteen tools on the selected design and the six tool pages (move, rotate, size, stacking order, grouping, lettering) whose dials the knobs turn while they are shown.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyViewSteps.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUIActionEbyChangeStitchSettings.h"
#include "UICEby/CUIActionEbyCheckDesignOutline.h"
#include "UICEby/CUIActionEbyPositionDesign.h"
#include "UICEby/CUIActionEbyTransformDesign.h"
#include "UICEby/CDesignPositioningModels.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/IMIEMapAction.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFGridPanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include "kit/PegThing.h"

#include <initializer_list>

namespace UIM43 {

namespace {

using EbyTree::click;
using EbyTree::clickOnRelease;
using EbyTree::clickSelect;
using Look = CTreeBuilder::Look;

// The holder in buildIDialogPanel stands at x 331, so the panel covers x 331 to 480. A change of
// this width calls for a change of that position; the deck and the page frames take the width from
// here.
constexpr std::int16_t kPanelWidth = 149;
constexpr std::int16_t kHeight = CUIWinEmbroidery::kHeight;
// Gives the deck its range and ends the loop that builds the pages, so it has to equal the number
// of EPage values and of rows in kPages. One too many would make page() read past the end of that
// table.
constexpr std::int32_t kIDialogCards = 7;
// These values serve both as card indexes of the i-dialog deck and as row indexes of kPages. The
// cards are attached in this order, the tool grid first, so a new page needs the same place here
// and in the table, and a case of its own in page().
enum EPage : std::int32_t { kToolGrid, kMove, kRotate, kSize, kStacking, kGrouping, kLettering };

// The panel slides in from 96 pixels to the right, drawn from a snapshot,
// and out again before the edit deck changes card.
constexpr std::int32_t kPanelSlide = 96;
constexpr std::int32_t kPanelSlideMs = 500;
constexpr std::int32_t kSnapshotAlways = UIF::CUIFFader::kSnapshotAlways;
// The panel's two faders get the same pair of offsets, kPanelSlide and 0, so this mode alone
// decides whether the panel travels from 96 to 0 or from 0 to 96.
constexpr std::int32_t kSlideIn = 0;
constexpr std::int32_t kSlideOut = 1;
// The tool grid's content slides in from the left, the grid a little faster;
// a page's content from the right, its breadcrumb from the left.
constexpr std::int32_t kGridContentSlide = -145;
// The grid lies inside the content panel and each of the two has a fader, so two movements act on
// the tools: -145 pixels over 500 ms for the content and -130 pixels over 350 ms for the grid
// within it.
constexpr std::int32_t kGridSlide = -130;
constexpr std::int32_t kGridSlideMs = 350;
constexpr std::int32_t kPageContentSlide = 145;
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kSlideMs = 500;

// The knob function the pages choose while shown, none once left.
constexpr float kKnobCentre = 0.0f;
constexpr float kKnobQuarterTurn = 2.0f;
// Zero cannot stand for "nothing chosen", because it is already the centring function; the value
// has to stay different from 0 and 2.
constexpr float kKnobNone = -1.0f;
constexpr std::int32_t kKnob1 = CTreeBuilder::kEncoder1;
constexpr std::int32_t kKnob2 = CTreeBuilder::kEncoder2;

// Width and height change together while this parameter is above 0.1.
constexpr std::int32_t kCombineScaling = 806;  // "EBY_COMBINE_XY_SCALING"
// This and kCompareValue are both 3 but fill different arguments of the comparison model, the
// second and the fourth. They are independent of each other.
constexpr std::int32_t kGreaterThan = 3;
constexpr std::int32_t kCompareValue = 3;
constexpr float kCoupledAbove = 0.1f;

// The press mode flag that lets the outline check run while held.
constexpr std::uint32_t kPressModeHold = 1;

// The transformation kinds of the tools and dials.
using EKind = UICEby::CDesignTransformationShare::EKind;

// The panel comes back shaped but not attached; it joins the tree when the caller attaches it.
// Where children are to be attached to it, the calls here pass `container` as true.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container, const char* help = nullptr)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container, help);
}

UIF::CUIFActionButton* button(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                              UIF::CUIFPresentationModel* model, Look look, const char* help, bool container = false)
{
    // A null model picks the constructor without a model rather than handing on the null pointer.
    // Callers can therefore pass the result of a design getter straight in, even while there is no
    // combined design.
    auto* made = model != nullptr ? new UIF::CUIFActionButton(x, y, width, height, model)
                                  : new UIF::CUIFActionButton(x, y, width, height);
    return CTreeBuilder::shape(made, look, container, help);
}

// What the i-dialog's builders share during one build: the window, the tree
// builder, the combined design (null before the area is built) and the decks
// the clicks select cards of.
class CIDialogParts {
public:
    // The design and the knob map are fetched once, here, so an object fits a single build: a
    // design that is null now stays null for the keys made through it. The deck pointer is copied
    // too, so the deck has to exist before this runs.
    CIDialogParts(CUIWinEmbroidery& window, CTreeBuilder& builder, UIF::CUIFCardDeck* iDialogDeck,
                  UIF::CUIFValueModel* knobActions)
        : m_window(window),
          m_builder(builder),
          m_design(window.getCombinedDesign()),
          m_knobs(UICI::IUIWinAdapter::mieMapAction()),
          m_iDialogDeck(iDialogDeck),
          m_knobActions(knobActions)
    {
    }

    UIF::CUIFPanel* toolGridCard();
    UIF::CUIFPanel* page(std::int32_t card);

private:
    // The dials fill this by position in brace lists, so a field moved or inserted shifts the
    // meaning of the values in those lists. `kind` is what the button works on and `textKind` what
    // the text shows; they differ on the coupled size card, where kScaleTo is set but kScaleXTo or
    // kScaleYTo is displayed.
    struct SDial {
        std::int16_t x;
        std::int16_t y;
        std::int32_t kind;
        Look look;
        // The text panel: a numeric text of `textKind` with `format`, or,
        // without a format, the transformation model's own text.
        std::int32_t textKind;
        // Only the pointer is kept and passed on to the text model. The dials give string
        // literals, which last as long as the program, so nothing has to own or free the text.
        const char* format;
        Look textLook;
        const char* help;
        const char* textHelp;
        // The knob steps while the dial is shown (-1: not bound).
        std::int32_t knob1Kind;
        std::int32_t knob2Kind;
        // One travel for both knobs of the dial. It has no effect when both kinds are -1, as for
        // the second dial of the coupled size card.
        float travel;
    };

    UIF::CUIFValueModel* transformation(std::int32_t kind, bool live = true);
    void gridTools(UIF::CUIFGridPanel* grid);
    // Row 3, 4 and 12 of the grid: a thin holding panel around the button.
    UIF::CUIFPanel* heldTool(std::int16_t x, std::int16_t y, UIF::CUIFPresentationModel* model, Look look,
                             const char* help, UIF::CUIFActionButton** inner);
    void closeKey(UIF::CUIFPanel* card, const char* help);
    UIF::CUIFValueButton* dial(const SDial& dial);
    void pushKnob(UIF::CUIFWidget* widget, std::int32_t knob, std::int32_t kind, float travel);
    void selectKnobFunction(UIF::CUIFWidget* widget, float shown);
    void moveContent(UIF::CUIFPanel* content);
    void rotateContent(UIF::CUIFPanel* content);
    void sizeContent(UIF::CUIFPanel* content);
    UIF::CUIFPanel* sizeCard(bool together);
    void stackingContent(UIF::CUIFPanel* content);
    void groupingContent(UIF::CUIFPanel* content);
    void letteringContent(UIF::CUIFPanel* content);

    CUIWinEmbroidery& m_window;
    CTreeBuilder& m_builder;
    UICEby::CUICEbyCombinedDesign* m_design;
    UICI::IMIEMapAction* m_knobs;
    UIF::CUIFCardDeck* m_iDialogDeck;
    UIF::CUIFValueModel* m_knobActions;
};

UIF::CUIFValueModel* CIDialogParts::transformation(std::int32_t kind, bool live)
{
    return EbyView::transformation(m_design, kind, live);
}

UIF::CUIFPanel* CIDialogParts::toolGridCard()
{
    auto* card = panel(0, 0, kPanelWidth, kHeight, styleNormalFrameFlat, true);
    // The same look and model as the back key of the pages, at the same place, but a plain panel
    // without a click: on the tool grid there is no card to go back to.
    CTreeBuilder::attach(
        card,
        CTreeBuilder::shape(
            new UIF::CUIFPanel(5, 3, 56, 39, m_design != nullptr ? m_design->getModelSelectedDesignChanged() : nullptr),
            ebyStyle102, false));
    closeKey(card, "w5312");

    auto* content = panel(8, 42, 135, 224, styleNormalFrameFlat, true);
    CTreeBuilder::fader(content, kSlideIn, kGridContentSlide, 0, kSlideMs);
    // The grid is 364 pixels high inside a content panel of 224, so 140 pixels of it lie outside
    // until it is scrolled. The last row of tools starts at 307 and ends at 355, still within the
    // grid.
    auto* grid = CTreeBuilder::shape(new UIF::CUIFGridPanel(0, 0, 132, 364), styleNormalFrame7, true);
    CTreeBuilder::fader(grid, kSlideIn, kGridSlide, 0, kGridSlideMs);
    grid->setColumns(2);
    grid->setMargins(12, 6, 7, 0);
    grid->setGaps(1, 0);
    // Before the first tool: the tools lie in the grid's scrollable panel.
    grid->enableScrolling();
    gridTools(grid);
    CTreeBuilder::attach(content, grid);
    CTreeBuilder::attach(card, content);
    return card;
}

// The holder is returned for attaching, while the button comes back through `inner`, because the
// click has to go on the button. A later call with the same variable overwrites it, so the click
// must be set before the next held tool is made.
UIF::CUIFPanel* CIDialogParts::heldTool(std::int16_t x, std::int16_t y, UIF::CUIFPresentationModel* model, Look look,
                                        const char* help, UIF::CUIFActionButton** inner)
{
    auto* holder = panel(x, y, 56, 48, styleNormalFrameThin, true);
    *inner = button(0, 0, 56, 48, model, look, help);
    CTreeBuilder::attach(holder, *inner);
    return holder;
}

// The tools stand on a raster with columns at x 10 and 69 and rows 50 pixels apart, starting at y
// 7. Tool 9, for instance, is the first of the fifth row: 7 + 4 * 50 = 207. New tools should keep
// to this raster and to the grid height set in toolGridCard.
void CIDialogParts::gridTools(UIF::CUIFGridPanel* grid)
{
    UICEby::CUICEbyCombinedDesign* const design = m_design;
    using Kind = EKind;

    // 1, 2: move and rotate open their pages.
    auto* move = button(
        10, 7, 56, 48,
        new UIF::CUIFMultipleSelectedPresentationModel(transformation(Kind::kMoveXTo), transformation(Kind::kMoveYTo)),
        ebyStyle392, "w0147");
    // Moving works on x and y separately, so this key gets both transformation models joined in
    // one, as the size key does for its two scales. Rotation has a single value, and its key takes
    // that model directly.
    m_builder.selectCard(move, CTreeBuilder::EWhen::kClick, m_iDialogDeck, kMove);
    CTreeBuilder::attach(grid, move);
    auto* rotate = button(69, 7, 56, 48, transformation(Kind::kRotateTo), ebyStyle393, "w0148");
    m_builder.selectCard(rotate, CTreeBuilder::EWhen::kClick, m_iDialogDeck, kRotate);
    CTreeBuilder::attach(grid, rotate);

    // 3: size opens its page; 4: the exact positioning of the design.
    UIF::CUIFActionButton* inner = nullptr;
    UIF::CUIFPanel* const size = heldTool(10, 57,
                                          new UIF::CUIFMultipleSelectedPresentationModel(
                                              transformation(Kind::kScaleXTo), transformation(Kind::kScaleYTo)),
                                          ebyStyle423, "w5516", &inner);
    m_builder.selectCard(inner, CTreeBuilder::EWhen::kClick, m_iDialogDeck, kSize);
    CTreeBuilder::attach(grid, size);
    UIF::CUIFPanel* const position =
        heldTool(69, 57, design != nullptr ? design->getModelDesignPositioningTransformation() : nullptr, ebyStyle424,
                 "w5518", &inner);
    // `inner` now means the positioning key, no longer the size key. This tool starts an action of
    // the window and has no page in the deck.
    click(inner, m_window.getActionEbyPositionDesign());
    CTreeBuilder::attach(grid, position);

    // 5, 6: mirroring toggles between 0 and 1 on each press.
    CTreeBuilder::attach(grid,
                         CTreeBuilder::shape(new UIF::CUIFValueButton(10, 107, 56, 48, transformation(Kind::kMirrorX)),
                                             ebyStyle394, false, "w0149"));
    // The two mirror keys get no click action: a value button changes its model itself. Unlike the
    // dials they are given no mode here, because a reset mode would only ever bring back the
    // neutral value.
    CTreeBuilder::attach(grid,
                         CTreeBuilder::shape(new UIF::CUIFValueButton(69, 107, 56, 48, transformation(Kind::kMirrorY)),
                                             ebyStyle395, false, "w0194"));

    // 7 to 10: clone, fill the hoop, delete and the outline check.
    UIF::CUIFPresentationModel* const canClone = design != nullptr ? design->getModelCanCloneSelectedDesign() : nullptr;
    auto* cloneKey = button(10, 157, 56, 48, canClone, ebyStyle396, "w0359");
    // Model and action come from the same design, so with no design both are null together and the
    // key stays in its place in the grid.
    click(cloneKey, design != nullptr ? design->getActionCloneSelectedDesign() : nullptr);
    CTreeBuilder::attach(grid, cloneKey);
    // Fill, delete and the outline check share one condition, that the selected design can be
    // deleted. A change of this getter therefore affects three keys, not just the delete key.
    const auto canDelete = [design]() -> UIF::CUIFPresentationModel* {
        return design != nullptr ? design->getModelCanDeleteSelectedDesign() : nullptr;
    };
    auto* fill = button(69, 157, 56, 48, canDelete(), ebyStyle397, "w4583");
    click(fill, m_window.getActionEbyEndlessFillHoop());
    CTreeBuilder::attach(grid, fill);
    auto* remove = button(10, 207, 56, 48, canDelete(), ebyStyle398, "w0162");
    click(remove, design != nullptr ? design->getActionDeleteSelectedDesign() : nullptr);
    CTreeBuilder::attach(grid, remove);
    auto* outline = button(69, 207, 56, 48, canDelete(), ebyStyle399, "w0138");
    outline->setPressModeFlags(kPressModeHold, true);
    click(outline, m_window.getActionEbyCheckDesignOutline());
    CTreeBuilder::attach(grid, outline);

    // 11: lettering, shown only for a lettering design.
    auto* lettering = panel(10, 257, 56, 48, ebyStyle414, true, "w0174");
    // Two panels are nested here so that only the inner one depends on the lettering model. The
    // outer one keeps its look and the help text in the grid for other designs as well, which is
    // why the key inside is made without help.
    auto* letteringOnly = CTreeBuilder::shape(
        new UIF::CUIFPanel(0, 0, 56, 48, design != nullptr ? design->getModelIsLetteringDesign() : nullptr),
        styleNormalTextFont5, true);
    auto* letteringKey = button(0, 0, 56, 48,
                                new UIF::CUIFMultipleSelectedPresentationModel(transformation(Kind::kLetteringCountTo),
                                                                               transformation(Kind::kLetteringTo)),
                                ebyStyle426, nullptr);
    m_builder.selectCard(letteringKey, CTreeBuilder::EWhen::kClick, m_iDialogDeck, kLettering);
    CTreeBuilder::attach(letteringOnly, letteringKey);
    CTreeBuilder::attach(lettering, letteringOnly);
    CTreeBuilder::attach(grid, lettering);

    // 12, 13: grouping and stacking order open their pages.
    UIF::CUIFPanel* const grouping = heldTool(69, 257, nullptr, ebyStyle425, "w5610", &inner);
    m_builder.selectCard(inner, CTreeBuilder::EWhen::kClick, m_iDialogDeck, kGrouping);
    CTreeBuilder::attach(grid, grouping);
    auto* stacking = button(10, 307, 56, 48, nullptr, ebyStyle400, "w5611");
    // The keys run grouping, then stacking, while the cards run stacking (4), then grouping (5).
    // The link goes by the EPage name, so the order of the keys may differ from that of the cards.
    m_builder.selectCard(stacking, CTreeBuilder::EWhen::kClick, m_iDialogDeck, kStacking);
    CTreeBuilder::attach(grid, stacking);

    // 14: the stitch settings, selected while the kept values are off neutral.
    auto* stitches = button(69, 307, 56, 48,
                            new UIF::CUIFMultipleSelectedPresentationModel(transformation(Kind::kStitchSplit, false),
                                                                           transformation(Kind::kStitchDensity, false)),
                            ebyStyle401, "w0154");
    click(stitches, m_window.getActionEbyChangeStitchSettings());
    CTreeBuilder::attach(grid, stitches);
}

void CIDialogParts::closeKey(UIF::CUIFPanel* card, const char* help)
{
    auto* close = button(105, 3, 39, 39, nullptr, ebyStyle429, help);
    // The key acts when it is let go, not when it is pressed. The back key of the pages has no
    // such call.
    clickOnRelease(close);
    // This switches the edit deck, not the i-dialog deck, so the whole panel is left from
    // whichever card is shown. The exit fader registered in buildIDialogPanel on that same deck
    // then slides the panel out.
    m_builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_window.editDeck(), 0);
    CTreeBuilder::attach(card, close);
}

// The value model is shared by the pages, so each user has to clear it again on hide. The keys of
// a page lead back to the tool grid or out of the dialog, never straight to another page, and the
// grid sets no function, so two pages do not compete for the value.
void CIDialogParts::selectKnobFunction(UIF::CUIFWidget* widget, float shown)
{
    widget->addShowAction(new UIF::CUIFActionSelectValue(m_knobActions, shown));
    widget->addHideAction(new UIF::CUIFActionSelectValue(m_knobActions, kKnobNone));
}

// `card` has to lie between kMove and kLettering. It indexes the table without a check, row 0 has
// no looks, and the switch builds the lettering content for a number it does not list.
UIF::CUIFPanel* CIDialogParts::page(std::int32_t card)
{
    struct SPage {
        Look crumb;
        Look content;
        // False means that the frame gets neither the show nor the hide action, so the page leaves
        // the shared value as it finds it. The size page does this; its knobs work through the
        // dials alone.
        bool knobFunction;
        float knobValue;
    };
    // Rows follow EPage. The first is a filler for the tool grid, which has its own builder;
    // without it every page would take the settings of the next one.
    static constexpr SPage kPages[] = {
        {nullptr, nullptr, false, kKnobNone},
        {ebyStyle350, styleNormalFrameFlat, true, kKnobCentre},
        {ebyStyle351, styleNormalFrameFlat, true, kKnobQuarterTurn},
        {ebyStyle352, styleNormalFrameFlat, false, kKnobNone},
        {ebyStyle353, styleNormalFrameThin, true, kKnobCentre},
        {ebyStyle354, styleNormalFrameFlat, true, kKnobCentre},
        {ebyStyle355, styleNormalFrameFlat, true, kKnobCentre},
    };
    const SPage& settings = kPages[card];
    // The size page alone has a help text on its frame, the same one as the size key in the grid.
    auto* frame = panel(0, 0, kPanelWidth, kHeight, styleNormalFrameFlat, true, card == kSize ? "w5516" : nullptr);
    if (settings.knobFunction) {
        selectKnobFunction(frame, settings.knobValue);
    }
    if (card == kRotate) {
        // The one card panel of the window that goes without the bit.
        frame->removeStatus(PegThing::kStatusOrdered);
    }

    UICEby::CUICEbyCombinedDesign* const design = m_design;
    // The model is the one of the tool grid's header, so the picture of the selected design is fed
    // alike on both cards. With no design the key is built without a model and still leads back.
    auto* back = button(5, 3, 56, 39, design != nullptr ? design->getModelSelectedDesignChanged() : nullptr,
                        ebyStyle102, nullptr);
    m_builder.selectCard(back, CTreeBuilder::EWhen::kClick, m_iDialogDeck, kToolGrid);
    CTreeBuilder::attach(frame, back);
    auto* crumb = panel(49, 3, 56, 39, settings.crumb, false);
    CTreeBuilder::fader(crumb, kSlideIn, kCrumbSlide, 0, kSlideMs);
    CTreeBuilder::attach(frame, crumb);
    closeKey(frame, nullptr);

    auto* content = panel(8, 42, 135, 224, settings.content, true);
    switch (card) {
    case kMove:
        moveContent(content);
        break;
    case kRotate:
        rotateContent(content);
        break;
    case kSize:
        sizeContent(content);
        break;
    case kStacking:
        stackingContent(content);
        break;
    case kGrouping:
        groupingContent(content);
        break;
    default:
        letteringContent(content);
        break;
    }
    // The size page's two cards slide in themselves.
    if (card != kSize) {
        CTreeBuilder::fader(content, kSlideIn, kPageContentSlide, 0, kSlideMs);
    }
    CTreeBuilder::attach(frame, content);
    return frame;
}

void CIDialogParts::moveContent(UIF::CUIFPanel* content)
{
    constexpr float kTravel = 100.0f;
    CTreeBuilder::attach(content, dial({10, 7, EKind::kMoveXTo, ebyStyle372, EKind::kMoveXTo, "X: %.0f", ebyStyle109,
                                        "w0429", "w0429", EKind::kMoveXBy, -1, kTravel}));
    // Each axis has a knob of its own: the first knob steps x, the second y, and both are bound
    // together while the page is shown. The dials themselves work on the "To" kinds, the knobs on
    // the "By" kinds.
    CTreeBuilder::attach(content, dial({10, 57, EKind::kMoveYTo, ebyStyle373, EKind::kMoveYTo, "Y: %.0f",
                                        styleTextFont5TwoStates, "w0429", "w0429", -1, EKind::kMoveYBy, kTravel}));
    // The knob function is 0 while the page is shown: choosing it again
    // centres the selected design.
    auto* centre = button(40, 113, 56, 48, nullptr, ebyStyle374, "w4974");
    clickSelect(centre, m_knobActions, kKnobCentre);
    CTreeBuilder::attach(content, centre);
}

void CIDialogParts::rotateContent(UIF::CUIFPanel* content)
{
    constexpr float kTravel = 60.0f;
    // Both knobs get the same step, so either one turns the design. The byte B0 is the degree sign
    // in Latin-1, so 90 reads as 90 followed by that sign; it has to end the literal, since a hex
    // digit right after it would be taken into the escape.
    CTreeBuilder::attach(
        content, dial({10, 7, EKind::kRotateTo, ebyStyle375, EKind::kRotateTo, "%.0f\xB0", styleTextFont5TwoStates,
                       "w0429", "w4744", EKind::kRotateBy, EKind::kRotateBy, kTravel}));
    // The knob function is 2 while the page is shown: each press turns the
    // selected design on by a quarter turn.
    auto* quarter = button(40, 82, 56, 48, nullptr, ebyStyle376, "w4977");
    clickSelect(quarter, m_knobActions, kKnobQuarterTurn);
    CTreeBuilder::attach(content, quarter);
}

void CIDialogParts::sizeContent(UIF::CUIFPanel* content)
{
    // The deck reads the same parameter that the couple keys on its cards write. A press on such a
    // key is therefore enough to change the card; no card selection is wired for it.
    UICI::CUIParamAdapter* const coupling = m_window.parameterAdapter(kCombineScaling);
    auto* deck = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, 135, 224,
                              new UIF::CUIFValueModelComparison(coupling, kGreaterThan, kCoupledAbove, kCompareValue)),
        applyCentredTextStyle, true, "w5491");
    CTreeBuilder::rangeDeck(deck, 2);
    // The result of the comparison is the card index, so the separate card has to be attached
    // first (0) and the coupled one second (1). Swapped, the deck would show the coupled dials
    // while width and height are independent.
    CTreeBuilder::attach(deck, sizeCard(false));
    CTreeBuilder::attach(deck, sizeCard(true));
    CTreeBuilder::attach(content, deck);
}

UIF::CUIFPanel* CIDialogParts::sizeCard(bool together)
{
    constexpr float kTravel = 20.0f;
    constexpr std::int32_t kUnbound = -1;
    auto* card = panel(0, 0, 135, 224, styleNormalFrameFlat, true);
    CTreeBuilder::fader(card, kSlideIn, kPageContentSlide, 0, kSlideMs);
    if (together) {
        // Both dials change the common size and show the width and height.
        CTreeBuilder::attach(
            card, dial({10, 7, EKind::kScaleTo, ebyStyle372, EKind::kScaleXTo, "%.0f %%", styleTextFont5TwoStates,
                        "w0429", "w0429", EKind::kScaleBy, EKind::kScaleBy, kTravel}));
        // The first dial has already put the common scale on both knobs, and the two dials are
        // shown together. Binding them here as well would push a second step onto each knob.
        CTreeBuilder::attach(card, dial({10, 102, EKind::kScaleTo, ebyStyle373, EKind::kScaleYTo, "%.0f %%",
                                         styleTextFont5TwoStates, "w0429", "w0429", kUnbound, kUnbound, kTravel}));
    } else {
        CTreeBuilder::attach(
            card, dial({10, 7, EKind::kScaleXTo, ebyStyle372, EKind::kScaleXTo, "%.0f %%", styleTextFont5TwoStates,
                        "w0429", "w0429", EKind::kScaleXBy, kUnbound, kTravel}));
        CTreeBuilder::attach(
            card, dial({10, 102, EKind::kScaleYTo, ebyStyle415, EKind::kScaleYTo, "%.0f %%", styleTextFont5TwoStates,
                        "w0429", "w0429", kUnbound, EKind::kScaleYBy, kTravel}));
    }
    // Couples (1) or uncouples (0) width and height.
    auto* couple =
        CTreeBuilder::shape(new UIF::CUIFValueButton(33, 59, 70, 40, m_window.parameterAdapter(kCombineScaling)),
                            together ? ebyStyle417 : ebyStyle416, false, "w5517");
    // A press writes the fixed value instead of toggling. The separate card's key can only write 1
    // and the coupled card's only 0, so each leads to the other card and a repeated press does no
    // harm.
    couple->setMode(UIF::CUIFValueButton::kModeFixed);
    couple->setFixedValue(together ? 0.0f : 1.0f);
    CTreeBuilder::attach(card, couple);
    return card;
}

void CIDialogParts::stackingContent(UIF::CUIFPanel* content)
{
    UICEby::CUICEbyCombinedDesign* const design = m_design;
    auto* up = button(40, 20, 56, 48, nullptr, ebyStyle377, "w5612");
    // The two stacking actions are made by create calls, whereas grouping uses getters. The
    // stacking keys also have no model, so nothing here ties their state to the position of the
    // design.
    click(up, design != nullptr ? design->createActionMoveUpSelectedDesign() : nullptr);
    CTreeBuilder::attach(content, up);
    auto* down = button(40, 155, 56, 48, nullptr, ebyStyle378, "w5613");
    click(down, design != nullptr ? design->createActionMoveDownSelectedDesign() : nullptr);
    CTreeBuilder::attach(content, down);
}

void CIDialogParts::groupingContent(UIF::CUIFPanel* content)
{
    UICEby::CUICEbyCombinedDesign* const design = m_design;
    // Both keys carry a model of their own, so grouping and ungrouping can be available
    // independently of each other. Action and model come from the same design and are null
    // together.
    auto* group = button(40, 20, 56, 48, design != nullptr ? design->getModelGroup() : nullptr, ebyStyle379, "w5614");
    click(group, design != nullptr ? design->getActionGroupSelectedDesign() : nullptr);
    CTreeBuilder::attach(content, group);
    auto* ungroup =
        button(40, 155, 56, 48, design != nullptr ? design->getModelUngroup() : nullptr, ebyStyle380, "w5615");
    click(ungroup, design != nullptr ? design->getActionUngroupSelectedDesign() : nullptr);
    CTreeBuilder::attach(content, ungroup);
}

void CIDialogParts::letteringContent(UIF::CUIFPanel* content)
{
    constexpr float kTravel = 100.0f;
    constexpr std::int32_t kUnbound = -1;
    // Neither dial has a format, so the text panels show the transformation models' own texts. The
    // first knob steps the count and the second the lettering, each through the dial it belongs
    // to.
    CTreeBuilder::attach(
        content, dial({10, 7, EKind::kLetteringCountTo, ebyStyle372, EKind::kLetteringCountTo, nullptr,
                       styleTextFont5TwoStates, "w4744", "w4744", EKind::kLetteringCountBy, kUnbound, kTravel}));
    CTreeBuilder::attach(
        content, dial({10, 57, EKind::kLetteringTo, ebyStyle373, EKind::kLetteringTo, nullptr, styleTextFont5TwoStates,
                       "w4744", "w4744", kUnbound, EKind::kLetteringBy, kTravel}));
}

// Builds the button on `kind`, binds the knobs to its showing and lays the text on top. The button
// is shaped as a container because the text panel becomes its child.
UIF::CUIFValueButton* CIDialogParts::dial(const SDial& dial)
{
    auto* made = CTreeBuilder::shape(new UIF::CUIFValueButton(dial.x, dial.y, 116, 48, transformation(dial.kind)),
                                     dial.look, true, dial.help);
    // A press sets the neutral value; disabled while the value is neutral.
    made->setMode(UIF::CUIFValueButton::kModeReset);
    pushKnob(made, kKnob1, dial.knob1Kind, dial.travel);
    pushKnob(made, kKnob2, dial.knob2Kind, dial.travel);
    if (m_knobs != nullptr) {
        for (const auto& [knob, kind] : {std::pair{kKnob1, dial.knob1Kind}, std::pair{kKnob2, dial.knob2Kind}}) {
            if (kind >= 0) {
                made->addHideAction(m_knobs->createActionPopAction(knob));
            }
        }
    }
    UIF::CUIFValueModel* const source = transformation(dial.textKind);
    // The two branches have different pointer types, so one is cast to the base class to give the
    // conditional a common type. Without a format the value model itself serves as the text model.
    UIF::CUIFPresentationModel* const text =
        dial.format != nullptr
            ? static_cast<UIF::CUIFPresentationModel*>(new UIF::CUIFNumericTextPresentationModel(source, dial.format))
            : source;
    CTreeBuilder::attach(
        made, CTreeBuilder::shape(new UIF::CUIFPanel(48, 7, 54, 34, text), dial.textLook, false, dial.textHelp));
    return made;
}

// Binds nothing when there is no knob map, when the kind is negative or when the window makes no
// action for the kind. The step goes on the knob at each showing of the widget, not at build time.
void CIDialogParts::pushKnob(UIF::CUIFWidget* widget, std::int32_t knob, std::int32_t kind, float travel)
{
    if (m_knobs == nullptr || kind < 0) {
        return;
    }
    if (UICEby::CUIActionEbyTransformDesign* const step = m_window.createActionTransformDesign(kind)) {
        widget->addShowAction(m_knobs->createActionPushAction(knob, step, travel));
    }
}

}  // namespace

// The order matters: the edit deck has to exist before the exit fader is registered on it, and
// m_iDialogDeck has to be set before `parts` copies the pointer for the clicks. `parts` itself
// lives only until the return; the widgets it made remain in the tree.
UIF::CUIFPanel* CUIWinEmbroidery::buildIDialogPanel(CTreeBuilder& builder)
{
    auto* holder = CTreeBuilder::shape(new UIF::CUIFPanel(331, 0, kPanelWidth, kHeight), ebyStyle191, true);
    // Slides in when the i-dialog card shows; from then on the edit deck
    // slides it out before it shows another card.
    holder->addShowAction(new UIF::CUIFFader(holder, kSlideIn, kPanelSlide, 0, CTreeBuilder::kFaderCurve, kPanelSlideMs,
                                             nullptr, kSnapshotAlways));
    CTreeBuilder::registerExitFader(holder, CTreeBuilder::EWhen::kShow, m_editDeck,
                                    new UIF::CUIFFader(holder, kSlideOut, kPanelSlide, 0, CTreeBuilder::kFaderCurve,
                                                       kPanelSlideMs, nullptr, kSnapshotAlways));

    m_iDialogDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kPanelWidth, kHeight), styleNormalFrameThin, true);
    // Always opens on the tool grid.
    m_iDialogDeck->addShowAction(new UIF::CUIFActionSelectValue(m_iDialogDeck->selector(), 0.0f));
    CTreeBuilder::rangeDeck(m_iDialogDeck, kIDialogCards);
    CIDialogParts parts(*this, builder, m_iDialogDeck, m_knobActions);
    CTreeBuilder::attach(m_iDialogDeck, parts.toolGridCard());
    // Starts at 1 because the tool grid was attached just before as card 0. Attaching in any other
    // order would make the tools open the wrong pages.
    for (std::int32_t card = kMove; card < kIDialogCards; ++card) {
        CTreeBuilder::attach(m_iDialogDeck, parts.page(card));
    }
    CTreeBuilder::attach(holder, m_iDialogDeck);
    return holder;
}

}  // namespace UIM43
