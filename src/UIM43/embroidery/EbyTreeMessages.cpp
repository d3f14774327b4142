// The embroidery window's message views: the threading position (view 19), the fit check (20), the recalculation progress (21), the thread brand (22), the next stitch out of the hoop (16), skipping stitches (23), saving (3) and waiting (28); and the choice of the card for each of the message, file and endless embroidery views.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EbyViewSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyDrawerModels.h"
#include "UICI/IMIEMapAction.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

namespace {

using EbyTree::click;
using EbyTree::clickOnRelease;
using EbyView::button;
using EbyView::clickEvent;
using EbyView::EEvent;
using EbyView::modelPanel;
using EbyView::panel;
using Look = CTreeBuilder::Look;

constexpr std::int16_t kWidth = CUIWinEmbroidery::kWidth;
constexpr std::int16_t kHeight = CUIWinEmbroidery::kHeight;

// The views' numbers.
constexpr std::int32_t kViewThreadingPosition = 19;
constexpr std::int32_t kViewSaveDesign = 2;
constexpr std::int32_t kViewFitCheck = 20;
constexpr std::int32_t kViewRecalculation = 21;
constexpr std::int32_t kViewThreadBrand = 22;
constexpr std::int32_t kViewOutOfHoop = 16;
constexpr std::int32_t kViewSkipStitches = 23;
constexpr std::int32_t kViewStitchType = 24;
constexpr std::int32_t kViewDeleteDesign = 5;
constexpr std::int32_t kViewSaving = 3;
constexpr std::int32_t kViewWaiting = 28;
constexpr std::int32_t kViewFillHoop = 27;
constexpr std::int32_t kViewBorderReference = 26;
constexpr std::int32_t kViewBorderFabric = 25;

// The drawer's view options and layout numbers of the designs shown.
constexpr std::uint16_t kFitCheckOptions = 0x1B00;
// The same value as kLeftSkipOptions, so the layout number, 4 here and 2 there, is what tells
// these two drawings apart. The right skip view differs from the left in its layout and in one
// option bit, 0x1000.
constexpr std::uint16_t kOutOfHoopOptions = 0x1E00;
constexpr std::int32_t kOutOfHoopLayout = 4;
constexpr std::uint16_t kLeftSkipOptions = 0x1E00;
constexpr std::int32_t kLeftSkipLayout = 2;
constexpr std::uint16_t kRightSkipOptions = 0x0E00;
constexpr std::int32_t kRightSkipLayout = 3;
constexpr std::uint16_t kSavingOptions = 0x0800;
constexpr std::int32_t kSavingLayout = 1;
// The warning blinks every 18 ticks in the fit check, every 20 beside the
// next stitch out of the hoop.
constexpr std::int32_t kFitCheckBlinkTicks = 18;
// One step of a deck with two cards, so a full blink takes twice as long: 40 ticks here, 36 in the
// fit check.
constexpr std::int32_t kOutOfHoopBlinkTicks = 20;
// The skip knobs: a fine and a coarse turn.
constexpr float kFineSkipTravel = 96.0f;
constexpr float kCoarseSkipTravel = 5000.0f;
// The wait event 100 ms after the card is shown, once.
constexpr std::int32_t kWaitDelayMs = 100;
constexpr std::int32_t kOnce = 0;
// The crumb slides in from 64 pixels to the left in half a second.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;
constexpr std::int32_t kSlideIn = 0;

// `container` is true for the cards that get children and false for those that consist of their
// look alone, such as the threading position and the wait card.
UIF::CUIFPanel* fullScreen(Look look, bool container)
{
    return panel(0, 0, kWidth, kHeight, look, container);
}

// The blinking warning: its picture and an empty card, stepping every `ticks`.
UIF::CUIFCardDeck* blinkingWarning(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                   std::int32_t ticks)
{
    // The blinking needs no timer action or model: the deck advances by itself between its two
    // cards. The range of 2 has to match the cards attached below, and both cards cover the full
    // deck so that the picture disappears completely on the second.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(x, y, width, height), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);
    deck->setAutoAdvance(ticks);
    CTreeBuilder::attach(deck, panel(0, 0, width, height, ebyStyle172));
    CTreeBuilder::attach(deck, panel(0, 0, width, height, styleNormalFrameFlat));
    return deck;
}

// A progress bar of its own drawing in its frame.
UIF::CUIFPanel* progressBar(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look frameLook,
                            std::int16_t inset, std::int16_t barHeight, UIF::CUIFValueModel* model, Look barLook,
                            const char* help = nullptr)
{
    // The inset applies to both sides: a frame 217 wide with inset 5 gives a bar at x 5 that is
    // 207 wide, and a height of 16 in a frame of 20 leaves 2 pixels above and below. With inset 0
    // the bar starts at the frame's corner and fills its width. The casts are there because
    // arithmetic on int16_t yields int.
    auto* frame = panel(x, y, width, height, frameLook, true);
    auto* bar =
        CTreeBuilder::shape(new UIF::CUIFBarGraph(inset, static_cast<std::int16_t>(inset > 0 ? 2 : 0),
                                                  static_cast<std::int16_t>(width - 2 * inset), barHeight, model),
                            barLook, false, help);
    bar->setOwnDrawing(true);
    CTreeBuilder::attach(frame, bar);
    return frame;
}

}  // namespace

