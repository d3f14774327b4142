// The embroidery window's endless embroidery views: filling the hoop with copies of the design (view 27: preview, eight directions, count, distance, scaling), the border's reference point (view 26: the design in the hoop and in the strip, the grid of nine points, the position in X and Y on the knobs) and moving the fabric (view 25: the design with the jumping arrow).
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EbyViewSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUIActionEbyTransformDesign.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyDrawerModels.h"
#include "UICEby/CUICEbyEndlessEby.h"
#include "UICI/IMIEMapAction.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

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
using Endless = UICEby::CUICEbyEndlessEby;

// Press mode that stepKey sets on the minus and plus keys; the middle keys keep their default.
constexpr std::int32_t kAutoRepeat = 1;
// The knob sweeps no fixed range: one revolution is 32 steps.
constexpr float kKnobByStep = 0.0f;
// The knobs move the design by 100 units a revolution.
constexpr float kMoveTravel = 100.0f;
// The "By" kinds go to createActionTransformDesign as relative moves for the knobs, the "To" kinds
// to EbyView::transformation for the models behind the keys and labels. They share one numbering
// in which the axes interleave: X is 0 and 1, Y is 2 and 3.
constexpr std::int32_t kMoveXBy = 1;
constexpr std::int32_t kMoveYBy = 3;
constexpr std::int32_t kMoveXTo = 0;
constexpr std::int32_t kMoveYTo = 2;
constexpr std::int32_t kScaleTo = 8;
// The crumb slides in from 64 pixels to the left in half a second.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;
constexpr std::int32_t kSlideIn = 0;
// The drawer's view options and layout numbers.
constexpr std::uint16_t kPreviewOptions = 0x1000;
// The hoop and the strip both draw from the same drawer; these options and the layout number, 0
// for the hoop and 4 for the strip, tell the two pictures apart.
constexpr std::uint16_t kBorderHoopOptions = 0xD200;
constexpr std::uint16_t kBorderStripOptions = 0x2800;
constexpr std::int32_t kBorderStripLayout = 4;
constexpr std::uint16_t kFabricOptions = 0xB200;
// The arrow jumps every 20 ticks (a second).
constexpr std::int32_t kArrowTicks = 20;
constexpr std::uint16_t kArrowId = 1;

// The stitch-out crumb and the endless embroidery's crumb beside it.
void endlessCrumbs(UIF::CUIFPanel* card, UIF::CUIFWidget* first, std::int16_t secondHeight)
{
    // The first crumb goes in before the second one's holder because their places overlap: the
    // first covers x 57 to 113 and the holder starts at 101.
    CTreeBuilder::attach(card, first);
    auto* holder = panel(101, 3, 56, 39, styleNormalFrameFlat, true);
    auto* second = panel(0, 0, 56, secondHeight, ebyStyle187, false, "w4724");
    // The offset counts inside the holder. The crumb is 56 wide, so at -64 its right edge is at -8
    // and it starts wholly left of the holder, then ends at 0.
    CTreeBuilder::fader(second, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(holder, second);
    CTreeBuilder::attach(card, holder);
}

// Pass container as true when a child is to be attached to the button, as for the keys that carry
// their own value label. The model may be null when its source object does not exist.
UIF::CUIFValueButton* valueButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                  UIF::CUIFValueModel* model, Look look, const char* help, bool container = false)
{
    return CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, width, height, model), look, container, help);
}

// The sign of the step makes the key a plus or a minus key. Wrapping is off so that a press at one
// end of the range does not jump to the other end.
UIF::CUIFValueButton* stepKey(std::int16_t x, UIF::CUIFValueModel* model, Look look, const char* help, float step)
{
    auto* key = valueButton(x, 0, 44, 44, model, look, help);
    key->setStep(step);
    key->setPressMode(kAutoRepeat);
    key->setWrapAround(false);
    return key;
}

