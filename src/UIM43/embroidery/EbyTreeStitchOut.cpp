// The embroidery window's stitch-out screens: view 8 while the machine stitches (design, progress bars, remaining times, three parameter toggles) and view 7 while a stitch-out stands (design, remaining times, the scrolling tool column, the stop-layer row with its step buttons); both with the side panel of the setting cards.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"

#include <span>

namespace UIM43 {

namespace {

using EbyTree::click;
using Look = CTreeBuilder::Look;

constexpr std::int32_t kEnduranceTest = 410;
constexpr std::int32_t kDraftMode = 483;
constexpr std::int32_t kMonochrome = 135;
constexpr std::int32_t kCutOnTrim = 393;
// While its model reports itself invisible the button stays, disabled.
constexpr std::uint32_t kDisableInsteadOfHide = 1;
// These two are press modes for value buttons: the stop-layer step buttons use the first and the
// basting button the second.
constexpr std::int32_t kAutoRepeat = 1;
constexpr std::int32_t kLongPress = 2;
// The stop-layer list keeps the models of the row's other children.
constexpr std::uint32_t kKeepChildModels = 4;

// A panel on `model` (none: its own plain model).
UIF::CUIFPanel* modelPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                           UIF::CUIFPresentationModel* model, Look look, bool container = false,
                           std::uint16_t style = 0)
{
    // The panel constructors take an id before the style, so an id has to be passed just to reach
    // the style.
    constexpr std::uint16_t kNoId = 0;
    auto* made = model != nullptr ? new UIF::CUIFPanel(x, y, width, height, model, kNoId, style)
                                  : new UIF::CUIFPanel(x, y, width, height, kNoId, style);
    return CTreeBuilder::shape(made, look, container);
}

// Hides the file's model argument for panels that only show a look; the null model selects the
// constructor without one.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container = false)
{
    return modelPanel(x, y, width, height, nullptr, look, container);
}

// The model may be null when the control or the design is absent; the button is then built without
// a value to change. The same kind of button also serves for stepping, once the caller sets a
// press mode and a step as buildStopLayerRow's neighbours in buildStitchOutStopped do.
UIF::CUIFValueButton* toggle(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                             UIF::CUIFValueModel* model, Look look, const char* help)
{
    return CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, width, height, model), look, false, help);
}

// A progress bar in its frame.
UIF::CUIFPanel* progress(std::int16_t y, UIF::CUIFValueModel* model)
{
    // The bar of 151 x 16 at 5, 2 leaves an even border in the frame of 161 x 20: 5 pixels at each
    // side, 2 above and below.
    auto* frame = panel(145, y, 161, 20, ebyStyle079, true);
    auto* bar = CTreeBuilder::shape(new UIF::CUIFBarGraph(5, 2, 151, 16, model), ebyStyle166, false);
    bar->setOwnDrawing(true);
    CTreeBuilder::attach(frame, bar);
    return frame;
}

// The type is the value a card answers to, not its position in the table. Type 20 is at index 10,
// so the cards can't be found by counting.
struct SStopLayerType {
    std::int32_t type;
    Look look;
};

constexpr SStopLayerType kStopLayerTypes[] = {
    {0, ebyStyle287},  {1, ebyStyle288},  {2, ebyStyle289},  {3, ebyStyle290}, {4, ebyStyle291},
    {5, ebyStyle292},  {6, ebyStyle293},  {7, ebyStyle294},  {8, ebyStyle295}, {9, ebyStyle296},
    {20, ebyStyle297}, {21, ebyStyle298}, {22, ebyStyle299},
};

}  // namespace

