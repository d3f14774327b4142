/*
 * Builds the window that pages through the violated conditions of a model, one at a time, each
 * with its picture or animation. The constant table kCards describes a card for each known item
 * id, and createCard turns a row into a panel according to its layout. The cards sit in a deck
 * inside the single item of a list, and the deck picks the card whose user value is the item id.
 * Around the list stand a close button, an answer deck that swaps cancel for OK, and paging
 * controls that depend on the number of pending conditions. createWindow checks the model for null
 * before it calls the other builders, which use the model unchecked and so depend on that order.
 */
#include "UIM43/popups/CUIWinViolatedConditions.h"

#include "UICUtil/CUIBackgroundImagePresentationModel.h"
#include "UICUtil/CUIModelViolatedConditions.h"

#include "UICI/IMIEMapAction.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/PegThing.h"

#include <iterator>

namespace UIM43 {

namespace {

using UIF::CUIFColor;
using ELayout = CUIWinViolatedConditions::ELayout;
using ETransparency = CUIWinViolatedConditions::ETransparency;
using SCard = CUIWinViolatedConditions::SCard;

constexpr std::uint32_t kStateNormal = 0;
constexpr std::uint32_t kStateDisabled = 1;
constexpr std::uint32_t kStateSelected = 2;
constexpr std::uint32_t kStatePressed = 4;
constexpr std::uint32_t kStateHeldDown = 6;
// The numbers of the two knobs, as handed to the knob actions in addHelpLayout.
constexpr std::int32_t kKnob1 = 1;
constexpr std::int32_t kKnob2 = 2;
constexpr std::int32_t kTextFont = 5;
constexpr std::int32_t kPageFont = 1;
constexpr std::int32_t kWarningFont = 8;
constexpr const char* kMainShaftText =
    "Upper Mainshaft Position is not synchronized! Normal Operation is not possible anymore! Please contact your "
    "Dealer for further Information.";

// Short forms that keep the table rows below on one line. They name the colour of a picture that
// is made transparent, or none.
constexpr auto W = ETransparency::kWhite;
constexpr auto B = ETransparency::kBlack;
constexpr auto N = ETransparency::kNone;

// A single picture: the item, the picture, the picture's frame style, its
// transparency, the card's name and the inner panel.
constexpr SCard picture(std::int32_t item, const char* name, std::uint32_t frameStyle = 2, ETransparency t = W,
                        bool named = true, bool inner = false)
{
    // The trailing fields are the foot's name and the plate and foot positions, which a picture
    // row does not use. A plain row such as picture(21, "B2749", 1) therefore means frame style 1,
    // white transparent, with the card name set and no inner panel.
    return SCard{item, ELayout::kPicture, name, frameStyle, t, named, inner, nullptr, 0, 0, 0, 0};
}
constexpr SCard inner(std::int32_t item, const char* name, ETransparency t = W, bool named = true)
{
    // Fixes frame style 2 and sets the inner flag, which makes createCard put the picture on a
    // panel in a nested deck instead of on the card itself.
    return picture(item, name, 2, t, named, true);
}
constexpr SCard layout(std::int32_t item, ELayout kind, bool named = false)
{
    // The picture stays null here, so this form suits the layouts whose builders bring their own
    // pictures or text and do not read that field.
    return SCard{item, kind, nullptr, 1, W, named, false, nullptr, 0, 0, 0, 0};
}
constexpr SCard tool(std::int32_t item, const char* plate, const char* foot, std::int16_t plateX, std::int16_t plateY)
{
    // The picture field holds the stitch plate, and the foot's position is derived from it. With
    // the plate at y 178 the foot sits at 85 and ends at 85 + 91 = 176, just above it; with the
    // plate at 144 it sits at 51 and ends at 142. Rows without a plate pass null and -1 and also
    // get 51.
    return SCard{item,   ELayout::kTool, plate, 1,
                 W,      false,          false, foot,
                 plateX, plateY,         188,   static_cast<std::int16_t>(plate != nullptr && plateY == 178 ? 85 : 51)};
}

// The first number of a row is the item id, which becomes the card's user value, so it must appear
// once in the table. Pictures may repeat: items 30, 36 and 40 share B2750. The lookup goes by id,
// so the order of the rows does not matter for it. The window builds a card for each row on every
// opening, which makes a new row cost widgets even if its condition never occurs.
constexpr SCard kCards[] = {
    layout(24, ELayout::kFootUp),
    layout(23, ELayout::kFootDown),
    inner(19, "B2852_TRANPORTEUR_ABSENKEN"),
    inner(20, "B2853_TRANPORTEUR_HEBEN"),
    picture(21, "B2749", 1),
    inner(15, "B2874_STICKFUSS_BEFESTIGEN"),
    inner(5, "B2857"),
    layout(7, ELayout::kModule),
    inner(14, "B2854"),
    inner(18, "B2855"),
    inner(25, "B2871_UPPER"),
    inner(27, "B2869_LOWER"),
    inner(26, "B2870_MIDDLE", B, false),
    layout(3, ELayout::kStitchRegulatorFoot),
    picture(1, "B2745", 1),
    picture(34, "B2758", 1),
    picture(36, "B2750", 1),
    inner(17, "B2872_RAHMEN_KALIBREIREN", B),
    picture(38, "B2751", 1, N),
    picture(30, "B2750", 1),
    picture(31, "B2740", 1, N),
    picture(32, "B2741", 1),
    picture(33, "B2742", 1),
    picture(39, "B2743", 1),
    picture(40, "B2750", 1),
    picture(41, "B2746", 1),
    picture(42, "B2752", 1),
    inner(8, "B2873_STICKRAHMENBEWEGUNG"),
    picture(4, "ANIMATION_100", 1),
    picture(45, "B2757", 1),
    inner(6, "B2857"),
    picture(49, "ANIMATION_24", 1),
    picture(43, "B2754", 1),
    picture(35, "B2759", 1),
    layout(51, ELayout::kText),
    picture(52, "B2748", 1, B),
    picture(53, "B2748", 1, B),
    picture(54, "B2748", 1, B),
    picture(57, "B2734", 1),
    picture(59, "B2761", 1),
    picture(47, "B2757", 1),
    picture(48, "B2757", 1),
    tool(60, "ICONNEEDLESELECTIONSTITCH_PLATE_PUNCH", "PRESSER_FOOT_PUNCH", 178, 178),
    picture(2, "B2745", 1),
    picture(9, "ANIMATION_100", 1),
    picture(71, "B2760", 1),
    tool(62, "ICONNEEDLESELECTIONSTITCH_PLATE_CUT", "PRESSER_FOOT_GEMLINE", 178, 144),
    layout(67, ELayout::kHelp),
    tool(63, nullptr, "PRESSER_FOOT_PAINT", -1, 0),
    tool(61, "ICONNEEDLESELECTIONSTITCH_PLATE_CUT", "PRESSER_FOOT_CUT", 178, 144),
    picture(10, "BRUSHLINEHOOPS", 1),
    tool(64, "ICONNEEDLESELECTIONSTITCH_PLATE_ZZ90", "PRESSER_FOOT_LOOPING", 178, 144),
    picture(29, "ANIMATION_RAISETHREADER", 1, N),
    tool(66, "ICONNEEDLESELECTIONSTITCH_PLATE_ZZ0", "PRESSER_FOOT_EMBROIDERY", 178, 144),
    picture(16, "B2760", 1),
    tool(65, nullptr, "PRESSER_FOOT_COUCHING", -1, 0),
};

// The first and third arguments are alignment codes, each followed by an offset in pixels. Code 1
// with offset 0 on both axes is what centred() returns.
UIF::CUIFPlacement place(std::int32_t horizontal, std::int16_t x, std::int32_t vertical, std::int16_t y)
{
    UIF::CUIFPlacement placement;
    placement.set(horizontal, x, vertical, y, false);
    return placement;
}
UIF::CUIFPlacement centred()
{
    return place(1, 0, 1, 0);
}

// A named picture of the archives, with its transparent colour.
UIF::IUIFBitmapProvider* bitmap(const char* name, ETransparency transparency = W)
{
    // The name must lead to a provider, since the pointer is used at once when a colour is set.
    // With kNone the provider is returned as it is, without touching its transparent colour.
    UIF::CUIFLoadableBitmapProvider* const provider = UIF::getBitmapProvider(name);
    if (transparency == W) {
        provider->setTransparentColor(255, 255, 255);
    } else if (transparency == B) {
        provider->setTransparentColor(0, 0, 0);
    }
    return provider;
}

UIF::CUIFVisualAspect* aspect(std::uint32_t state, std::uint32_t frameStyle)
{
    auto* made = new UIF::CUIFVisualAspect(state);
    made->setFrameStyle(frameStyle);
    return made;
}

UIF::CUIFVisualAspect* filled(std::uint32_t state, std::uint32_t frameStyle, const CUIFColor& fill)
{
    UIF::CUIFVisualAspect* const made = aspect(state, frameStyle);
    // fillColor() gives access to the look's own colour, so the assignment changes the look in
    // place.
    made->fillColor() = fill;
    return made;
}

// A look whose background is a picture (and optionally a foreground picture over it).
UIF::CUIFVisualAspect* pictureLook(std::uint32_t state, const char* background, const char* foreground = nullptr,
                                   ETransparency transparency = W)
{
    // A null name skips that layer, so one function serves looks with a background, with a
    // foreground or with both. The transparency applies to both pictures alike.
    UIF::CUIFVisualAspect* const made = aspect(state, 1);
    if (background != nullptr) {
        made->backgroundBitmap()->setProvider(bitmap(background, transparency), centred());
    }
    if (foreground != nullptr) {
        made->foregroundBitmap()->setProvider(bitmap(foreground, transparency), centred());
    }
    return made;
}

// A look that shows one picture in the foreground.
UIF::CUIFVisualAspect* foregroundLook(std::uint32_t frameStyle, const char* name, const UIF::CUIFPlacement& where,
                                      ETransparency transparency = W)
{
    UIF::CUIFVisualAspect* const made = aspect(kStateNormal, frameStyle);
    made->foregroundBitmap()->setProvider(bitmap(name, transparency), where);
    return made;
}

// Gives the panel exactly one look, and callers add more for further states. createCard later
// reaches this first look through currentVisualAspect to change it.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                      UIF::CUIFVisualAspect* look, std::uint16_t id = 0)
{
    auto* made = new UIF::CUIFPanel(x, y, width, height, id);
    made->addVisualAspect(look);
    return made;
}

void addContainer(PegThing* parent, UIF::CUIFWidget* child)
{
    // Sets the ordered status before attaching the child; it is used for panels that have children
    // of their own.
    child->addStatus(PegThing::kStatusOrdered);
    parent->add(child, false);
}

// Makes a deck without a selector model; the caller decides how it turns, by auto-advance or by a
// paging mode. The answer and paging decks are built directly instead, because they need a model
// in the constructor.
UIF::CUIFCardDeck* deck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height)
{
    auto* made = new UIF::CUIFCardDeck(x, y, width, height);
    made->addVisualAspect(aspect(kStateNormal, 1));
    made->addStatus(PegThing::kStatusOrdered);
    return made;
}

// Two frames of the presser foot: the base icon and the foot moving by the overlay's offsets.
UIF::CUIFWidget* footAnimation(const char* base, std::int16_t firstY, std::int16_t secondY)
{
    UIF::CUIFCardDeck* const frames = deck(186, 79, 93, 93);
    frames->setAutoAdvance(CUIWinViolatedConditions::kFootTicks);
    // The two offsets are the y of the foot over a base icon that stays still. As y grows
    // downwards, 6 then 0 makes the foot rise for kFootUp, while 0 then 7 makes it sink for
    // kFootDown.
    for (const std::int16_t offset : {firstY, secondY}) {
        UIF::CUIFPanel* const frame = panel(0, 0, 93, 93, foregroundLook(1, base, place(2, 0, 2, 0)));
        frame->addStatus(PegThing::kStatusOrdered);
        frame->add(panel(0, offset, 93, 93, foregroundLook(1, "ICON_07_023_01", place(0, 0, 0, 0)), 1), false);
        frames->addCard(frame);
    }
    return frames;
}

// The module waits: the hourglass, two frames of the module and the hoop's marker, and the page over them.
void addModuleAnimation(UIF::CUIFPanel* card)
{
    // The hourglass is drawn by a look of the card itself, while the moving parts below it are
    // child widgets.
    card->addVisualAspect(foregroundLook(1, "ICONHOURGLASS_NORMAL", place(1, 0, 0, 100)));
    UIF::CUIFCardDeck* const frames = deck(107, 112, 270, 100);
    frames->setAutoAdvance(CUIWinViolatedConditions::kModuleTicks);
    // The two frames differ in the marker's x alone. The green bar spans 104 to 104 + 35 = 139, so
    // the marker jumps between its right end (137) and its left end (103). With y 57 and height 7
    // it is centred on the bar, which covers 60 to 62.
    for (const std::int16_t markerX : {static_cast<std::int16_t>(137), static_cast<std::int16_t>(103)}) {
        UIF::CUIFPanel* const frame = panel(0, 0, 270, 100, aspect(kStateNormal, 1));
        frame->addStatus(PegThing::kStatusOrdered);
        frame->add(panel(124, 14, 80, 80, foregroundLook(1, "ICON_12_005_01NORMAL", place(0, 0, 1, 0))), false);
        frame->add(panel(49, 21, 80, 80, foregroundLook(1, "ICON_12_041_01NORMAL", place(2, 0, 1, 0))), false);
        frame->add(panel(104, 60, 35, 2, filled(kStateNormal, 2, CUIFColor(0, 128, 0, 0))), false);
        frame->add(panel(markerX, 57, 8, 7, filled(kStateNormal, 8, CUIFColor(0, 0, 255, 0)), 1), false);
        frames->addCard(frame);
    }
    card->add(frames, false);
    UIF::CUIFVisualAspect* const boxLook = filled(kStateNormal, 7, CUIFColor(255, 255, 255, 0));
    boxLook->frameColor() = CUIFColor(255, 255, 255, 0);
    // The text box ends at 20 + 70 = 90 and the animation starts at 112, so the two stay apart.
    // The page inside leaves a margin of 5 at the sides and 1 at the top and bottom.
    UIF::CUIFPanel* const box = panel(55, 20, 370, 70, boxLook);
    auto* const page = new UIF::CUIFHTMLPanel(5, 1, 360, 68);
    page->addVisualAspect(aspect(kStateNormal, 2));
    page->loadPage(CUIWinViolatedConditions::kModulePage, true);
    box->add(page, false);
    addContainer(card, box);
}

// An empty deck of two cards that shows nothing (the tool's selection marks).
UIF::CUIFWidget* emptyMarks(std::int16_t x, std::int16_t y)
{
    UIF::CUIFCardDeck* const marks = deck(x, y, 23, 28);
    marks->addCard(panel(0, 0, 23, 28, aspect(kStateNormal, 1)));
    marks->addCard(panel(0, 0, 23, 28, aspect(kStateNormal, 1)));
    return marks;
}

// The stitch plate, the presser foot and, for the punch tool, the needle an embroidery tool needs.
void addToolLayout(UIF::CUIFPanel* card, const SCard& entry)
{
    // Rows without a plate carry -1 and a null picture; either one alone is enough to leave the
    // plate out.
    if (entry.plateX >= 0 && entry.picture != nullptr) {
        UIF::CUIFPanel* const plate =
            panel(entry.plateX, entry.plateY, 112, 64,
                  pictureLook(kStateNormal, "BUTTONPANELNEEDLESELECTIONSTITCHPLATEDIMMED", entry.picture));
        // This look has no foreground picture, so the plate's icon is seen in the normal state
        // alone. The foot and the needle below follow the same pattern.
        plate->addVisualAspect(pictureLook(kStateSelected, "BUTTONPANELNEEDLESELECTIONSTITCHPLATESELECTED"));
        plate->add(emptyMarks(47, 6), false);
        addContainer(card, plate);
    }
    UIF::CUIFPanel* const foot =
        panel(entry.footX, entry.footY, 91, 91, pictureLook(kStateNormal, "BUTTONPANELPRESSERFOOTNORMAL", entry.foot));
    foot->addVisualAspect(pictureLook(kStateSelected, "BUTTONPANELPRESSERFOOTALTERNATE"));
    foot->addVisualAspect(pictureLook(kStateHeldDown, "BUTTONPANELPRESSERFOOTPRESSED"));
    // The marks' position depends on the item ids themselves and not on a field of the row, so
    // these numbers, and the 60 below, must follow when an id changes in the table.
    const bool wideMarks = entry.itemId == 66 || entry.itemId == 65;
    foot->add(wideMarks ? emptyMarks(79, 10) : emptyMarks(47, 6), false);
    addContainer(card, foot);
    if (entry.itemId == 60) {
        // The needle fits above the foot because the plate of item 60 is at 178, which puts the
        // foot at 85, while the needle ends at 19 + 64 = 83. With the foot at 51, as in the other
        // tool rows, the two would overlap.
        UIF::CUIFPanel* const needle =
            panel(207, 19, 54, 64,
                  pictureLook(kStateNormal, "BUTTONPANELNEEDLESELECTIONDIMMED", "ICONNEEDLESELECTIONBIG_PUNCH"));
        needle->addVisualAspect(pictureLook(kStateSelected, "BUTTONPANELNEEDLESELECTIONSELECTED"));
        needle->addVisualAspect(pictureLook(kStateHeldDown, "BUTTONPANELNEEDLESELECTIONPRESSED"));
        needle->add(panel(38, 6, 23, 28, aspect(kStateNormal, 1)), false);
        addContainer(card, needle);
    }
}

// The help page both knobs scroll while it is shown.
void addHelpLayout(UIF::CUIFPanel* card)
{
    auto* const page =
        new UIF::CUIFHTMLPanel(0, 0, CUIWinViolatedConditions::kCardWidth, CUIWinViolatedConditions::kCardHeight);
    page->addVisualAspect(filled(kStateNormal, 1, CUIFColor(255, 255, 255, 0)));
    page->loadPage(CUIWinViolatedConditions::kHelpPage, true);
    card->add(page, false);
    UICI::IMIEMapAction* const knobs = UICI::IUIWinAdapter::mieMapAction();
    // Without a knob map the page is still shown and stays on the card; it just gets no knob
    // bindings.
    if (knobs == nullptr) {
        return;
    }
    // Showing the card pushes the page's scroll model onto each knob and hiding it pops it again.
    // The two actions must stay paired per knob, or a knob would keep scrolling a page that is no
    // longer shown, or lose a binding that belongs to someone else.
    for (const std::int32_t knob : {kKnob1, kKnob2}) {
        card->addShowAction(knobs->createActionPushValueAction(knob, page->scrollModel(),
                                                               CUIWinViolatedConditions::kKnobDegrees, 0.0f));
        card->addHideAction(knobs->createActionPopAction(knob));
    }
}

UIF::CUIFActionButton* bigButton(const char* normal, const char* pressed, UIF::IUIFActionCB* click,
                                 UIF::CUIFValueModel* model)
{
    // The constructor without a model is chosen when none is given, so a null model is a valid
    // argument here. The OK button passes one and the cancel button does not.
    auto* const button =
        model != nullptr ? new UIF::CUIFActionButton(0, 0, 82, 44, model) : new UIF::CUIFActionButton(0, 0, 82, 44);
    button->addVisualAspect(pictureLook(kStateNormal, normal));
    button->addVisualAspect(pictureLook(kStateSelected, pressed));
    button->addVisualAspect(pictureLook(kStateHeldDown, pressed));
    button->addClickAction(click);
    return button;
}

UIF::CUIFActionButton* pageButton(std::int16_t x, const char* normal, const char* disabled, const char* pressed)
{
    // No click action is set: the buttons work after createPagingDeck has bound them to the list
    // as scroll controls. The disabled look is for when the list has nothing further in that
    // direction.
    auto* const button = new UIF::CUIFActionButton(x, 1, 58, 41);
    button->addVisualAspect(pictureLook(kStateNormal, normal));
    button->addVisualAspect(pictureLook(kStateDisabled, disabled));
    button->addVisualAspect(pictureLook(kStateHeldDown, pressed));
    button->setPressMode(UIF::CUIFClickable::kModeRepeat);
    return button;
}

}  // namespace

