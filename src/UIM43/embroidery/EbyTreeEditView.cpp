// The embroidery window's design edit view (view 6): the edit deck with the edit card and the i-dialog card, each over a canvas deck whose normal and zoomed canvases follow one shared zoom state, the menu column, the design stack with its scroll buttons, and the knob and machine-key meanings the view gives while it is shown; and the blank full-screen card of view 13.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUIActionEbyAddDesign.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUIActionEbyTransformDesign.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyDrawerModels.h"
#include "UICEby/CUICEbyModelDesignStackAdd.h"
#include "UICEby/CUICEbyModelIncrementKnobActions.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/IMIEMapAction.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using EbyTree::click;
using EbyTree::clickSelect;
using Look = CTreeBuilder::Look;

// The knob numbers name the slot in both the push on show and the pop on hide in buildEditView, so
// the two sides have to use the same constant.
constexpr std::int32_t kKnob1 = CTreeBuilder::kEncoder1;
constexpr std::int32_t kKnob2 = CTreeBuilder::kEncoder2;
// Knob 1 moves the selected design in X, knob 2 in Y.
constexpr std::int32_t kTransformX = 1;
constexpr std::int32_t kTransformY = 3;
// Both knobs are pushed with this same travel, so X and Y moves are set up alike.
constexpr float kKnobTravel = 100.0f;
// The machine key that resets the selected design's transformations.
constexpr std::int32_t kResetFunction = 17;
constexpr std::int32_t kScaleUnit = 833;
// kGreaterThan and kCompareValue share the value 3 but go to separate arguments of the comparison
// model in buildDesignSize; changing one does not call for changing the other.
constexpr std::int32_t kGreaterThan = 3;
constexpr std::int32_t kCompareValue = 3;
constexpr std::int32_t kAutoRepeat = 1;
// The drawer's options of the canvases and of the overview.
constexpr std::uint16_t kCanvasOptions = 0x1600;
constexpr std::uint16_t kOverviewOptions = 0x1A20;
// The drawer's named views of the canvases and of the overview.
constexpr const char* kEditView = "EditView";
constexpr const char* kOverviewView = "zoomedIDialog_overview";
// The list pages on when the selected entry is the last one shown.
constexpr std::uint32_t kLookAhead = 2;
// The side panels slide 80 pixels in half a second.
constexpr std::int32_t kSideSlide = 80;
constexpr std::int32_t kSideSlideMs = 500;
constexpr std::int32_t kSideInCurve = 11;
// Shared by the side-panel faders of the normal and the zoomed card. Which way a panel travels
// comes from the sign of the kSideSlide offset passed with it, not from this constant.
constexpr std::int32_t kSlideOut = 1;

// `container` goes straight to CTreeBuilder::shape. The widgets in this code that are given
// children are all shaped with it set, so pass true when something will be attached to the new
// panel.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container = false)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container);
}

UIF::CUIFPanel* modelPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                           UIF::CUIFPresentationModel* model, Look look)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height, model), look, false);
}

// A drawing of the designs: the drawer's model with its view options
// (without a drawer, a plain button).
UIF::CUIFActionButton* drawing(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                               UIF::CUIFPresentationModel* drawer, std::uint16_t options, Look look)
{
    constexpr std::uint16_t kNoId = 0;
    // The widget is made either way, with the same position and options, so callers can name it,
    // add actions and attach it without testing the drawer first.
    auto* made = drawer != nullptr ? new UIF::CUIFActionButton(x, y, width, height, drawer, kNoId, options)
                                   : new UIF::CUIFActionButton(x, y, width, height, kNoId, options);
    return CTreeBuilder::shape(made, look, false);
}