// The middle key of a row: a press sets the neutral value; its label
// shows the value and carries the knob while it is shown.
UIF::CUIFValueButton* middleKey(CTreeBuilder& builder, UIF::CUIFValueModel* model, Look look,
                                UIF::CUIFPresentationModel* label, std::int32_t knob)
{
    auto* key = valueButton(45, 0, 94, 44, model, look, "w4752", true);
    key->setMode(UIF::CUIFValueButton::kModeReset);
    key->setWrapAround(false);
    key->setStep(0.0f);
    auto* text = modelPanel(40, 5, 45, 34, label, ebyStyle307, false, 0, "w4744");
    // The knob is bound to the model itself and not to the label's model, so a label may show a
    // scaled value while the knob still moves the raw one by 1 a step.
    builder.pushValue(text, knob, model, kKnobByStep, 1.0f);
    // Pairs with the push above: without it the knob would go on changing this value after the
    // view has been left, where other views put their own actions on the same knobs.
    builder.popOnHide(text, knob);
    CTreeBuilder::attach(key, text);
    return key;
}

// A row of minus, middle and plus keys in its frame.
UIF::CUIFPanel* row(std::int16_t y, UIF::CUIFPanel* keys)
{
    auto* holder = panel(283, y, 185, 44, applyCentredTextStyle, true);
    CTreeBuilder::attach(holder, keys);
    return holder;
}

// One direction key of the hoop filling: n selects the marker model, x and y are the key's corner
// on the card.
struct SDirection {
    std::int32_t n;
    std::int16_t x;
    std::int16_t y;
    Look look;
};

// Numbered clockwise from 1 at the top left, with 8 at the middle left. These numbers do not match
// the places in kLinkPoints: 7 is the bottom left here but the top left there, and 4 and 8 change
// sides.
constexpr SDirection kDirections[] = {
    {7, 69, 214, ebyStyle111},  {6, 146, 214, ebyStyle112}, {5, 221, 214, ebyStyle112}, {8, 69, 133, ebyStyle113},
    {4, 221, 133, ebyStyle114}, {1, 69, 51, ebyStyle115},   {2, 145, 51, ebyStyle116},  {3, 221, 51, ebyStyle117},
};

// One key of the reference grid. The same n picks the model that the key shows and the point that
// a press selects, so the two cannot drift apart.
struct SLinkPoint {
    std::int32_t n;
    std::int16_t x;
    std::int16_t y;
    Look look;
    const char* help;
};

// Positions are relative to the grid panel, in steps of 44, so three keys fill its 132 pixels.
// Number 0 is the centre, and it alone has a help text.
constexpr SLinkPoint kLinkPoints[] = {
    {7, 0, 0, ebyStyle111, nullptr},   {6, 44, 0, ebyStyle111, nullptr},  {5, 88, 0, ebyStyle111, nullptr},
    {4, 0, 44, ebyStyle114, nullptr},  {8, 88, 44, ebyStyle113, nullptr}, {1, 0, 88, ebyStyle116, nullptr},
    {2, 44, 88, ebyStyle116, nullptr}, {3, 88, 88, ebyStyle116, nullptr}, {0, 44, 44, ebyStyle119, "w4724"},
};

// Gives null without an endless embroidery object; the key is then still created, with no model
// behind it.
UIF::CUIFValueModel* marker(Endless* endless, std::int32_t n)
{
    return endless != nullptr ? endless->getModelLinkMarker(n) : nullptr;
}

UIF::CUIFValueModel* linkPoint(Endless* endless, std::int32_t n)
{
    return endless != nullptr ? endless->getModelReferenceLinkPoint(n) : nullptr;
}

}  // namespace