// Returns null for a number not listed, so the caller has to expect that. The card comes back
// unattached.
UIF::CUIFPanel* CUIWinEmbroidery::buildMessageView(CTreeBuilder& builder, std::int32_t view)
{
    switch (view) {
    case kViewThreadingPosition:
        return fullScreen(ebyStyle044, false);
    case kViewSaveDesign:
        return buildSaveDesign();
    case kViewFitCheck:
        return buildFitCheck();
    case kViewRecalculation:
        return buildRecalculation();
    case kViewThreadBrand:
        return fullScreen(ebyStyle046, false);
    case kViewOutOfHoop:
        return buildOutOfHoop();
    case kViewSkipStitches:
        return buildSkipStitches(builder);
    case kViewStitchType:
        return buildStitchType(builder);
    case kViewDeleteDesign:
        return buildDeleteDesign();
    case kViewSaving:
        return buildSaving();
    case kViewWaiting:
        return buildWaiting();
    case kViewFillHoop:
        return buildFillHoop(builder);
    case kViewBorderReference:
        return buildBorderReference(builder);
    case kViewBorderFabric:
        return buildBorderFabric(builder);
    default:
        return nullptr;
    }
}

// Three keys, two outcomes: confirming raises kOK, while cancel and close both raise kEditDesign.
// The drawer serves as the model of the design panel, with the option bits choosing what this view
// shows of it.
UIF::CUIFPanel* CUIWinEmbroidery::buildFitCheck()
{
    auto* card = fullScreen(ebyStyle041, true);
    EbyView::freeOwnLooksOnHide(card);
    CTreeBuilder::attach(card,
                         modelPanel(81, 37, 308, 164, getDrawer(), styleNormalTextFont5, false, kFitCheckOptions));
    CTreeBuilder::attach(card, blinkingWarning(61, 203, 53, 53, kFitCheckBlinkTicks));
    auto* confirm = button(336, 208, 82, 44, nullptr, ebyStyle016, "w0315");
    clickOnRelease(confirm);
    clickEvent(confirm, *this, EEvent::kOK);
    CTreeBuilder::attach(card, confirm);
    // Back to editing at once, on the press.
    auto* cancel = button(257, 208, 82, 44, nullptr, ebyStyle017, "w0266");
    clickEvent(cancel, *this, EEvent::kEditDesign);
    CTreeBuilder::attach(card, cancel);
    auto* close = button(392, 15, 39, 39, nullptr, ebyStyle429);
    clickOnRelease(close);
    clickEvent(close, *this, EEvent::kEditDesign);
    CTreeBuilder::attach(card, close);
    return card;
}

