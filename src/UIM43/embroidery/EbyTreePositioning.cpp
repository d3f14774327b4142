// The embroidery window's views that position the selected design: the outline check (view 12) with its corner and centre checks and the X and Y dials, and the move view (view 34) with its wide X and Y keys and step keys; both keep the side panel at the left edge.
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
#include "UICEby/CUIActionEbyAddDesign.h"
#include "UICEby/CUIActionEbyCheckDesignBottomLeft.h"
#include "UICEby/CUIActionEbyCheckDesignBottomRight.h"
#include "UICEby/CUIActionEbyCheckDesignCenter.h"
#include "UICEby/CUIActionEbyCheckDesignTopLeft.h"
#include "UICEby/CUIActionEbyCheckDesignTopRight.h"
#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyTransformDesign.h"
#include "UICEby/CUICEbyApp.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyDrawerModels.h"
#include "UICEby/CUICEbyModelDesignStackAdd.h"
#include "UICI/IMIEMapAction.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using EbyTree::click;
using EbyTree::clickOnRelease;
using Look = CTreeBuilder::Look;
using EKind = UICEby::CDesignTransformationShare::EKind;

// In buildPositionDial the X dial takes knob 1 and the Y dial knob 2.
constexpr std::int32_t kKnob1 = CTreeBuilder::kEncoder1;
constexpr std::int32_t kKnob2 = CTreeBuilder::kEncoder2;
constexpr float kKnobTravel = 100.0f;
// The outline check's tool panel writes kKnobCentre to m_knobActions when it is shown and
// kKnobNone when it is hidden. The move view writes neither, although its dials use the knobs as
// well.
constexpr float kKnobCentre = 0.0f;
constexpr float kKnobNone = -1.0f;
constexpr std::int32_t kSlideIn = 0;
constexpr std::int32_t kSlideOut = 1;
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kBodySlide = 145;
constexpr std::int32_t kSideSlide = -80;
constexpr std::int32_t kSlideMs = 500;
constexpr std::int32_t kAutoRepeat = 1;
// The drawer's options: the outline of the selected design over hoop, hoop
// marks and no grid; hoop and hoop marks.
constexpr std::uint16_t kOutlineOptions = 0x1F00;
// The same value as kOutlineOptions with the bits 0x0900 cleared.
constexpr std::uint16_t kCanvasOptions = 0x1600;
// The drawer's layout number of the move view's canvas.
constexpr std::int32_t kMoveCanvasLayout = 8;
// The list pages on when the selected entry is the last one shown.
constexpr std::uint32_t kLookAhead = 2;
constexpr std::uint16_t kNoId = 0;
// The drawer's view of the outline check.
constexpr const char* kOutlineView = "checkOutline";

UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container, const char* help = nullptr)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container, help);
}

// A null model selects the constructor that takes none, so callers may pass on the result of
// selectedDesignChanged without checking it. Note that the container flag comes last here, after
// the help id, unlike in panel().
UIF::CUIFActionButton* button(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                              UIF::CUIFPresentationModel* model, Look look, const char* help, bool container = false)
{
    auto* made = model != nullptr ? new UIF::CUIFActionButton(x, y, width, height, model)
                                  : new UIF::CUIFActionButton(x, y, width, height);
    return CTreeBuilder::shape(made, look, container, help);
}

// A position of the selected design on one axis (kind 0 or 2), a model per widget.
UIF::CUIFValueModel* position(UICEby::CUICEbyCombinedDesign* design, std::int32_t kind)
{
    return EbyView::transformation(design, kind, true);
}

// Gives null when there is no combined design; button() then builds the key without a model.
UIF::CUIFPresentationModel* selectedDesignChanged(UICEby::CUICEbyCombinedDesign* design)
{
    return design != nullptr ? design->getModelSelectedDesignChanged() : nullptr;
}

}  // namespace

// Lends a knob to a widget for as long as it is shown: showing pushes a step action onto the knob
// and hiding pops it, so the knob returns to what it did before. The kind must be a relative one,
// such as kMoveXBy. Without a map action the widget is left as it was and the knob does nothing
// for it.
void CUIWinEmbroidery::pushKnobWhileShown(UIF::CUIFWidget* widget, std::int32_t knob, std::int32_t kind)
{
    UICI::IMIEMapAction* const knobs = mieMapAction();
    if (knobs == nullptr) {
        return;
    }
    if (UICEby::CUIActionEbyTransformDesign* const step = createActionTransformDesign(kind)) {
        widget->addShowAction(knobs->createActionPushAction(knob, step, kKnobTravel));
    }
    widget->addHideAction(knobs->createActionPopAction(knob));
}