// The layout does not depend on the endless embroidery object: without it the same widgets are
// created with null models, and the initialising action is left out. The first crumb, the cancel
// key and the close key all send the same escape event.
UIF::CUIFPanel* CUIWinEmbroidery::buildFillHoop(CTreeBuilder& builder)
{
    Endless* const endless = getEndlessEby();
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle051, true, "t129");
    if (endless != nullptr) {
        // Tied to showing the card, because the tree is built once ahead of use while the filling
        // has to be initialised when the view appears.
        card->addShowAction(endless->createActionInitFillHoop());
    }
    auto* first = button(57, 3, 56, 39, nullptr, ebyStyle108);
    clickEvent(first, *this, EEvent::kEscape);
    endlessCrumbs(card, first, 39);

    UIF::CUIFPresentationModel* const fill =
        endless != nullptr ? static_cast<UIF::CUIFPresentationModel*>(endless->getModelFillHoop()) : nullptr;
    auto* preview = button(103, 58, 128, 194, fill, ebyStyle109, nullptr, kPreviewOptions);
    preview->setName("self");
    CTreeBuilder::attach(card, preview);
    // The switch reacts only while the selected design can be scaled.
    auto* scale = valueButton(305, 145, 139, 48, endless != nullptr ? endless->getModelScaleToFill() : nullptr,
                              ebyStyle110, "w4625");
    scale->setValueModel(EbyView::transformation(getCombinedDesign(), kScaleTo, true));
    CTreeBuilder::attach(card, scale);
    // Attached after the preview because the keys lie across its border: the preview spans x 103
    // to 231, the left keys reach to 113 and the right ones start at 221.
    for (const SDirection& direction : kDirections) {
        CTreeBuilder::attach(
            card, valueButton(direction.x, direction.y, 44, 44, marker(endless, direction.n), direction.look, "w4656"));
    }

    auto* confirm = button(385, 214, 82, 44, nullptr, ebyStyle016, "w0315");
    // Confirm gets the applying action first and the OK event second; cancel below has just the
    // event, so leaving that way does not apply the filling.
    click(confirm, endless != nullptr ? endless->createActionApplyFillHoop() : nullptr);
    clickEvent(confirm, *this, EEvent::kOK);
    CTreeBuilder::attach(card, confirm);
    auto* cancel = button(305, 214, 82, 44, nullptr, ebyStyle017, "w0266");
    clickEvent(cancel, *this, EEvent::kEscape);
    CTreeBuilder::attach(card, cancel);

    UIF::CUIFValueModel* const count = endless != nullptr ? endless->getModelRepeatCount() : nullptr;
    auto* countKeys = panel(0, 0, 185, 44, styleNormalFrameThin, true);
    CTreeBuilder::attach(countKeys, stepKey(138, count, ebyStyle242, "w5179", 1.0f));
    CTreeBuilder::attach(countKeys, middleKey(builder, count, ebyStyle243,
                                              new UIF::CUIFNumericTextPresentationModel(count, "%.0f x", 1.0f),
                                              CTreeBuilder::kEncoder1));
    CTreeBuilder::attach(countKeys, stepKey(0, count, ebyStyle244, "w5180", -1.0f));
    CTreeBuilder::attach(card, row(51, countKeys));

    UIF::CUIFValueModel* const distance = endless != nullptr ? endless->getModelDistance() : nullptr;
    auto* distanceKeys = panel(0, 0, 185, 44, styleNormalFrameThin, true);
    // The model counts in tenths of a millimetre and only the label converts: a raw 25 times 0.1
    // shows as "2.5 mm". The keys and knob 2 step the raw value by 1, which is 0.1 mm on the
    // label.
    CTreeBuilder::attach(distanceKeys,
                         middleKey(builder, distance, ebyStyle245,
                                   new UIF::CUIFNumericTextPresentationModel(
                                       new UIF::CUIFMultipliedValueModel(distance, 0.1f), "%.1f mm", 0.1f),
                                   CTreeBuilder::kEncoder2));
    CTreeBuilder::attach(distanceKeys, stepKey(138, distance, ebyStyle242, "w4624", 1.0f));
    CTreeBuilder::attach(distanceKeys, stepKey(0, distance, ebyStyle244, "w4624", -1.0f));
    CTreeBuilder::attach(card, row(97, distanceKeys));

    auto* close = button(437, 3, 39, 39, nullptr, ebyStyle429);
    clickEvent(close, *this, EEvent::kEscape);
    clickOnRelease(close);
    CTreeBuilder::attach(card, close);
    CTreeBuilder::attach(card, buildSidePanelFrame(builder, 0));
    return card;
}