// Every model of the control is asked for behind a null check, so the screen can be built without
// a control: the bars and times are then there but have no data.
UIF::CUIFPanel* CUIWinEmbroidery::buildStitchOutRunning(CTreeBuilder& builder)
{
    UICEby::CUICEbyControl* const control = getControl();
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle039, true);
    // The design view goes in before the endurance toggle, which lies inside its area at 326, 49;
    // attached the other way round, the view would come over the button.
    CTreeBuilder::attach(card,
                         modelPanel(64, 46, 362, 170, getDrawer(), styleNormalTextFont5, false, kDesignViewOptions));
    CTreeBuilder::attach(card, toggle(326, 49, 95, 36, parameterAdapter(kEnduranceTest), ebyStyle075, "w4657"));
    CTreeBuilder::attach(card, buildMenuBar(EMenuBar::kB));
    CTreeBuilder::attach(card, toggle(314, 217, 56, 48, parameterAdapter(kDraftMode), ebyStyle077, "w4780"));
    CTreeBuilder::attach(card, panel(57, 3, 56, 39, ebyStyle078));
    // The two bars pair with the time panels below by height: the total is at y 220 with its time
    // at 221, the current layer at y 241 with its time at 242.
    CTreeBuilder::attach(card, progress(220, control != nullptr ? control->getModelTotalRemainingStitches() : nullptr));
    CTreeBuilder::attach(card, progress(241, control != nullptr ? control->getModelLayerRemainingStitches() : nullptr));
    CTreeBuilder::attach(
        card, modelPanel(62, 221, 82, 18, control != nullptr ? control->getModelTotalRemainingStitchingTime() : nullptr,
                         ebyStyle080));
    CTreeBuilder::attach(
        card, modelPanel(62, 242, 82, 18, control != nullptr ? control->getModelLayerRemainingStitchingTime() : nullptr,
                         ebyStyle081));
    CTreeBuilder::attach(card, buildSidePanelFrame(builder, 0));
    // Must follow the side panel, which it partly covers. It spans y 46 to 225, which takes in the
    // foot, hoop and needle buttons and nearly all of the feed dog button (183 to 227), and leaves
    // tension above and bobbin below free. Those four are the same buttons that get the main drive
    // model in buildSidePanelFrame.
    CTreeBuilder::attach(card, panel(1, 46, 48, 179, ebyStyle082));
    auto* monochrome = toggle(372, 217, 56, 48, parameterAdapter(kMonochrome), ebyStyle083, "w0142");
    monochrome->setPressModeFlags(kDisableInsteadOfHide, true);
    CTreeBuilder::attach(card, monochrome);
    return card;
}

// The step buttons and the stop-layer row both take their selector from the combined design, which
// is how a step changes what the row shows. Without a design the buttons have no model.
UIF::CUIFPanel* CUIWinEmbroidery::buildStitchOutStopped(CTreeBuilder& builder)
{
    UICEby::CUICEbyControl* const control = getControl();
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    UIF::CUIFValueModel* const selector = design != nullptr ? design->getModelStopLayerSelector() : nullptr;

    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle039, true);
    CTreeBuilder::attach(card, panel(57, 3, 56, 39, ebyStyle078));
    // The view ends at x 357, just before the tool column at 359. The two time panels at y 174 and
    // 196 lie inside it, so they are attached after it.
    CTreeBuilder::attach(card,
                         modelPanel(61, 45, 296, 172, getDrawer(), styleNormalTextFont5, false, kDesignViewOptions));
    CTreeBuilder::attach(
        card, modelPanel(63, 174, 100, 20,
                         control != nullptr ? control->getModelTotalRemainingStitchingTime() : nullptr, ebyStyle098));
    CTreeBuilder::attach(
        card, modelPanel(63, 196, 100, 20,
                         control != nullptr ? control->getModelLayerRemainingStitchingTime() : nullptr, ebyStyle099));
    CTreeBuilder::attach(card, buildStitchOutTools());
    // Comes before the step buttons, because they lie on its ends: the row runs from x 62 to 360,
    // the buttons from 63 to 114 and from 308 to 359.
    CTreeBuilder::attach(card, buildStopLayerRow());

    // Step through the stop layers, repeating while held, no wrap-around.
    for (const bool down : {true, false}) {
        auto* step =
            toggle(down ? 63 : 308, 220, 51, 42, selector, down ? ebyStyle100 : ebyStyle101, down ? "w5016" : "w5015");
        step->setPressMode(kAutoRepeat);
        // Holding a button therefore stops at the first or last layer instead of jumping to the
        // other end.
        step->setWrapAround(false);
        if (down) {
            // Only the down button needs this; the up button keeps the default step of the value
            // button.
            step->setStep(-1.0f);
        }
        CTreeBuilder::attach(card, step);
    }
    CTreeBuilder::attach(card, buildMenuBar(EMenuBar::kG));
    CTreeBuilder::attach(card, buildSidePanelFrame(builder, 0));
    return card;
}