UIF::CUIFPanel* CUIWinEmbroidery::buildPositioningSidePanel(CTreeBuilder& builder)
{
    // Slides out to the left only when the edit view's zoom state is next set.
    UIF::CUIFPanel* const side = buildSidePanelFrame(builder, 0);
    // The fader is built straight away but handed over by the show action below, so building the
    // tree leaves the zoom model untouched.
    auto* out = new UIF::CUIFFader(side, kSlideOut, kSideSlide, 0, CTreeBuilder::kFaderCurve, kSlideMs, nullptr,
                                   CTreeBuilder::kFaderSnapshotMode);
    // The cast gives null when m_zoomFader is unset or is some other kind of model, and the panel
    // then gets no slide out.
    if (auto* zoom = dynamic_cast<UIF::CUIFFader::CModel*>(m_zoomFader)) {
        side->addShowAction(new UIF::CUIFFader::CModel::CActionRegisterExitValueFader(zoom, out));
    } else {
        // In this branch nobody takes the fader over. Taking one reference and giving it up again
        // lets the reference count dispose of it.
        out->retain();
        out->release();
    }
    return side;
}

// Puts the back key, the title and the close key at the top of a tool panel. Both keys run the
// edit action and then differ in the deck they turn to card 0: back uses m_iDialogDeck, close uses
// m_editDeck.
void CUIWinEmbroidery::buildToolPanelHeader(CTreeBuilder& builder, UIF::CUIFPanel* toolPanel, Look crumbLook)
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    auto* back = button(5, 3, 56, 39, selectedDesignChanged(design), ebyStyle102, nullptr);
    click(back, getActionEbyEditDesign());
    builder.selectCard(back, CTreeBuilder::EWhen::kClick, m_iDialogDeck, 0);
    CTreeBuilder::attach(toolPanel, back);
    auto* crumb = panel(49, 3, 56, 39, crumbLook, false);
    CTreeBuilder::fader(crumb, kSlideIn, kCrumbSlide, 0, kSlideMs);
    CTreeBuilder::attach(toolPanel, crumb);
    auto* close = button(105, 3, 39, 39, nullptr, ebyStyle429, nullptr);
    click(close, getActionEbyEditDesign());
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_editDeck, 0);
    clickOnRelease(close);
    CTreeBuilder::attach(toolPanel, close);
}

// Builds the strip for choosing a design from the stack: a list of three entries, a step key above
// and below it, and an edit key. One stack model serves the list and both keys, so a step on a key
// acts on the same model the list shows. A second model here would let them drift apart.
void CUIWinEmbroidery::buildDesignChooser(CTreeBuilder& builder, UIF::CUIFPanel* card, std::int16_t buttonWidth)
{
    UICEby::CUICEbyModelDesignStackAdd* const stackAdd = createModelDesignStackAdd();
    UIF::CUIFValueModel* const stack = stackAdd;
    auto* column = panel(268, 0, 49, kHeight, styleNormalFrameThin, true);
    struct SStep {
        std::int16_t y;
        Look look;
        std::int32_t direction;
    };
    // Direction 0 belongs to the upper key and 1 to the lower. They frame the list closely: the
    // upper key ends at 8 + 42 = 50, the list covers 51 to 221, and the lower key starts at 222.
    for (const SStep& step : {SStep{8, ebyStyle250, 0}, SStep{222, ebyStyle251, 1}}) {
        auto* key =
            button(0, step.y, buttonWidth, 42, EbyTree::stackStepModel(stackAdd, step.direction), step.look, nullptr);
        click(key, EbyTree::stackStepAction(stackAdd, step.direction));
        // Holding the key down keeps stepping through the stack.
        key->setPressMode(kAutoRepeat);
        CTreeBuilder::attach(column, key);
    }
    CTreeBuilder::attach(card, column);

    auto* list = CTreeBuilder::shape(new UIF::CUIFList(256, 51, 74, 170, stack), styleNormalFrameThin, true);
    EbyTree::installAddOnShow(list, stackAdd, getActionEbyAddDesign());
    list->setOptionFlags(kLookAhead, true);
    list->setPageSize(1);
    // The entries are added from the bottom up: the first one sits at y 110, the third at y 4.
    // Reversing the numbers would turn the displayed stack upside down.
    for (const std::int16_t top : {110, 57, 4}) {
        auto* entry = CTreeBuilder::shape(new UIF::CUIFActionButton(0, top, 74, 55), ebyStyle349, false);
        // The action is created anew for each entry. When there is none, the entry is still added
        // and merely lacks the delete gesture.
        if (UIF::IUIFActionPosCB* const remove = createActionGestureDelete(); remove != nullptr) {
            entry->addReleasePositionAction(remove);
        }
        list->addItem(entry);
    }
    CTreeBuilder::attach(card, list);

    auto* edit = button(206, 14, 47, 47, selectedDesignChanged(getCombinedDesign()), ebyStyle192, "w4861");
    click(edit, getActionEbyEditDesign());
    builder.selectCard(edit, CTreeBuilder::EWhen::kClick, m_editDeck, 0);
    CTreeBuilder::attach(card, edit);
}