// Grid, strip, axis keys and knobs act on the design or the border directly, so the confirm key
// has nothing to apply and just sends the event that leads on. The first crumb is a plain panel
// here, not a key that goes back.
UIF::CUIFPanel* CUIWinEmbroidery::buildBorderReference(CTreeBuilder& builder)
{
    Endless* const endless = getEndlessEby();
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle039, true, "t129");
    endlessCrumbs(card, panel(57, 3, 56, 39, ebyStyle078), 39);

    auto* hoop = modelPanel(65, 46, 116, 216, getDrawer(), applyCentredTextStyle, false, kBorderHoopOptions);
    hoop->setName("self");
    hoop->setUserValueFromInt(0);
    CTreeBuilder::attach(card, hoop);
    // A press on the strip chooses the border's reference end point there.
    auto* strip = modelPanel(186, 46, 235, 40, getDrawer(), ebyStyle217, false, kBorderStripOptions);
    strip->setName("self");
    strip->setUserValueFromInt(kBorderStripLayout);
    // The action belongs to the drawer and may be absent; the strip then just shows the design and
    // ignores where it is pressed.
    if (UICEby::CUICEbyDrawer* const drawer = getDrawer();
        drawer != nullptr && drawer->getActionSelectBorderRefEndPoint() != nullptr) {
        strip->addPressPositionAction(drawer->getActionSelectBorderRefEndPoint());
    }
    CTreeBuilder::attach(card, strip);

    auto* grid = panel(291, 88, 132, 132, styleNormalFlatLineBlack, true, "w4724");
    for (const SLinkPoint& point : kLinkPoints) {
        auto* key = button(point.x, point.y, 44, 44, linkPoint(endless, point.n), point.look, point.help);
        click(key, endless != nullptr ? endless->createActionSelectReferenceLinkPoint(point.n) : nullptr);
        CTreeBuilder::attach(grid, key);
    }
    CTreeBuilder::attach(card, grid);
    CTreeBuilder::attach(card, buildMenuBar(EMenuBar::kC));

    auto* confirm = button(343, 219, 82, 44, nullptr, ebyStyle016, "w0315");
    clickEvent(confirm, *this, EEvent::kEndlessFillHoop);
    CTreeBuilder::attach(card, confirm);
    auto* cancel = button(263, 219, 82, 44, nullptr, ebyStyle017, "w0266");
    clickEvent(cancel, *this, EEvent::kEscape);
    CTreeBuilder::attach(card, cancel);

    // The position in X and Y: a press centres that axis, the knobs move.
    struct SAxis {
        // One axis: kind selects the position model for the key and its label, moveBy the relative
        // move that the knob performs.
        std::int16_t y;
        Look look;
        Look valueLook;
        std::int32_t kind;
        std::int32_t knob;
        std::int32_t moveBy;
    };
    const SAxis axes[] = {
        {88, ebyStyle052, ebyStyle109, kMoveXTo, CTreeBuilder::kEncoder1, kMoveXBy},
        {138, ebyStyle053, styleTextFont5TwoStates, kMoveYTo, CTreeBuilder::kEncoder2, kMoveYBy},
    };
    // May be null; the axis keys are then still built and can centre the design, but the knobs are
    // not bound.
    UICI::IMIEMapAction* const knobs = mieMapAction();
    for (const SAxis& axis : axes) {
        auto* key = valueButton(184, axis.y, 106, 48, EbyView::transformation(getCombinedDesign(), axis.kind, true),
                                axis.look, "w4744", true);
        key->setMode(UIF::CUIFValueButton::kModeReset);
        if (knobs != nullptr) {
            // Push and pop use the same knob number and follow the key's showing and hiding, so X
            // holds knob 1 and Y knob 2 just while this view is up.
            key->addShowAction(
                knobs->createActionPushAction(axis.knob, createActionTransformDesign(axis.moveBy), kMoveTravel));
            key->addHideAction(knobs->createActionPopAction(axis.knob));
        }
        CTreeBuilder::attach(key,
                             modelPanel(50, 8, 40, 32, EbyView::transformation(getCombinedDesign(), axis.kind, true),
                                        axis.valueLook, false, 0, "w4744"));
        CTreeBuilder::attach(card, key);
    }
    CTreeBuilder::attach(card, buildSidePanelFrame(builder, 0));
    // Over all the side panel's buttons but the hoop's.
    CTreeBuilder::attach(card, panel(4, 0, 47, 87, ebyStyle054));
    // The first cover ends at y 87 and this one starts at 134, which leaves a gap of 47 pixels for
    // the hoop's button. Both must be attached after the side panel frame to lie over it.
    CTreeBuilder::attach(card, panel(4, 134, 47, 136, ebyStyle054));
    return card;
}