// The frame shows 222 of the column's 404 pixels, so 182 remain to scroll. The eight cells are 48
// high and start every 50 pixels, from y 4 to y 354, where the last one ends at 402. One more cell
// needs 50 more pixels of column height.
UIF::CUIFPanel* CUIWinEmbroidery::buildStitchOutTools()
{
    UICEby::CUICEbyControl* const control = getControl();
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    auto* frame = panel(359, 43, 69, 222, styleNormalFrameThin, true);
    auto* column = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 69, 404), styleNormalFrameThin, true);

    // Basting stitches: a long press steps the three kinds.
    UIF::CUIFValueModel* const basting = control != nullptr ? control->getModelAddBastingStitches() : nullptr;
    auto* bastingCell = panel(3, 4, 56, 48, styleNormalFrameThin, true);
    // The button and the deck inside it share one model: the button changes the value and the deck
    // follows with the matching card, so neither has to know of the other.
    auto* bastingButton = CTreeBuilder::shape(new UIF::CUIFValueButton(0, 0, 56, 48, basting), ebyStyle285, true);
    bastingButton->setPressMode(kLongPress);
    auto* kinds = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 56, 48, basting), styleNormalFrameFlat, true);
    // The range must equal the number of panels attached below, one for each kind.
    CTreeBuilder::rangeDeck(kinds, 3);
    CTreeBuilder::attach(kinds, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 48), ebyStyle367, false, "w4597"));
    CTreeBuilder::attach(kinds, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 48), ebyStyle367, false, "w4597"));
    CTreeBuilder::attach(kinds, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 48), ebyStyle368, false, "w4655"));
    CTreeBuilder::attach(bastingButton, kinds);
    CTreeBuilder::attach(bastingCell, bastingButton);
    CTreeBuilder::attach(column, bastingCell);

    auto* moveHoop = CTreeBuilder::shape(new UIF::CUIFActionButton(3, 54, 56, 48), ebyStyle232, false, "w0415");
    // The click helper ignores a null action, so the button is also built when the window has none
    // for it.
    click(moveHoop, getActionEbyMoveHoop());
    CTreeBuilder::attach(column, moveHoop);

    UIF::CUIFPresentationModel* const skip = control != nullptr ? control->getModelSkipStitches() : nullptr;
    // The constructor with a model is used only when there is one; otherwise the button has no
    // presentation model but still gets its click.
    auto* skipButton =
        skip != nullptr ? new UIF::CUIFActionButton(3, 104, 56, 48, skip) : new UIF::CUIFActionButton(3, 104, 56, 48);
    CTreeBuilder::shape(skipButton, ebyStyle233, false, "w0133");
    click(skipButton, getActionEbySkipStitches());
    CTreeBuilder::attach(column, skipButton);

    CTreeBuilder::attach(column, toggle(3, 154, 56, 48, parameterAdapter(kCutOnTrim), ebyStyle234, "w4657"));
    auto* monochrome = toggle(3, 204, 56, 48, parameterAdapter(kMonochrome), ebyStyle083, "w0142");
    monochrome->setPressModeFlags(kDisableInsteadOfHide, true);
    CTreeBuilder::attach(column, monochrome);
    CTreeBuilder::attach(column, toggle(3, 254, 56, 48, parameterAdapter(kDraftMode), ebyStyle077, "w4780"));

    auto* resequenceCell = panel(3, 304, 56, 48, styleNormalFrameThin, true);
    // The button sits at 0, 0 because its cell already carries the place in the column; move the
    // cell, not the button.
    auto* resequence = toggle(0, 0, 56, 48, control != nullptr ? control->getModelResequenceColorLayers() : nullptr,
                              ebyStyle286, "w4785");
    resequence->setPressModeFlags(kDisableInsteadOfHide, true);
    CTreeBuilder::attach(resequenceCell, resequence);
    CTreeBuilder::attach(column, resequenceCell);

    // Fills the hoop with the selected design: shown while there is one.
    auto* endless = CTreeBuilder::shape(
        design != nullptr ? new UIF::CUIFActionButton(3, 354, 56, 48, design->getModelCanDeleteSelectedDesign())
                          : new UIF::CUIFActionButton(3, 354, 56, 48),
        ebyStyle235, false, "w5515");
    click(endless, getActionEbyEndlessFillHoop());
    CTreeBuilder::attach(column, endless);

    CTreeBuilder::attach(frame, column);
    return frame;
}