// Builds a dial for one axis that is also tied to a knob. The kind must be kMoveXTo or kMoveYTo,
// since whatever is not kMoveXTo is treated as Y. Button and text get a position model each for
// the same axis.
UIF::CUIFValueButton* CUIWinEmbroidery::buildPositionDial(std::int16_t x, std::int16_t y, std::int32_t kind, Look look,
                                                          Look textLook, const char* format)
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    auto* dial =
        CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, 116, 48, position(design, kind)), look, true, "w0429");
    // A press puts the design back to 0 on this axis.
    dial->setMode(UIF::CUIFValueButton::kModeReset);
    const bool horizontal = kind == EKind::kMoveXTo;
    // The dial itself holds an absolute position, but the knob moves by steps, so the absolute
    // kind is exchanged for the relative one: kMoveXTo leads to knob 1 with kMoveXBy, kMoveYTo to
    // knob 2 with kMoveYBy.
    pushKnobWhileShown(dial, horizontal ? kKnob1 : kKnob2, horizontal ? EKind::kMoveXBy : EKind::kMoveYBy);
    UIF::CUIFValueModel* const shown = position(design, kind);
    // Without a format the text panel shows the position model directly. With one, the model is
    // wrapped: "X: %.0f" turns 12.4 into "X: 12". The cast gives both branches of the conditional
    // a common pointer type.
    UIF::CUIFPresentationModel* const text =
        format != nullptr
            ? static_cast<UIF::CUIFPresentationModel*>(new UIF::CUIFNumericTextPresentationModel(shown, format))
            : shown;
    CTreeBuilder::attach(dial, CTreeBuilder::shape(new UIF::CUIFPanel(48, 7, 56, 35, text), textLook, false, "w0429"));
    return dial;
}