// The card has no keys, so the user cannot leave it from here; it only displays the progress.
// Without a control the bar is built with a null model.
UIF::CUIFPanel* CUIWinEmbroidery::buildRecalculation()
{
    UICEby::CUICEbyControl* const control = getControl();
    auto* card = fullScreen(styleNormalFrameFlat, true);
    CTreeBuilder::attach(
        card, progressBar(160, 156, 161, 20, ebyStyle079, 0, 20,
                          control != nullptr ? control->getModelRecalculateStitchesProgress() : nullptr, ebyStyle173,
                          "w4985"));
    CTreeBuilder::attach(card, panel(200, 66, 80, 80, ebyStyle091));
    return card;
}

// Unlike the fit check, this view offers no way back to editing: both of its keys raise kOK.
UIF::CUIFPanel* CUIWinEmbroidery::buildOutOfHoop()
{
    auto* card = fullScreen(ebyStyle041, true);
    EbyView::freeOwnLooksOnHide(card);
    auto* design = modelPanel(100, 37, 285, 165, getDrawer(), applyCentredTextStyle, true, kOutOfHoopOptions);
    // The layout number travels as the user value of the panel, next to the options given at its
    // creation. The drawings of the skip view and the saving view are set up in the same way.
    design->setUserValueFromInt(kOutOfHoopLayout);
    // The warning is a child of the design panel, so its position counts from that panel: 100 +
    // 117 gives x 217 on the screen and 37 + 60 gives y 97. This is why the panel is made a
    // container.
    CTreeBuilder::attach(design, blinkingWarning(117, 60, 51, 44, kOutOfHoopBlinkTicks));
    CTreeBuilder::attach(card, design);
    // Closing confirms as the confirm button does.
    auto* close = button(392, 15, 39, 39, nullptr, ebyStyle092);
    clickOnRelease(close);
    clickEvent(close, *this, EEvent::kOK);
    CTreeBuilder::attach(card, close);
    auto* confirm = button(336, 208, 82, 44, nullptr, ebyStyle016, "w0315");
    clickOnRelease(confirm);
    clickEvent(confirm, *this, EEvent::kOK);
    CTreeBuilder::attach(card, confirm);
    return card;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildSkipStitches(CTreeBuilder& builder)
{
    UICEby::CUICEbyControl* const control = getControl();
    // One model feeds both the undo button and the number on it, so the two cannot disagree about
    // the stitches skipped.
    UIF::CUIFValueModel* const skipModel = control != nullptr ? control->getModelSkipStitches() : nullptr;
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle048, true, "w0133");
    CTreeBuilder::attach(card, panel(57, 3, 56, 39, ebyStyle078));
    auto* crumbHolder = panel(101, 3, 56, 40, styleNormalFrameFlat, true);
    auto* crumb = panel(0, 0, 56, 40, ebyStyle174);
    CTreeBuilder::fader(crumb, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(crumbHolder, crumb);
    CTreeBuilder::attach(card, crumbHolder);

    // The two design views: a press selects the stitch under it.
    struct SDesignView {
        std::int16_t x;
        std::int16_t width;
        Look look;
        std::uint16_t options;
        std::int32_t layout;
    };
    // The views stand side by side, x 64 to 241 and 247 to 425, with 6 pixels between them. They
    // share the drawer and differ in width, look, options and layout.
    const SDesignView views[] = {{64, 177, styleTextFont5TwoStates, kLeftSkipOptions, kLeftSkipLayout},
                                 {247, 178, ebyStyle093, kRightSkipOptions, kRightSkipLayout}};
    for (const SDesignView& view : views) {
        auto* drawing = button(view.x, 46, view.width, 170, getDrawer(), view.look, nullptr, view.options);
        drawing->setName("self");
        drawing->setUserValueFromInt(view.layout);
        // Without a drawer the views are still built, but a press on them selects nothing.
        // Otherwise each view gets a select action of its own.
        if (UICEby::CUICEbyDrawer* const drawer = getDrawer()) {
            drawing->addPressPositionAction(drawer->createActionSelectStitch());
        }
        CTreeBuilder::attach(card, drawing);
    }

    auto* entry = button(283, 217, 48, 48, nullptr, ebyStyle094, "w4615");
    click(entry, getActionEbyGoToUserStitch());
    CTreeBuilder::attach(card, entry);
    // A key with a flat look laid over the picture attached earlier at 57, 3, so that the picture
    // can be pressed. It covers x 59 to 110 and y 0 to 43.
    auto* back = button(59, 0, 51, 43, nullptr, styleNormalSelectedFlat, "w4861");
    clickEvent(back, *this, EEvent::kEscape);
    CTreeBuilder::attach(card, back);
    CTreeBuilder::attach(card, buildMenuBar(EMenuBar::kF));
    CTreeBuilder::attach(card, buildSidePanelFrame(builder, 0));

    // The undo button carries the knobs' meaning while it is shown.
    auto* undo = button(327, 217, 106, 48, skipModel, ebyStyle096, "w0429", 0, true);
    clickEvent(undo, *this, EEvent::kUndoSkipStitches);
    // Without a knob map the page still works through its keys and the design views; only the
    // turning is missing.
    if (UICI::IMIEMapAction* const knobs = mieMapAction()) {
        struct SKnob {
            std::int32_t knob;
            float travel;
        };
        // Both knobs run the same skip action and differ only in the travel, 96 on the first and
        // 5000 on the second. Push on show and pop on hide have to stay paired for each knob, or
        // the skip action would remain on it after the page is left.
        for (const SKnob& knob :
             {SKnob{CTreeBuilder::kEncoder1, kFineSkipTravel}, SKnob{CTreeBuilder::kEncoder2, kCoarseSkipTravel}}) {
            undo->addShowAction(knobs->createActionPushAction(knob.knob, getActionEbySkipStitches(), knob.travel));
            undo->addHideAction(knobs->createActionPopAction(knob.knob));
        }
    }
    CTreeBuilder::attach(undo, modelPanel(47, 9, 46, 30, skipModel, styleTextFont5TwoStates, false, 0, "w0429"));
    CTreeBuilder::attach(card, undo);

    CTreeBuilder::attach(
        card, progressBar(64, 220, 217, 20, ebyStyle097, 5, 16,
                          control != nullptr ? control->getModelTotalRemainingStitches() : nullptr, ebyStyle177));
    // The bar for the layer stands right below the one for the whole design: the first ends at 220
    // + 20 = 240, this one starts at 241.
    CTreeBuilder::attach(
        card, progressBar(64, 241, 217, 20, ebyStyle097, 5, 16,
                          control != nullptr ? control->getModelLayerRemainingStitches() : nullptr, ebyStyle178));
    return card;
}

// Like the recalculation, this card has no keys and raises no event itself. The box takes its
// drawing from the drawer, the panel above it is a plain look.
UIF::CUIFPanel* CUIWinEmbroidery::buildSaving()
{
    auto* card = fullScreen(styleNormalFrameFlat, true);
    auto* box = modelPanel(175, 98, 130, 120, getDrawer(), ebyStyle106, false, kSavingOptions, "w0408");
    box->setName("_box");
    box->setUserValueFromInt(kSavingLayout);
    CTreeBuilder::attach(card, box);
    CTreeBuilder::attach(card, panel(218, 39, 43, 43, ebyStyle107));
    return card;
}

UIF::CUIFPanel* CUIWinEmbroidery::buildWaiting()
{
    // Paces the controller: one wait event 100 ms after each showing, none
    // when the card is left before.
    auto* card = fullScreen(ebyStyle107, false);
    card->addShowAction(card->setTimedAction(kWaitDelayMs, kOnce, EbyView::controlEvent(*this, EEvent::kWait)));
    // Without this, a card left after 40 ms would still raise the wait event 60 ms later, while
    // another card is shown.
    card->addHideAction(UIF::CUIFWidget::CActionStopTimed::create(card));
    return card;
}

}  // namespace UIM43