// The touch input of a canvas of the named view: shown it takes the view,
// hidden it lets it go; a press selects the stitch under it, a drag moves
// the design (`pan`: pans the zoomed view or moves the design), two fingers
// zoom, rotate and pan. The show and hide actions come first.
void bindCanvas(UIF::CUIFWidget* canvas, UICEby::CUICEbyDrawer* drawer, const char* view, bool pan)
{
    // Without a drawer there is nothing to create the actions, and the canvas stays in the tree as
    // a plain button without touch input.
    if (drawer == nullptr) {
        return;
    }
    canvas->addShowAction(drawer->createActionInitView(view));
    canvas->addHideAction(drawer->createActionExitView(view));
    canvas->addPressPositionAction(drawer->createActionSelectStitch());
    // The cast gives both branches of the conditional one pointer type. buildZoomedCanvas binds
    // the same kinds of touch input inline, because it adds the zoom level transfer between its
    // hide and press actions; a change to the gestures has to be made there as well.
    canvas->addPointerMoveAction(pan ? drawer->createActionMoveOrPan(view)
                                     : static_cast<UIF::IUIFActionPosCB*>(drawer->createActionMoveDesign()));
    canvas->addGestureAction(drawer->createActionGesture(view));
}

// While `widget` is shown, `fader` is the exit fader of `model`.
void registerExitFader(UIF::CUIFWidget* widget, UIF::CUIFValueModel* model, UIF::CUIFFader* fader)
{
    // Callers hand over the zoom model as a general value model, and the cast recovers the fader
    // model behind it. A null model or one of another type registers nothing. Registration is a
    // show action because the side panels of both cards in both canvas decks share m_zoomFader,
    // and the panel on screen has to be the one that slides.
    if (auto* faderModel = dynamic_cast<UIF::CUIFFader::CModel*>(model)) {
        widget->addShowAction(new UIF::CUIFFader::CModel::CActionRegisterExitValueFader(faderModel, fader));
    }
}

// Either action may be null and is then skipped, so the result of a factory that can fail may be
// passed directly.
void addShowAndHide(UIF::CUIFWidget* widget, UIF::IUIFActionCB* show, UIF::IUIFActionCB* hide)
{
    if (show != nullptr) {
        widget->addShowAction(show);
    }
    if (hide != nullptr) {
        widget->addHideAction(hide);
    }
}

}  // namespace

// Null when there is no combined design; the time panels are then built with a null model.
UIF::CUIFPresentationModel* CUIWinEmbroidery::stitchingTimeModel()
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    return design != nullptr ? design->getModelStitchingTime() : nullptr;
}

// Has to run before buildEditView, whose builders pass these members to the widgets as they
// construct them. A model assigned later would not reach widgets already made.
void CUIWinEmbroidery::makeEditModels()
{
    // One value carries the zoom for both canvas decks: 0 stands for the normal canvas, 1 and
    // above for the zoomed canvas at that level. m_zoomFader wraps it so that a change of card can
    // run the side panel's slide, while m_zoomLevel is the drawer's own level, copied to and from
    // this value by the zoomed canvases.
    m_zoomState = new UIF::CUIFDefaultValueModel;
    m_zoomState->setValue(0.0f);
    m_zoomFader = new UIF::CUIFFader::CModel(m_zoomState);
    // The drawer's "EditView" zoom level and panning switch.
    UICEby::CUICEbyDrawer* const drawer = getDrawer();
    m_zoomLevel = drawer != nullptr ? drawer->getModelZoomIn(kEditView) : nullptr;
    m_panning = drawer != nullptr ? drawer->getModelIsPanning(kEditView) : nullptr;
    // Both design lists are built on this model. The scroll buttons and the lists' add-on-show
    // step call createModelDesignStackAdd again for theirs.
    m_designStack = createModelDesignStackAdd();
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    m_stopLayerMode = design != nullptr ? design->getModelStopLayerMode() : nullptr;
    // The application's knob functions.
    m_knobActions = getModelIncrementKnobActions();
}