// Lays out the view from left to right: side panel, canvas with its symbols, design chooser, tool
// panel. The chooser's list ends at 256 + 74 = 330, right before the tool panel at 331, so
// widening either one makes them overlap.
UIF::CUIFPanel* CUIWinEmbroidery::buildOutlineCheckView(CTreeBuilder& builder)
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    UICEby::CUICEbyApp* const area = app();
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle021, true);
    CTreeBuilder::attach(card, buildPositioningSidePanel(builder));

    // The drawer's "checkOutline" view: a touch selects the stitch under it.
    UICEby::CUICEbyDrawer* const drawer = getDrawer();
    // Without a drawer the canvas keeps its place, id and options, but it gets neither the view
    // actions nor the stitch selection below.
    auto* canvas = drawer != nullptr ? new UIF::CUIFActionButton(62, 12, 186, 248, drawer, kNoId, kOutlineOptions)
                                     : new UIF::CUIFActionButton(62, 12, 186, 248, kNoId, kOutlineOptions);
    CTreeBuilder::shape(canvas, ebyStyle109, false);
    canvas->setName("self");
    if (drawer != nullptr) {
        // Entering on show and leaving on hide form a pair and must name the same view; otherwise
        // the drawer would stay in the outline view after this card is gone.
        canvas->addShowAction(drawer->createActionInitView(kOutlineView));
        canvas->addHideAction(drawer->createActionExitView(kOutlineView));
        canvas->addPressPositionAction(drawer->createActionSelectStitch());
    }
    CTreeBuilder::attach(card, canvas);

    // The undo and redo symbols: greyed whatever the counters hold, no touch.
    CTreeBuilder::attach(
        card, CTreeBuilder::shape(
                  new UIF::CUIFPanel(56, 3, 52, 50, design != nullptr ? design->getModelUndoCounter() : nullptr),
                  ebyStyle061, false, "w5202"));
    CTreeBuilder::attach(
        card, CTreeBuilder::shape(
                  new UIF::CUIFPanel(108, 2, 52, 52, design != nullptr ? design->getModelRedoCounter() : nullptr),
                  ebyStyle062, false, "w5203"));
    CTreeBuilder::attach(card, panel(60, 222, 64, 44, ebyStyle063, false));

    auto* tools = panel(331, 0, 149, kHeight, ebyStyle064, true);
    tools->addShowAction(new UIF::CUIFActionSelectValue(m_knobActions, kKnobCentre));
    tools->addHideAction(new UIF::CUIFActionSelectValue(m_knobActions, kKnobNone));
    buildToolPanelHeader(builder, tools, ebyStyle146);
    auto* body = panel(8, 42, 135, 224, styleNormalFrame7, true);
    // The content is taller than the body: the Y dial ends at 207 + 48 = 255, while the body is
    // 224 high. The fader moves this scroller and the body around it stays in place.
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 135, 260), styleNormalFrameFlat, true);
    CTreeBuilder::fader(scroller, kSlideIn, kBodySlide, 0, kSlideMs);
    struct SCheck {
        std::int16_t x;
        std::int16_t y;
        Look look;
        const char* help;
        UIF::IUIFActionCB* action;
    };
    // Three of the corner actions come from the application object and are null without one, while
    // the other two come from the window's own getters. The five keys are built in either case, so
    // the layout does not change.
    const SCheck checks[] = {
        {10, 7, ebyStyle267, nullptr, area != nullptr ? area->actionCheckDesignTopLeft() : nullptr},
        {69, 7, ebyStyle268, nullptr, area != nullptr ? area->actionCheckDesignTopRight() : nullptr},
        {10, 57, ebyStyle269, nullptr, area != nullptr ? area->actionCheckDesignBottomLeft() : nullptr},
        {69, 57, ebyStyle270, nullptr, getActionEbyCheckDesignBottomRight()},
        {10, 107, ebyStyle271, "w5095", getActionEbyCheckDesignCenter()},
    };
    // Keys stand in two columns at x 10 and 69 and in rows 50 apart. The two dials continue the
    // same rhythm at y 157 and 207, so an extra row of keys has to push them down.
    for (const SCheck& check : checks) {
        auto* key = button(check.x, check.y, 56, 48, nullptr, check.look, check.help);
        click(key, check.action);
        CTreeBuilder::attach(scroller, key);
    }
    CTreeBuilder::attach(scroller, buildPositionDial(10, 157, EKind::kMoveXTo, ebyStyle372, ebyStyle109, nullptr));
    CTreeBuilder::attach(scroller,
                         buildPositionDial(10, 207, EKind::kMoveYTo, ebyStyle373, styleTextFont5TwoStates, nullptr));
    CTreeBuilder::attach(body, scroller);
    CTreeBuilder::attach(tools, body);
    CTreeBuilder::attach(card, tools);

    buildDesignChooser(builder, card, 50);
    return card;
}