CUIWinViolatedConditions::CUIWinViolatedConditions(UICUtil::CUIModelViolatedConditions* model)
    : IUIWinViolatedConditions(model)
{
}

// Gives callers read access to the table and writes its length to count. The table is static, so
// the pointer stays valid and must not be freed.
const SCard* CUIWinViolatedConditions::cards(std::size_t& count)
{
    count = std::size(kCards);
    return kCards;
}

UIF::CUIFWidget* CUIWinViolatedConditions::createWindow()
{
    UICUtil::CUIModelViolatedConditions* const conditions = model();
    // Without a model there is nothing to show, and null is returned before a widget has been
    // created.
    if (conditions == nullptr) {
        return nullptr;
    }
    auto* const root =
        new UIF::CUIFPanel(0, 0, kWidth, kHeight, UICUtil::CUIBackgroundImagePresentationModel::getInstance());
    UIF::CUIFVisualAspect* const rootLook = foregroundLook(1, "PANELPOPUPKEYBOARD", centred());
    rootLook->secondaryText()->set(nullptr, centred(), CUIFColor(0, 0, 0, 0), UIF::fontByIndex(kTextFont));
    root->addVisualAspect(rootLook);
    root->addStatus(PegThing::kStatusOrdered);

    auto* const list = new UIF::CUIFList(6, 6, kCardWidth, kCardHeight, conditions);
    // The list has one item and a page size of 1, so scrolling by one step moves on to the next
    // condition while the same widgets are reused.
    list->addVisualAspect(aspect(kStateNormal, 1));
    list->addStatus(PegThing::kStatusOrdered);
    list->setPageSize(1);
    auto* const item = new UIF::CUIFActionButton(0, 0, kCardWidth, kCardHeight);
    item->addVisualAspect(aspect(kStateNormal, 1));
    item->addVisualAspect(filled(kStateSelected, 7, CUIFColor(192, 192, 192, 0)));
    item->addVisualAspect(aspect(kStateHeldDown, 1));
    item->addStatus(PegThing::kStatusOrdered);
    UIF::CUIFCardDeck* const pictures = deck(0, 0, kCardWidth, kCardHeight);
    // The deck looks for the card whose user value equals the current value, so the ids set in
    // createCard are what links a condition to its picture.
    pictures->setPagingMode(UIF::CUIFCardDeck::kModeUserValue);
    for (const SCard& entry : kCards) {
        pictures->addCard(createCard(entry));
    }
    item->add(pictures, false);
    list->addItem(item);
    root->add(list, false);

    root->add(createCloseButton(), false);
    root->add(createAnswerDeck(), false);
    // Comes after the list is built, because the paging deck binds its buttons to the list and
    // reads the list's page text.
    root->add(createPagingDeck(list), false);
    return root;
}