UIF::CUIFPanel* CUIWinEmbroidery::buildEditView(CTreeBuilder& builder)
{
    auto* view = panel(0, 0, kWidth, kHeight, styleNormalFrameFlat, true);
    // The deck gets a fader model of its own, so switching between the edit and i-dialog cards is
    // independent of m_zoomFader, which picks the canvas within either card.
    m_editDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, new UIF::CUIFFader::CModel),
                                     styleNormalFrameFlat, true);
    // The attach order below fixes the card numbers: the edit card is 0 and the i-dialog card 1.
    // The open button selects 1 and the close button 0, so reordering the cards means changing
    // both.
    CTreeBuilder::rangeDeck(m_editDeck, 2);

    auto* edit = panel(0, 0, kWidth, kHeight, styleNormalFrameFlat, true);
    // The canvas deck goes in first. The scroll buttons, the open button and the design stack
    // attached later lie within its 430 pixel width.
    CTreeBuilder::attach(edit, buildCanvasDeck(builder, false));
    CTreeBuilder::attach(edit, buildEditMenuColumn());
    CTreeBuilder::attach(edit, buildStackScrollButtons(358, 50));
    // Both i-dialog buttons show whether the selected design is transformed.
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    UIF::CUIFPresentationModel* const changed = design != nullptr ? design->getModelSelectedDesignChanged() : nullptr;
    auto* open = CTreeBuilder::shape(new UIF::CUIFActionButton(284, 14, 47, 47, changed), ebyStyle190, false, "w4860");
    builder.selectCard(open, CTreeBuilder::EWhen::kClick, m_editDeck, 1);
    CTreeBuilder::attach(edit, open);
    CTreeBuilder::attach(edit, buildDesignStack(346, 52));
    CTreeBuilder::attach(m_editDeck, edit);

    auto* iDialog = panel(0, 0, kWidth, kHeight, ebyStyle123, true);
    // A second canvas deck with its own widgets, but on the same m_zoomFader, so opening or
    // closing the i-dialog keeps the canvas normal or zoomed as it was.
    CTreeBuilder::attach(iDialog, buildCanvasDeck(builder, true));
    CTreeBuilder::attach(iDialog, buildIDialogPanel(builder));
    CTreeBuilder::attach(iDialog, buildStackScrollButtons(268, 49));
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(206, 14, 47, 47, changed), ebyStyle192, false, "w4860");
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_editDeck, 0);
    CTreeBuilder::attach(iDialog, close);
    CTreeBuilder::attach(iDialog, buildDesignStack(256, 51));
    CTreeBuilder::attach(m_editDeck, iDialog);
    CTreeBuilder::attach(view, m_editDeck);

    // While shown: no stop-layer mode, the knobs move the selected design,
    // the canvas unzoomed, the reset key resets the selected design.
    UICI::IMIEMapAction* const knobs = mieMapAction();
    UICUtil::CUIVFMActionDelegator* const keys = getActionDelegator();
    UICI::IUIAction* const reset = design != nullptr ? design->createActionResetTransformations() : nullptr;
    view->addShowAction(new UIF::CUIFActionSelectValue(m_stopLayerMode, 0.0f));
    if (knobs != nullptr) {
        UICI::IUIAction* const moveX = createActionTransformDesign(kTransformX);
        UICI::IUIAction* const moveY = createActionTransformDesign(kTransformY);
        addShowAndHide(view, moveX != nullptr ? knobs->createActionPushAction(kKnob1, moveX, kKnobTravel) : nullptr,
                       nullptr);
        addShowAndHide(view, moveY != nullptr ? knobs->createActionPushAction(kKnob2, moveY, kKnobTravel) : nullptr,
                       nullptr);
    }
    // The order matters: m_zoomLevel is cleared before the fader. Setting the fader to 0 makes the
    // decks leave the zoomed canvas, whose hide action copies m_zoomLevel into m_zoomState; a
    // level still at 3 would be written back and undo the reset. The cast on m_zoomState is needed
    // because the elements of a braced list must share one type.
    for (UIF::CUIFValueModel* const model :
         {m_zoomLevel, m_zoomFader, static_cast<UIF::CUIFValueModel*>(m_zoomState)}) {
        view->addShowAction(new UIF::CUIFActionSelectValue(model, 0.0f));
    }
    // Pushed and popped under the same condition, so the key's pop on hide always has a matching
    // push. Keep the two tests identical.
    if (keys != nullptr && reset != nullptr) {
        view->addShowAction(keys->createActionPushAction(kResetFunction, reset));
    }
    if (knobs != nullptr) {
        view->addHideAction(knobs->createActionPopAction(kKnob1));
        view->addHideAction(knobs->createActionPopAction(kKnob2));
    }
    // Cleared in the same order as on show, so no zoom level is left behind in the drawer's model
    // or in the shared state when the view goes away.
    for (UIF::CUIFValueModel* const model :
         {m_zoomLevel, m_zoomFader, static_cast<UIF::CUIFValueModel*>(m_zoomState)}) {
        view->addHideAction(new UIF::CUIFActionSelectValue(model, 0.0f));
    }
    if (keys != nullptr && reset != nullptr) {
        view->addHideAction(keys->createActionPopAction(kResetFunction));
    }
    return view;
}