// Needs no endless embroidery object: the picture comes from the drawer and the keys only send
// events. The builder is used just for the side panel frame, which stays uncovered in this view.
UIF::CUIFPanel* CUIWinEmbroidery::buildBorderFabric(CTreeBuilder& builder)
{
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle039, true, "t129");
    endlessCrumbs(card, panel(57, 3, 56, 39, ebyStyle078), 40);

    auto* design = modelPanel(152, 59, 185, 178, getDrawer(), applyCentredTextStyle, true, kFabricOptions);
    design->setName("self");
    design->setUserValueFromInt(0);
    // The arrow jumps up from its lower place every second.
    auto* arrow = CTreeBuilder::shape(new UIF::CUIFCardDeck(67, 66, 50, 106), styleNormalFrameThin, true);
    // The range must equal the number of places in the loop below, since each place adds one card.
    CTreeBuilder::rangeDeck(arrow, 2);
    arrow->setAutoAdvance(kArrowTicks);
    struct SPlace {
        std::int16_t y;
        Look look;
    };
    // The order is the order of the deck: the low place first, then the high one. The arrow is 50
    // tall in a holder of 106, so y 56 puts it on the bottom edge and y 0 on the top edge.
    for (const SPlace& place : {SPlace{56, ebyStyle246}, SPlace{0, ebyStyle247}}) {
        auto* holder = panel(0, 0, 50, 106, styleNormalFrameFlat, true);
        CTreeBuilder::attach(holder,
                             CTreeBuilder::shape(new UIF::CUIFPanel(0, place.y, 50, 50, kArrowId), place.look, false));
        CTreeBuilder::attach(arrow, holder);
    }
    CTreeBuilder::attach(design, arrow);
    CTreeBuilder::attach(card, design);
    CTreeBuilder::attach(card, buildMenuBar(EMenuBar::kC));

    auto* confirm = button(343, 219, 82, 44, nullptr, ebyStyle016, "w0315");
    clickEvent(confirm, *this, EEvent::kOK);
    CTreeBuilder::attach(card, confirm);
    // Styled as cancel, but it goes on to the next repeat.
    auto* next = button(263, 219, 82, 44, nullptr, ebyStyle017, "w0266");
    clickEvent(next, *this, EEvent::kEndlessFillHoop);
    CTreeBuilder::attach(card, next);
    CTreeBuilder::attach(card, buildSidePanelFrame(builder, 0));
    return card;
}

}  // namespace UIM43