UIF::CUIFWidget* CUIWinViolatedConditions::createCard(const SCard& entry)
{
    UIF::CUIFPanel* const card = panel(0, 0, kCardWidth, kCardHeight, aspect(kStateNormal, 1));
    card->addStatus(PegThing::kStatusOrdered);
    // This is the key the picture deck searches by. A card without it could not be found for its
    // condition.
    card->setUserValueFromInt(entry.itemId);
    if (entry.named) {
        // Table rows with the named flag get this shared name, so it marks a kind of card and does
        // not identify a single one. Among the picture rows, item 26 is the one that goes without.
        card->setName(kNoPlayPause);
    }
    // There is no default branch: a new layout without a case here would compile and give an empty
    // card.
    switch (entry.layout) {
    case ELayout::kPicture:
        // The nested deck holds a single card, so its picture does not change; the card around it
        // keeps its plain look.
        if (entry.inner) {
            UIF::CUIFCardDeck* const holder = deck(0, 0, kCardWidth, kCardHeight);
            holder->addCard(panel(0, 0, kCardWidth, kCardHeight,
                                  foregroundLook(entry.frameStyle, entry.picture, centred(), entry.transparency)));
            card->add(holder, false);
        } else {
            // The card itself shows the picture.
            UIF::CUIFVisualAspect* const look = card->currentVisualAspect();
            // Changes the look that panel() has already added instead of adding a second one for
            // the same state. If there is no current look, the card stays blank.
            if (look != nullptr) {
                look->setFrameStyle(entry.frameStyle);
                look->foregroundBitmap()->setProvider(bitmap(entry.picture, entry.transparency), centred());
            }
        }
        break;
    case ELayout::kFootUp:
        card->add(footAnimation("ICON_07_023_03", 6, 0), false);
        break;
    case ELayout::kFootDown:
        card->add(footAnimation("ICON_07_023_02", 0, 7), false);
        break;
    case ELayout::kModule:
        addModuleAnimation(card);
        break;
    case ELayout::kStitchRegulatorFoot:
        // Two panels on the same 93 x 93 rectangle: the icon centred first, then the foot picture
        // over it. Both must move together to stay aligned.
        card->add(panel(186, 79, 93, 93, foregroundLook(1, "ICON_12_054_01NORMAL", centred())), false);
        card->add(panel(186, 79, 93, 93, foregroundLook(1, "ICON_07_023_03", place(2, 0, 0, 0))), false);
        break;
    case ELayout::kText: {
        UIF::CUIFVisualAspect* const look = card->currentVisualAspect();
        if (look != nullptr) {
            // The text goes into the card's existing look as its primary text, in red and the
            // warning font, so this card needs no child widget.
            look->primaryText()->set(new UIF::CUIFSimpleTextProvider(kMainShaftText, false), centred(),
                                     CUIFColor(255, 0, 0, 0), UIF::fontByIndex(kWarningFont));
        }
        break;
    }
    case ELayout::kTool:
        addToolLayout(card, entry);
        break;
    case ELayout::kHelp:
        addHelpLayout(card);
        break;
    }
    return card;
}