// Builds the view for moving the design by dial, knob or single steps. The dials and the step keys
// work on position models of the same design, one model per widget, so they meet in the design and
// not in a shared model.
UIF::CUIFPanel* CUIWinEmbroidery::buildMoveView(CTreeBuilder& builder)
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle022, true);
    CTreeBuilder::attach(card, panel(57, 3, 56, 39, ebyStyle078, false));
    auto* init = button(61, 1, 48, 41, nullptr, styleNormalSelectedFlat, "w4861");
    click(init, getActionEbyInitStitchData());
    CTreeBuilder::attach(card, init);
    auto* crumbHolder = panel(101, 3, 56, 39, styleNormalFrameFlat, true);
    auto* crumb = panel(0, 0, 56, 39, ebyStyle149, false);
    CTreeBuilder::fader(crumb, kSlideIn, kCrumbSlide, 0, kSlideMs);
    CTreeBuilder::attach(crumbHolder, crumb);
    CTreeBuilder::attach(card, crumbHolder);

    // A plain panel is enough here because the canvas takes no touches. Unlike the outline check
    // it enters no named drawer view; the layout number set below tells the drawer what to show.
    auto* canvas = getDrawer() != nullptr ? new UIF::CUIFPanel(103, 46, 147, 216, getDrawer(), kNoId, kCanvasOptions)
                                          : new UIF::CUIFPanel(103, 46, 147, 216, kNoId, kCanvasOptions);
    CTreeBuilder::shape(canvas, styleTextFont5TwoStates, false);
    canvas->setUserValueFromInt(kMoveCanvasLayout);
    CTreeBuilder::attach(card, canvas);

    CTreeBuilder::attach(card,
                         buildPositionDial(304, 49, EKind::kMoveXTo, ebyStyle372, styleTextFont5TwoStates, "X: %.0f"));
    CTreeBuilder::attach(card,
                         buildPositionDial(304, 161, EKind::kMoveYTo, ebyStyle373, styleTextFont5TwoStates, "Y: %.0f"));
    struct SStep {
        std::int16_t x;
        std::int16_t y;
        std::int32_t kind;
        Look look;
        float step;
    };
    // Each pair of keys stands right below its dial: the X dial covers y 49 to 97 and its keys
    // start at 99, the Y dial covers 161 to 209 and its keys start at 211. The left key steps by
    // -1 and the right one by 1, so an X of 12 becomes 11 or 13.
    const SStep steps[] = {{304, 99, EKind::kMoveXTo, ebyStyle304, -1.0f},
                           {363, 99, EKind::kMoveXTo, ebyStyle305, 1.0f},
                           {304, 211, EKind::kMoveYTo, ebyStyle304, -1.0f},
                           {363, 211, EKind::kMoveYTo, ebyStyle305, 1.0f}};
    for (const SStep& step : steps) {
        auto* key = CTreeBuilder::shape(new UIF::CUIFValueButton(step.x, step.y, 56, 48, position(design, step.kind)),
                                        step.look, false);
        key->setStep(step.step);
        key->setPressMode(kAutoRepeat);
        // Together with the repeat this matters: with wrapping, a held key would carry the design
        // from one end of the range straight to the other.
        key->setWrapAround(false);
        CTreeBuilder::attach(card, key);
    }

    auto* column = panel(430, 0, 50, kHeight, ebyStyle095, true);
    auto* actions = button(2, 3, 48, 60, nullptr, styleNormalSelectedFlat, "w4971");
    // This key and the thread key below name the view they want as the pending mode and then start
    // the stitch data. Neither of them selects a card itself. The pending mode is registered
    // first; keep that order in both.
    click(actions, createActionSetPendingMode(kViewDesignActions));
    click(actions, getActionEbyInitStitchData());
    CTreeBuilder::attach(column, actions);
    auto* edit = button(2, 72, 48, 60, nullptr, styleNormalSelectedFlat, "w0134");
    click(edit, getActionEbyEditDesign());
    CTreeBuilder::attach(column, edit);
    // Shaped as a container, unlike its neighbours, because it carries the small panel that shows
    // the window's stop layer mode.
    auto* threads = button(2, 139, 48, 60, nullptr, styleNormalSelectedFlat, "w0402", true);
    click(threads, createActionSetPendingMode(kViewThreadColours));
    click(threads, getActionEbyInitStitchData());
    CTreeBuilder::attach(threads,
                         CTreeBuilder::shape(new UIF::CUIFPanel(8, 9, 30, 18, m_stopLayerMode), ebyStyle209, false));
    CTreeBuilder::attach(column, threads);
    // A panel: it does not react.
    CTreeBuilder::attach(column, panel(2, 207, 48, 60, styleNormalSelectedFlat, false, "w4861"));
    CTreeBuilder::attach(card, column);

    // Uses the bare side panel frame, so this view has no part in the zoom fader that
    // buildPositioningSidePanel registers with.
    CTreeBuilder::attach(card, buildSidePanelFrame(builder, 0));
    return card;
}

}  // namespace UIM43