// Builds a list with a single row whose contents follow the selector, rather than one row for each
// stop layer. Stepping changes the models behind the row, and the row itself stays the same
// widget.
UIF::CUIFList* CUIWinEmbroidery::buildStopLayerRow()
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    // The cast is unchecked and relies on the design returning this selector type; it is needed
    // for getModelBrightColor and getModelStopLayerType, which are called on the selector below.
    auto* const selector =
        design != nullptr
            ? static_cast<UICEby::CUICEbyCombinedDesign::CModelStopLayerSelector*>(design->getModelStopLayerSelector())
            : nullptr;
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(62, 219, 298, 44, selector), styleNormalFrameThin, true);
    list->setOptionFlags(kKeepChildModels, true);
    list->setTemplateMode(false);
    // One row at a time, in line with the list's height of 44, which is also the height of the
    // row.
    list->setPageSize(1);

    // A container, since the names and the type picture are both attached to it.
    auto* row = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 298, 44), ebyStyle179, true, "w4983");
    auto* names = panel(50, 4, 198, 37, ebyStyle236, true);
    // The selected stop layer's thread brand and code, in the text colour
    // its thread's brightness asks for.
    auto* bright = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, 198, 36, selector != nullptr ? selector->getModelBrightColor() : nullptr),
        styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(bright, 2);
    UIF::CUIFPresentationModel* const brandName =
        design != nullptr ? design->getModelCurrentStopLayerThreadBrand() : nullptr;
    UIF::CUIFPresentationModel* const threadCode =
        design != nullptr ? design->getModelCurrentStopLayerThreadCode() : nullptr;
    // The order of the loop is the order of the cards: false makes card 0 and true card 1,
    // matching the two states of the bright colour model. Reversing it would give each thread the
    // other one's text colour.
    for (const bool brightColour : {false, true}) {
        const Look text = brightColour ? ebyStyle370 : ebyStyle369;
        auto* face = panel(0, 0, 198, 36, styleNormalFrameFlat, true);
        // Both faces are bound to the same brand and code models and differ only in their looks,
        // so switching the face never changes the text.
        CTreeBuilder::attach(face, modelPanel(54, 3, 147, 16, brandName, text));
        CTreeBuilder::attach(face, modelPanel(54, 18, 35, 16, threadCode, text));
        // Bound to the selector itself, and the one panel of the face whose bright and normal
        // looks are not the pair used for the brand and code.
        CTreeBuilder::attach(face, modelPanel(32, 0, 20, 36, selector, brightColour ? ebyStyle371 : ebyStyle209));
        CTreeBuilder::attach(bright, face);
    }
    CTreeBuilder::attach(names, bright);
    CTreeBuilder::attach(row, names);

    // Has the same origin in the row as the names panel, 50, 4, and is attached after it, so the
    // picture covers the left 33 pixels of that panel. The texts in the faces begin at x 32 or
    // further right.
    auto* types = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(50, 4, 33, 35, selector != nullptr ? selector->getModelStopLayerType() : nullptr),
        styleNormalFrameFlat, true);
    // The range is the number of entries, 13, although the highest type is 22, because in this
    // mode a card is chosen by the value given to it.
    CTreeBuilder::rangeDeck(types, static_cast<std::int32_t>(std::size(kStopLayerTypes)),
                            UIF::CUIFCardDeck::kModeUserValue);
    for (const SStopLayerType& type : kStopLayerTypes) {
        // Uses attachCard, not attach, so that each panel carries its type: the panel for type 20
        // answers to 20 and not to its index 10.
        CTreeBuilder::attachCard(types, panel(0, 0, 33, 35, type.look), type.type);
    }
    CTreeBuilder::attach(row, types);
    list->addItem(row);
    return list;
}

}  // namespace UIM43