UIF::CUIFWidget* CUIWinViolatedConditions::createCloseButton()
{
    UICUtil::CUIModelViolatedConditions* const conditions = model();
    auto* const button = new UIF::CUIFActionButton(437, 3, 39, 39);
    button->addVisualAspect(pictureLook(kStateNormal, "BUTTONPANELCLOSENORMAL"));
    button->addVisualAspect(aspect(kStateSelected, 1));
    // The pressed state (4) has a look of its own with an alert icon, separate from the held-down
    // state (6), which shows the pressed close picture.
    UIF::CUIFVisualAspect* const pressed = aspect(kStatePressed, 1);
    pressed->backgroundBitmap()->setProvider(bitmap("BACK"), place(1, 0, 0, 0));
    pressed->foregroundBitmap()->setProvider(bitmap("I_SMALL_ALERT"), centred());
    button->addVisualAspect(pressed);
    button->addVisualAspect(pictureLook(kStateHeldDown, "BUTTONPANELCLOSEPRESSED"));
    // Closing answers the condition the same way as the cancel button, so there is no way to close
    // it here without an answer.
    button->addClickAction(conditions->getActionConfirmCancel());
    return button;
}

UIF::CUIFWidget* CUIWinViolatedConditions::createAnswerDeck()
{
    UICUtil::CUIModelViolatedConditions* const conditions = model();
    // The confirmation model is the deck's selector: 0 shows the first card with cancel, 1 the
    // second with OK. The cards must therefore be added in this order.
    auto* const answers = new UIF::CUIFCardDeck(390, 220, 82, 44, conditions->getModelNeedsUserConfirmation());
    answers->addVisualAspect(aspect(kStateNormal, 1));
    answers->addStatus(PegThing::kStatusOrdered);
    UIF::CUIFPanel* const cancelCard = panel(0, 0, 82, 44, aspect(kStateNormal, 1));
    cancelCard->addStatus(PegThing::kStatusOrdered);
    cancelCard->add(bigButton("BUTTONPANELCANCELATIONBIGNORMAL", "BUTTONPANELCANCELATIONBIGPRESSED",
                              conditions->getActionConfirmCancel(), nullptr),
                    false);
    answers->addCard(cancelCard);
    UIF::CUIFPanel* const okCard = panel(0, 0, 82, 44, aspect(kStateNormal, 1));
    okCard->addStatus(PegThing::kStatusOrdered);
    // The OK button also takes the confirmation model as its own model, besides the deck that uses
    // it to choose the card.
    okCard->add(bigButton("BUTTONPANELCONFIRMATIONBIGNORMAL", "BUTTONPANELCONFIRMATIONBIGPRESSED",
                          conditions->getActionConfirmOK(), conditions->getModelNeedsUserConfirmation()),
                false);
    answers->addCard(okCard);
    return answers;
}