UIF::CUIFCardDeck* CUIWinEmbroidery::buildCanvasDeck(CTreeBuilder& builder, bool iDialog)
{
    // The edit card's deck stops at x 430, where the 50 pixel menu column begins. The i-dialog
    // card has no such column and takes the full width.
    const std::int16_t width = iDialog ? kWidth : 430;
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, width, kHeight, m_zoomFader),
                                     iDialog ? styleNormalFrameFlat : styleNormalFrameThin, true);
    // The deck's value is a zoom level, not just a card number, so it can exceed the two cards.
    // Value 0 shows the normal canvas, 1 the zoomed one, and 2 to 5 match no card and fall to the
    // last, which is again the zoomed canvas. It must therefore stay the last one attached.
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attach(deck, buildNormalCanvas(builder, iDialog, width));
    CTreeBuilder::attach(deck, buildZoomedCanvas(builder, iDialog, width));
    return deck;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildNormalCanvas(CTreeBuilder& builder, bool iDialog, std::int16_t width)
{
    auto* card = panel(0, 0, width, kHeight, ebyStyle248, true);
    // Leaving the normal canvas slides its side panel out to the left.
    UIF::CUIFPanel* const side = buildSidePanelFrame(builder, 0);
    // The panel starts at offset 0 and travels 80 pixels left in 500 ms. The fader on the zoomed
    // card makes the opposite trip, so a change to the distance or time belongs in the shared
    // constants.
    registerExitFader(side, m_zoomFader,
                      new UIF::CUIFFader(side, kSlideOut, -kSideSlide, 0, CTreeBuilder::kFaderCurve, kSideSlideMs,
                                         nullptr, CTreeBuilder::kFaderSnapshotMode));
    CTreeBuilder::attach(card, side);

    // The width keeps the canvas clear of the design stack beside it: on the i-dialog card it ends
    // at 66 + 186 = 252 with the stack at 256, on the edit card at 66 + 260 = 326 with the stack
    // at 346.
    UIF::CUIFActionButton* const canvas =
        drawing(66, 12, iDialog ? 186 : 260, 248, getDrawer(), kCanvasOptions, ebyStyle109);
    if (iDialog) {
        canvas->setName("self");
    }
    // Passing false makes a drag move the design; panning is left to the zoomed canvas.
    bindCanvas(canvas, getDrawer(), kEditView, false);
    CTreeBuilder::attach(card, canvas);

    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    UIF::CUIFPresentationModel* const undoModel = design != nullptr ? design->getModelUndoCounter() : nullptr;
    UIF::CUIFPresentationModel* const redoModel = design != nullptr ? design->getModelRedoCounter() : nullptr;
    auto* undo = CTreeBuilder::shape(new UIF::CUIFActionButton(56, 3, 52, 50, undoModel), ebyStyle309, false, "w5202");
    click(undo, design != nullptr ? design->createActionUndo() : nullptr);
    auto* redo = CTreeBuilder::shape(new UIF::CUIFActionButton(108, 2, 52, 52, redoModel), ebyStyle308, false, "w5203");
    click(redo, design != nullptr ? design->createActionRedo() : nullptr);
    // Only the attach order differs between the two cards. The positions are fixed above, and the
    // buttons meet at x 108 without overlapping.
    CTreeBuilder::attach(card, iDialog ? undo : redo);
    CTreeBuilder::attach(card, iDialog ? redo : undo);

    auto* zoom = panel(60, 222, 64, 44, styleNormalFrameFlat, true);
    auto* enter =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 64, 44), ebyStyle343, false, iDialog ? "w4856" : "w5625");
    enter->setPressMode(kAutoRepeat);
    // Selects on the fader model, where the side panel's exit fader is registered, rather than on
    // m_zoomState. The zoomed canvas then takes the resulting state, 1, as its zoom level when it
    // is shown, so zooming starts at level 1.
    clickSelect(enter, m_zoomFader, 1.0f);
    CTreeBuilder::attach(zoom, enter);
    CTreeBuilder::attach(card, zoom);

    const std::int16_t labelX = iDialog ? 152 : 242;
    CTreeBuilder::attach(card,
                         modelPanel(labelX, 222, 100, 20, stitchingTimeModel(), iDialog ? ebyStyle098 : ebyStyle310));
    CTreeBuilder::attach(card, buildDesignSize(labelX));
    return card;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildZoomedCanvas(CTreeBuilder& builder, bool iDialog, std::int16_t width)
{
    auto* card = panel(0, 0, width, kHeight, ebyStyle249, true);
    // Shown, the canvas takes the zoom state as its zoom level; hidden, it
    // hands its zoom level back.
    UIF::CUIFActionButton* const canvas =
        drawing(12, 12, iDialog ? 240 : 260, 248, getDrawer(), kCanvasOptions, ebyStyle109);
    if (iDialog) {
        canvas->setName("self");
    }
    UICEby::CUICEbyDrawer* const drawer = getDrawer();
    if (drawer != nullptr) {
        canvas->addShowAction(drawer->createActionInitView(kEditView));
        canvas->addHideAction(drawer->createActionExitView(kEditView));
    }
    // These two actions carry the level from one card to the other. With level 3 on the edit card,
    // opening the i-dialog hides this canvas, which stores 3 in m_zoomState; the i-dialog's zoomed
    // canvas reads 3 back when shown. In both constructors the model being written comes first.
    canvas->addShowAction(new UIF::CUIFActionSelectValueFromModel(m_zoomLevel, m_zoomState));
    canvas->addHideAction(new UIF::CUIFActionSelectValueFromModel(m_zoomState, m_zoomLevel));
    if (drawer != nullptr) {
        canvas->addPressPositionAction(drawer->createActionSelectStitch());
        canvas->addPointerMoveAction(drawer->createActionMoveOrPan(kEditView));
        canvas->addGestureAction(drawer->createActionGesture(kEditView));
    }
    CTreeBuilder::attach(card, canvas);

    if (!iDialog) {
        CTreeBuilder::attach(card, modelPanel(242, 222, 100, 20, stitchingTimeModel(), ebyStyle311));
        CTreeBuilder::attach(card, buildDesignSize(242));
    }

    // Either half of the pan switch toggles panning.
    auto* pan = panel(122, 222, 117, 44, styleNormalFrameFlat, true);
    // Both halves are value buttons on the one m_panning model, so they show the same state.
    // Wrap-around is not turned off here as it is on the zoom buttons, since a second press has to
    // lead back from on to off.
    auto* panLeft = CTreeBuilder::shape(new UIF::CUIFValueButton(0, 0, 57, 44, m_panning), ebyStyle345, false, "w5012");
    panLeft->setPressMode(kAutoRepeat);
    CTreeBuilder::attach(pan, panLeft);
    auto* panRight =
        CTreeBuilder::shape(new UIF::CUIFValueButton(57, 0, 60, 44, m_panning), ebyStyle346, false, "w5013");
    panRight->setPressMode(kAutoRepeat);
    CTreeBuilder::attach(pan, panRight);
    CTreeBuilder::attach(card, pan);

    // Zoom in up to level 5; zoom out, at level 1 leaving the zoomed canvas.
    auto* zoom = panel(6, 222, 117, 44, styleNormalFrameFlat, true);
    auto* zoomIn =
        CTreeBuilder::shape(new UIF::CUIFValueButton(58, 0, 60, 44, m_zoomLevel), ebyStyle347, false, "w4856");
    zoomIn->setPressMode(kAutoRepeat);
    // Without this a press at the highest level would wrap round to the bottom of the range
    // instead of staying there.
    zoomIn->setWrapAround(false);
    CTreeBuilder::attach(zoom, zoomIn);
    // A deck on the zoom level decides what zooming out does. At level 3 the step card is up and a
    // press gives 2, another gives 1; there the leave card replaces it, and the next press returns
    // to the normal canvas.
    auto* zoomOut = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 60, 44, m_zoomLevel), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(zoomOut, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* leaveCard = panel(0, 0, 60, 44, styleNormalFrameFlat, true);
    auto* leave = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 60, 44), ebyStyle391, false, "w4857");
    // The level is cleared before the fader for the same reason as in buildEditView: leaving hides
    // the zoomed canvas, which copies m_zoomLevel into m_zoomState. Swapped, the old level 1 could
    // be copied back and keep the zoomed card up.
    clickSelect(leave, m_zoomLevel, 0.0f);
    clickSelect(leave, m_zoomFader, 0.0f);
    leave->setPressMode(kAutoRepeat);
    CTreeBuilder::attach(leaveCard, leave);
    // Attached under the value 1 explicitly. The step card, attached after it, serves the other
    // levels because it is the last card.
    CTreeBuilder::attachCard(zoomOut, leaveCard, 1);
    auto* stepCard = panel(0, 0, 60, 44, styleNormalFrameFlat, true);
    auto* stepDown = CTreeBuilder::shape(new UIF::CUIFValueButton(0, 0, 60, 44, m_zoomLevel), ebyStyle391, false,
                                         iDialog ? nullptr : "w4857");
    stepDown->setWrapAround(false);
    stepDown->setStep(-1.0f);
    CTreeBuilder::attach(stepCard, stepDown);
    CTreeBuilder::attach(zoomOut, stepCard);
    CTreeBuilder::attach(zoom, zoomOut);
    CTreeBuilder::attach(card, zoom);

    // The whole hoop; a click opens the hoop screen.
    UIF::CUIFActionButton* const overview =
        drawing(5, 5, 62, 86, getDrawer(), kOverviewOptions, styleNormalSelectedFlat);
    if (drawer != nullptr) {
        overview->addShowAction(drawer->createActionInitView(kOverviewView));
        overview->addHideAction(drawer->createActionExitView(kOverviewView));
    }
    // This targets m_modeDeck, outside this view, and not the edit deck that the open and close
    // buttons switch.
    builder.selectCard(overview, CTreeBuilder::EWhen::kClick, m_modeDeck, 1);
    CTreeBuilder::attach(card, overview);

    // Leaving the zoomed canvas slides this side panel in over the normal
    // card's own.
    UIF::CUIFPanel* const side = buildSidePanelFrame(builder, -kSideSlide);
    registerExitFader(side, m_zoomFader,
                      new UIF::CUIFFader(side, kSlideOut, kSideSlide, 0, kSideInCurve, kSideSlideMs, nullptr,
                                         CTreeBuilder::kFaderSnapshotMode));
    CTreeBuilder::attach(card, side);
    return card;
}