UIF::CUIFWidget* CUIWinViolatedConditions::createPagingDeck(UIF::CUIFWidget* listWidget)
{
    // The cast is unchecked, so the argument must really be a CUIFList, as the one passed by
    // createWindow is.
    auto* const list = static_cast<UIF::CUIFList*>(listWidget);
    auto* const paging = new UIF::CUIFCardDeck(9, 220, 383, 44, new UIF::CUIFMaxValueModel(model(), 0.0f));
    UIF::CUIFVisualAspect* const pagingLook = aspect(kStateNormal, 1);
    // An empty text of the look's own: the deck's selector is the pending count, which is no text to show over
    // the page indicator.
    pagingLook->secondaryText()->set(new UIF::CUIFSimpleTextProvider("", true), centred(), CUIFColor(0, 0, 0, 0),
                                     UIF::fontByIndex(kTextFont));
    paging->addVisualAspect(pagingLook);
    paging->addStatus(PegThing::kStatusOrdered);
    // A count without a card of its own falls back to the last card. One pending condition finds
    // the empty card with value 1 and shows no paging; two find the second card, and five find no
    // match and get that card as well. The card with the buttons must therefore stay the last one
    // added.
    paging->setPagingMode(UIF::CUIFCardDeck::kModeUserValueOrLast);
    UIF::CUIFPanel* const single = panel(0, 0, 383, 44, aspect(kStateNormal, 1));
    single->setUserValueFromInt(1);
    paging->addCard(single);
    UIF::CUIFPanel* const several = panel(0, 0, 383, 44, aspect(kStateNormal, 1));
    several->addStatus(PegThing::kStatusOrdered);
    several->setUserValueFromInt(2);
    UIF::CUIFActionButton* const previous =
        pageButton(0, "BUTTONPANELPAGINGPREVNORMAL", "BUTTONPANELPAGINGPREVDISABLED", "BUTTONPANELPAGINGPREVPRESSED");
    // The next button ends at 325 + 58 = 383, the full width of the deck, and the previous one
    // starts at 0, which leaves the middle free for the page indicator.
    UIF::CUIFActionButton* const next =
        pageButton(325, "BUTTONPANELPAGINGNEXTNORMAL", "BUTTONPANELPAGINGNEXTDISABLED", "BUTTONPANELPAGINGNEXTPRESSED");
    several->add(previous, false);
    several->add(next, false);
    // The indicator is fed by the list's own text model, and the null provider in its look leaves
    // that text in place, so it follows the list without code here.
    auto* const indicator = new UIF::CUIFPanel(165, 11, 41, 18, list->textModel());
    UIF::CUIFVisualAspect* const indicatorLook = aspect(kStateNormal, 1);
    indicatorLook->secondaryText()->set(nullptr, centred(), CUIFColor(255, 255, 255, 0), UIF::fontByIndex(kPageFont));
    indicator->addVisualAspect(indicatorLook);
    several->add(indicator, false);
    paging->addCard(several);
    // The builders' names are crossed: the back setter binds the forward control.
    list->setScrollBackWidget(next);
    list->setScrollForwardWidget(previous);
    return paging;
}

}  // namespace UIM43