UIF::CUIFCardDeck* CUIWinEmbroidery::buildDesignSize(std::int16_t x)
{
    // Millimetres, or inches while the scale unit is above 0.
    auto* deck = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(
            x, 244, 100, 20,
            new UIF::CUIFValueModelComparison(parameterAdapter(kScaleUnit), kGreaterThan, 0.0f, kCompareValue)),
        applyCentredTextStyle, true);
    // The comparison yields 0 or 1, which is used as the card number. A scale unit of 0 is not
    // above 0 and gives card 0, millimetres; a unit of 1 gives card 1, inches. The attach order
    // below has to follow this.
    CTreeBuilder::rangeDeck(deck, 2);
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    UIF::CUIFPresentationModel* const millimetres = design != nullptr ? design->getModelDesignExtent() : nullptr;
    UIF::CUIFPresentationModel* const inches = design != nullptr ? design->getModelDesignExtentInch() : nullptr;
    CTreeBuilder::attach(deck, modelPanel(0, 0, 100, 20, millimetres, ebyStyle344));
    CTreeBuilder::attach(deck, modelPanel(0, 0, 100, 20, inches, ebyStyle344));
    return deck;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildEditMenuColumn()
{
    // The control is itself the value model of the view number, so selecting a value on it is what
    // changes the view.
    UIF::CUIFValueModel* const viewNumber = getControl();
    auto* column = panel(430, 0, 50, kHeight, ebyStyle189, true);

    // Shaped as a container, unlike the other two buttons, because the stop-layer panel is
    // attached inside it.
    auto* threads =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 138, 50, 56), styleNormalSelectedFlat, true, "w0402");
    clickSelect(threads, viewNumber, static_cast<float>(kViewThreadColours));
    click(threads, getActionEbyEscape());
    CTreeBuilder::attach(threads, modelPanel(8, 9, 34, 20, m_stopLayerMode, ebyStyle209));
    CTreeBuilder::attach(column, threads);

    auto* stitchOut =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 207, 50, 56), styleNormalSelectedFlat, false, "w0182");
    // Escape is added ahead of the stitch-out here, while the thread button selects its view first
    // and escapes second. The design actions button sends no escape at all.
    click(stitchOut, getActionEbyEscape());
    click(stitchOut, getActionEbyStitchOut());
    CTreeBuilder::attach(column, stitchOut);

    auto* actions =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 6, 50, 56), styleNormalSelectedFlat, false, "w4971");
    clickSelect(actions, viewNumber, static_cast<float>(kViewDesignActions));
    CTreeBuilder::attach(column, actions);
    return column;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildStackScrollButtons(std::int16_t x, std::int16_t buttonWidth)
{
    auto* holder = panel(x, 0, 49, kHeight, styleNormalFrameThin, true);
    struct SStep {
        std::int16_t y;
        Look look;
        std::int32_t direction;
    };
    UICEby::CUICEbyModelDesignStackAdd* const stack = createModelDesignStackAdd();
    // One direction value feeds both the button's model and its click action, so the state a
    // button shows belongs to the step it makes. Direction 0 is the upper button, 1 the lower.
    for (const SStep& step : {SStep{8, ebyStyle250, 0}, SStep{222, ebyStyle251, 1}}) {
        auto* button = CTreeBuilder::shape(
            new UIF::CUIFActionButton(0, step.y, buttonWidth, 42, EbyTree::stackStepModel(stack, step.direction)),
            step.look, false);
        click(button, EbyTree::stackStepAction(stack, step.direction));
        button->setPressMode(kAutoRepeat);
        CTreeBuilder::attach(holder, button);
    }
    return holder;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildDesignStack(std::int16_t x, std::int16_t y)
{
    auto* holder = panel(x, y, 74, 170, styleNormalFrameThin, true);
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 74, 170, m_designStack), styleNormalFrameThin, true);
    EbyTree::installAddOnShow(list, createModelDesignStackAdd(), getActionEbyAddDesign());
    list->setOptionFlags(kLookAhead, true);
    // Three entries are visible, but a page is a single entry, so scrolling moves the stack by one
    // design at a time.
    list->setPageSize(1);
    // A drag released beside the entry's column deletes the selected design.
    for (const std::int16_t top : {110, 57, 4}) {
        auto* entry = CTreeBuilder::shape(new UIF::CUIFActionButton(0, top, 74, 55), ebyStyle349, false, "w0356");
        // The factory is called once per entry, giving each its own call's result. If it returns
        // null, the entry still selects and displays as usual but has no drag-to-delete.
        if (UIF::IUIFActionPosCB* const remove = createActionGestureDelete(); remove != nullptr) {
            entry->addReleasePositionAction(remove);
        }
        list->addItem(entry);
    }
    CTreeBuilder::attach(holder, list);
    return holder;
}

}  // namespace UIM43
