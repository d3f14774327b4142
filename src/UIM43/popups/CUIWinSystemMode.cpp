/*
 * Builds the widget tree of the system-mode window and wires it, at build time, to the models and
 * actions that run it from then on. A main card deck follows the sub mode and shows the
 * energy-saving screen, the firmware animation, an hourglass or the machine-state view, picking
 * the card by its user value. The energy-saving screen holds a further deck that leads from a
 * still picture to slide shows chosen by the machine model. The machine-state view is a deck of
 * three pages around one selector model, which the bar at the foot of each page writes to turn the
 * page. The free functions at the top make styled panels, looks and buttons; the member functions
 * assemble them from the innermost page outwards.
 */
#include "UIM43/popups/CUIWinSystemMode.h"

#include "UIM43/popups/CUIPopupLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionInvokeSYMMode.h"
#include "UICUtil/CUIActionSendMsg.h"
#include "UICUtil/CUIBackgroundImagePresentationModel.h"
#include "UICUtil/CUIModelObservables.h"
#include "UICUtil/CUIModelParams.h"
#include "UICUtil/CUIParamTracker.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace UIM43 {

namespace {

using UIF::CUIFColor;
using Looks = CUIPopupLooks;

constexpr std::uint16_t kOrdered = PegThing::kStatusOrdered;
constexpr std::uint32_t kFramePlain = 1;
constexpr std::uint32_t kFrameThin = 2;
constexpr std::uint32_t kFrameRaised = 4;
constexpr std::uint32_t kFrameSunken = 6;
constexpr std::uint32_t kFrameSquare = 8;
// The numbers add up like bits: 3 is disabled (1) plus selected (2), and 6 is selected (2) plus
// pressed (4). A widget is given a separate look for each of these numbers it has to show.
constexpr std::uint32_t kStateNormal = 0;
constexpr std::uint32_t kStateDisabled = 1;
constexpr std::uint32_t kStateSelected = 2;
constexpr std::uint32_t kStateSelectedDisabled = 3;
constexpr std::uint32_t kStatePressed = 4;
constexpr std::uint32_t kStateHeld = 6;
constexpr std::uint32_t kStateMovie = 7;
constexpr std::int32_t kFontSmall = 5;
constexpr std::int32_t kFontBig = 8;
// The placement code for the side opposite Looks::kEdge. The parameter rows use both, with the
// caption on one side and the value on the other.
constexpr std::int32_t kFarEdge = 2;
constexpr std::int32_t kCompareEqual = 1;
constexpr std::int32_t kCompareValue = 3;
constexpr std::int32_t kRunModeSewing = 0;
constexpr std::int32_t kRunModeService = 2;
// Values of the parameter kModelId that choose a slide show; createSlideShows compares the
// parameter with these two and treats other values alike.
constexpr std::int32_t kModelA = 21;
constexpr std::int32_t kModelB = 23;

struct SPlace {
    std::int16_t x, y, width, height;
};
// The touch area is centred in the 480 x 272 window: 180 + 60 = 240 and 76 + 60 = 136. Its right
// edge, 180 + 120 = 300, is where kMovie begins, so the wake area and the movie button touch but
// do not overlap. Widening one means moving the other.
constexpr SPlace kTouchArea{180, 76, 120, 120};
constexpr SPlace kMovie{300, 98, 75, 75};
constexpr SPlace kFirmwareIcon{258, 91, 80, 80};
constexpr SPlace kFirmwareHourglass{161, 111, 43, 43};
// The strip is 60 wide and the square 13, so the square's second position is 60 - 13 = 47, flush
// with the right end. kFirmwareSquareRight has to follow if either width changes.
constexpr SPlace kFirmwareStrip{206, 126, 60, 14};
constexpr SPlace kFirmwareSquare{0, 0, 13, 12};
constexpr std::int16_t kFirmwareSquareRight = 47;
// The page content ends just above the bar: 2 + 227 = 229, and the bar starts at 230 and fills the
// rest, 230 + 42 = 272. The tracks page divides the same height in two, with curves down to 4 +
// 165 = 169 and the list from 170 to 229.
constexpr SPlace kPageList{5, 2, 470, 227};
constexpr SPlace kTrackPanel{5, 4, 470, 165};
constexpr SPlace kTrackList{5, 170, 471, 59};
constexpr SPlace kDialogBar{0, 230, 480, 42};
constexpr SPlace kDelimiter{0, 0, 480, 1};
constexpr SPlace kSew{5, 3, 38, 36};
constexpr SPlace kSrc{48, 3, 38, 36};
constexpr SPlace kPrevious{156, 3, 60, 36};
constexpr SPlace kNext{221, 3, 60, 36};
constexpr SPlace kScrollUp{307, 3, 38, 36};
constexpr SPlace kScrollDown{350, 3, 38, 36};
constexpr SPlace kEsc{415, 3, 60, 36};
constexpr std::int16_t kBarLabelY = 3;
constexpr std::int16_t kBarLabelHeight = 36;
// The size of this table is also the list's page size, so adding an offset adds a row and
// lengthens the page together. The last row ends at 181 + 36 = 217, inside the list's 227.
constexpr std::array<std::int16_t, 6> kObservableRows{0, 36, 73, 109, 145, 181};
constexpr std::int16_t kObservableRowHeight = 36;
// Twelve rows of half the height over the same span: the last one ends at 199 + 18 = 217 as well.
constexpr std::array<std::int16_t, 12> kParameterRows{0, 18, 36, 54, 73, 91, 109, 127, 145, 163, 181, 199};
constexpr std::int16_t kParameterRowHeight = 18;
// Pairs of x and y that run down a column before moving right, so entries 0 to 2 fill the left
// column and entry 3 starts the middle one. The far corner is 313 + 156 = 469 by 39 + 19 = 58,
// which fits the 471 x 59 list.
constexpr std::array<std::array<std::int16_t, 2>, 9> kTrackItems{
    {{0, 0}, {0, 19}, {0, 39}, {157, 0}, {157, 19}, {157, 39}, {313, 0}, {313, 19}, {313, 39}}};
constexpr std::int16_t kTrackItemWidth = 156;
constexpr std::int16_t kTrackItemHeight = 19;

// The key number stands in both bodies as plain text and equals kWakeKey in the header. The two
// differ in the pressed flag alone; they must name the same key, or the release would not match
// the press.
const char* const kPressWake = "<KeyCode>523</KeyCode><KeyPressed>1</KeyPressed>";
const char* const kReleaseWake = "<KeyCode>523</KeyCode><KeyPressed>0</KeyPressed>";

CUIFColor rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return CUIFColor(red, green, blue, 0);
}

CUIFColor none()
{
    return CUIFColor(false);
}

// A window-sized panel with one look for the normal state. It comes back unattached, so the caller
// has to add it to a parent or a deck.
UIF::CUIFPanel* fullPanel(std::uint32_t frame = kFramePlain, const CUIFColor& fill = CUIFColor(false))
{
    auto* panel = new UIF::CUIFPanel(0, 0, CUIWinSystemMode::kWidth, CUIWinSystemMode::kHeight);
    panel->addVisualAspect(Looks::aspect(kStateNormal, fill, frame));
    panel->addStatus(kOrdered);
    return panel;
}

// A picture centred on the panel, its black transparent.
UIF::CUIFPanel* picturePanel(const char* picture)
{
    // The ordered status is set because this panel also serves as a container: the eco screen and
    // the slide-show holders add a deck or buttons to it. iconAt leaves the status out, as its
    // panels get no children.
    auto* panel = new UIF::CUIFPanel(0, 0, CUIWinSystemMode::kWidth, CUIWinSystemMode::kHeight);
    UIF::CUIFVisualAspect* const look = Looks::aspect(kStateNormal, none(), kFrameThin);
    Looks::setBackground(look, picture, Looks::centred(), Looks::black());
    panel->addVisualAspect(look);
    panel->addStatus(kOrdered);
    return panel;
}

UIF::CUIFPanel* iconAt(const SPlace& place, const char* picture)
{
    auto* panel = new UIF::CUIFPanel(place.x, place.y, place.width, place.height);
    UIF::CUIFVisualAspect* const look = Looks::aspect(kStateNormal, none(), kFramePlain);
    Looks::setBackground(look, picture, Looks::centred(), Looks::black());
    panel->addVisualAspect(look);
    return panel;
}

// A selector of `count` cards from 0.
UIF::CUIFDefaultValueModel* cardSelector(std::int32_t count, float minimum = 0.0f)
{
    // The range runs over count values starting at the minimum, and the first card is selected at
    // the start. With count 2 and minimum 0 the selector goes from 0 to 1, with count 3 from 0 to
    // 2. The count must match the number of cards added to the deck and be at least 1, as 0 would
    // put the maximum below the minimum.
    auto* selector = new UIF::CUIFDefaultValueModel();
    selector->setMinimum(minimum);
    selector->setValue(minimum);
    selector->setMaximum(minimum + static_cast<float>(count - 1));
    return selector;
}

// Presses the wake key on a click and releases it whenever the area is hidden.
void makeWakeArea(UIF::CUIFActionButton* area)
{
    // The release hangs on hiding and not on the end of the click, so the key stays down from the
    // touch until the area disappears. The hide action does not check for an earlier click, so a
    // release can also go out without a press before it.
    area->addClickAction(new UICUtil::CUIActionSendMsg("CMsgKICKeyStateChanged", kPressWake));
    area->addHideAction(new UICUtil::CUIActionSendMsg("CMsgKICKeyStateChanged", kReleaseWake));
}

// The text belongs to the look and not to the button, so a button needs one such look for each
// state that is to show its label.
UIF::CUIFVisualAspect* textLook(std::uint32_t state, std::uint32_t frame, const CUIFColor& fill, const char* text,
                                std::int32_t font)
{
    UIF::CUIFVisualAspect* const look = Looks::aspect(state, fill, frame);
    look->primaryText()->set(new UIF::CUIFSimpleTextProvider(text, true), Looks::centred(), Looks::black(),
                             UIF::fontByIndex(font));
    return look;
}

// A button showing `picture` (white transparent, centred) in each of `states`.
void addPictureLooks(UIF::CUIFWidget* button, std::initializer_list<std::uint32_t> states, std::uint32_t frame,
                     const CUIFColor& fill, const char* picture)
{
    // Each state gets a look object of its own, even though the contents are the same. States
    // missing from the list get no look here and must be covered by another call.
    for (const std::uint32_t state : states) {
        UIF::CUIFVisualAspect* const look = Looks::aspect(state, fill, frame);
        Looks::setForeground(look, picture, Looks::centred(), Looks::white());
        button->addVisualAspect(look);
    }
}

// A null name is allowed and leaves the widget unnamed, as modeButton does.
UIF::CUIFActionButton* barButton(const SPlace& place, const char* name)
{
    auto* button = new UIF::CUIFActionButton(place.x, place.y, place.width, place.height);
    if (name != nullptr) {
        button->setName(name);
    }
    return button;
}

// The "SEW" and "SRC" buttons: a mode change on a click.
UIF::CUIFActionButton* modeButton(const SPlace& place, const char* text, UICI::IUIAction* action)
{
    // The selected look keeps the label but uses the small font on a sunken frame, so a pressed
    // button differs in shape as well as in colour.
    UIF::CUIFActionButton* const button = barButton(place, nullptr);
    button->addVisualAspect(textLook(kStateNormal, kFrameRaised, rgb(192, 192, 192), text, kFontBig));
    button->addVisualAspect(textLook(kStateSelected, kFrameSunken, rgb(128, 255, 255), text, kFontSmall));
    button->addClickAction(action);
    return button;
}

UIF::CUIFActionButton* pageButton(const SPlace& place, const char* enabled, const char* disabled,
                                  UIF::IUIFActionCB* action)
{
    // The disabled picture is given for both disabled states, 1 and 3, so it also appears when the
    // button is selected while disabled. The action selects a fixed page, so a repeated click
    // writes the same index again instead of stepping on.
    UIF::CUIFActionButton* const button = barButton(place, "scroll");
    addPictureLooks(button, {kStateNormal}, kFrameRaised, rgb(192, 192, 192), enabled);
    addPictureLooks(button, {kStateDisabled, kStateSelectedDisabled}, kFrameRaised, rgb(192, 192, 192), disabled);
    addPictureLooks(button, {kStateSelected}, kFrameSunken, rgb(128, 255, 255), enabled);
    button->setPressMode(UIF::CUIFClickable::kModeRepeat);
    button->addClickAction(action);
    return button;
}

UIF::CUIFActionButton* scrollButton(const SPlace& place, const char* helpPage, const char* enabled,
                                    const char* disabled)
{
    // No click action is added here, unlike in pageButton: the button does its work once
    // createDialogBar has handed it to the list as a scroll control.
    UIF::CUIFActionButton* const button = barButton(place, "scroll");
    button->setHelpPage(helpPage);
    addPictureLooks(button, {kStateNormal}, kFrameRaised, rgb(255, 153, 187), enabled);
    addPictureLooks(button, {kStateDisabled}, kFrameRaised, rgb(255, 153, 187), disabled);
    addPictureLooks(button, {kStateSelected}, kFrameSunken, rgb(128, 255, 255), enabled);
    button->setPressMode(UIF::CUIFClickable::kModeRepeat);
    return button;
}

// A row look showing the row model's picture at the left + 4 and its text at the left + 7.
UIF::CUIFVisualAspect* rowLook(std::uint32_t state, std::uint32_t frame, const CUIFColor& fill, const CUIFColor& ink,
                               std::int32_t font)
{
    UIF::CUIFVisualAspect* const look = Looks::aspect(state, fill, frame);
    // The null provider sets the placement alone and leaves the picture to the row's model.
    look->foregroundBitmap()->setProvider(nullptr, Looks::placed(Looks::kEdge, 4, Looks::kCentre, 0));
    Looks::setModelText(look, Looks::placed(Looks::kEdge, 7, Looks::kCentre, 0), ink, font);
    return look;
}

// The page size has to equal the number of items the caller then adds. The callers ensure this by
// passing the size of the same table they loop over.
UIF::CUIFList* namedList(const SPlace& place, UIF::CUIFValueModel* model, std::int32_t pageSize)
{
    auto* list = new UIF::CUIFList(place.x, place.y, place.width, place.height, model);
    list->setName("list");
    list->addVisualAspect(Looks::aspect(kStateNormal, none(), kFramePlain));
    list->setPageSize(pageSize);
    return list;
}

}  // namespace

// Joins the four cards in the main deck. Each card gets its user value before it is added, and
// that value, not its position in the deck, ties it to a sub mode.
UIF::CUIFWidget* CUIWinSystemMode::createWindow()
{
    auto* root = new UIF::CUIFPanel(0, 0, kWidth, kHeight, UICUtil::CUIBackgroundImagePresentationModel::getInstance());
    UIF::CUIFVisualAspect* const rootLook = Looks::aspect(kStateNormal, none(), kFramePlain);
    Looks::setModelText(rootLook, Looks::centred(), Looks::black(), kFontSmall);
    Looks::setBackground(rootLook, "BACKGROUND", Looks::centred(), Looks::white());
    root->addVisualAspect(rootLook);
    root->addStatus(kOrdered);

    // The deck takes the sub mode itself as its selector and compares it with the cards' user
    // values: 181 shows the energy-saving screen, 120 the firmware picture, 175 the hourglass. A
    // card for a further sub mode needs that number as its user value.
    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, subModeModel());
    deck->setName("default");
    deck->setPagingMode(UIF::CUIFCardDeck::kModeUserValue);
    deck->addVisualAspect(Looks::aspect(kStateNormal, none(), kFramePlain));

    UIF::CUIFWidget* const energySaving = createEnergySaving();
    energySaving->setUserValue(static_cast<float>(kCardMachineLocked));
    deck->addCard(energySaving);

    UIF::CUIFWidget* const machineState = createMachineState();
    // The machine-state view is filed under kLastSubMode, a constant that comes with the base
    // class and not from this window's own card numbers.
    machineState->setUserValue(static_cast<float>(kLastSubMode));
    deck->addCard(machineState);

    UIF::CUIFPanel* const firmware = fullPanel();
    firmware->add(iconAt(kFirmwareIcon, "ICON_12_054_01NORMAL"), false);
    firmware->add(iconAt(kFirmwareHourglass, "ICONHOURGLASS_NORMAL"), false);
    // The strip runs on a private selector from 0 to 1, independent of the sub mode, so it can
    // change frames while the main deck stays on the firmware card.
    auto* strip = new UIF::CUIFCardDeck(kFirmwareStrip.x, kFirmwareStrip.y, kFirmwareStrip.width, kFirmwareStrip.height,
                                        cardSelector(2));
    strip->addVisualAspect(Looks::aspect(kStateNormal, none(), kFramePlain));
    // Two frames that differ in the square's x alone, 0 and then 47. Switching between them makes
    // the square jump from one end of the strip to the other.
    for (const std::int16_t x : {std::int16_t{0}, kFirmwareSquareRight}) {
        auto* frame = new UIF::CUIFPanel(0, 0, kFirmwareStrip.width, kFirmwareStrip.height);
        frame->addVisualAspect(Looks::aspect(kStateNormal, none(), kFramePlain));
        auto* square = new UIF::CUIFPanel(x, kFirmwareSquare.y, kFirmwareSquare.width, kFirmwareSquare.height, 1);
        square->addVisualAspect(Looks::aspect(kStateNormal, rgb(0, 0, 255), kFrameSquare));
        frame->add(square, false);
        strip->addCard(frame);
    }
    // Turns the two frames by itself every kFirmwareTicks (16) ticks; no action or model in this
    // window drives it.
    strip->setAutoAdvance(kFirmwareTicks);
    firmware->add(strip, false);
    firmware->setUserValue(static_cast<float>(kCardFirmwareUpdate));
    deck->addCard(firmware);

    UIF::CUIFPanel* const hourglass = fullPanel();
    // The icon's place is the whole window, so the centred picture lands in the middle of the
    // screen without coordinates of its own.
    hourglass->add(iconAt(SPlace{0, 0, kWidth, kHeight}, "ICONHOURGLASS_NORMAL"), false);
    hourglass->setUserValue(static_cast<float>(kCardCutAndRaise));
    deck->addCard(hourglass);

    root->add(deck, false);
    return root;
}

// A black screen with a deck of two cards: the eco picture with its wake area and movie button,
// then the slide shows. The selector starts at 0, so a newly built window begins with the eco
// picture.
UIF::CUIFWidget* CUIWinSystemMode::createEnergySaving()
{
    UIF::CUIFPanel* const screen = fullPanel(kFramePlain, Looks::black());
    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, cardSelector(2));
    deck->addVisualAspect(Looks::aspect(kStateNormal, none(), kFramePlain));
    deck->addStatus(kOrdered);

    UIF::CUIFPanel* const eco = picturePanel("ICONECONORMAL");
    auto* touch = new UIF::CUIFActionButton(kTouchArea.x, kTouchArea.y, kTouchArea.width, kTouchArea.height);
    touch->addVisualAspect(Looks::aspect(kStateNormal, none(), kFrameThin));
    makeWakeArea(touch);
    eco->add(touch, false);

    auto* movie = new UIF::CUIFActionButton(kMovie.x, kMovie.y, kMovie.width, kMovie.height);
    UIF::CUIFVisualAspect* const movieLook = Looks::aspect(kStateNormal, none(), kFrameThin);
    Looks::setBackground(movieLook, "PLAY_MOVIE", Looks::centred(), Looks::black());
    movie->addVisualAspect(movieLook);
    movie->addVisualAspect(Looks::aspect(kStateSelected, none(), kFramePlain, rgb(255, 0, 0)));
    movie->addVisualAspect(Looks::aspect(kStatePressed, none(), kFramePlain, rgb(0, 128, 0)));
    movie->addVisualAspect(Looks::aspect(kStateHeld, none(), kFramePlain, rgb(255, 255, 0)));
    movie->addVisualAspect(Looks::aspect(kStateMovie, none(), kFramePlain, Looks::white()));
    // Writes 1 to the deck's own selector, which is the slide-show card and the top of the
    // selector's range. The action needs the deck, so the deck is made before the button.
    movie->addClickAction(new UIF::CUIFActionSelectValue(deck->selector(), 1.0f));
    eco->add(movie, false);

    // The order matters: the eco picture must be card 0, the starting value, and the slide shows
    // card 1, the value the movie button selects.
    deck->addCard(eco);
    deck->addCard(createSlideShows());
    screen->add(deck, false);
    return screen;
}

UIF::CUIFWidget* CUIWinSystemMode::createSlideShows()
{
    // Builds one self-running show: the eco picture as the base, a deck of slides over it and a
    // wake area the size of the window, so that a touch anywhere on the slides presses the wake
    // key. The selector's range comes from the list, so four slides give 0 to 3 and slides can be
    // added without changing a count.
    const auto slideShow = [](std::initializer_list<const char*> slides) {
        UIF::CUIFPanel* const holder = picturePanel("ICONECONORMAL");
        auto* deck =
            new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, cardSelector(static_cast<std::int32_t>(slides.size())));
        deck->addVisualAspect(Looks::aspect(kStateNormal, none(), kFramePlain));
        deck->addStatus(kOrdered);
        for (const char* slide : slides) {
            deck->addCard(picturePanel(slide));
        }
        deck->setAutoAdvance(kSlideTicks);
        holder->add(deck, false);
        auto* touch = new UIF::CUIFActionButton(0, 0, kWidth, kHeight);
        touch->addVisualAspect(Looks::aspect(kStateNormal, none(), kFrameThin));
        makeWakeArea(touch);
        holder->add(touch, false);
        return holder;
    };
    // One adapter feeds both comparisons. With the value 21 the outer comparison gives 1 and the
    // SAILORINTRO show appears. With 23 the outer gives 0 and leads to the inner deck, whose
    // comparison gives 1 for the MOTIV show. With another value, say 22, both give 0 and the IMG
    // show appears as the fallback.
    UICI::CUIParamAdapter* const machineModel = parameterAdapter(kModelId);
    // Card 1 of the outer deck while the model is A, else the inner deck's card 1 while it is B.
    auto* outer = new UIF::CUIFCardDeck(
        0, 0, kWidth, kHeight,
        new UIF::CUIFValueModelComparison(machineModel, kCompareEqual, static_cast<float>(kModelA), kCompareValue));
    outer->addVisualAspect(Looks::aspect(kStateNormal, none(), kFramePlain));
    outer->addStatus(kOrdered);
    auto* inner = new UIF::CUIFCardDeck(
        0, 0, kWidth, kHeight,
        new UIF::CUIFValueModelComparison(machineModel, kCompareEqual, static_cast<float>(kModelB), kCompareValue));
    inner->addVisualAspect(Looks::aspect(kStateNormal, none(), kFramePlain));
    inner->addStatus(kOrdered);
    inner->addCard(slideShow({"BILD1", "IMG_2947_SMALL", "IMG_2884_SMALL", "IMG_2980_SMALL"}));
    inner->addCard(slideShow({"BILD1", "MOTIV0725_SMALL", "MOTIV0499_SMALL"}));
    // Card 0 has to be the inner deck and card 1 the show for model A, as a comparison that fails
    // selects 0.
    outer->addCard(inner);
    outer->addCard(slideShow({"BILD1", "SAILORINTRO1682-SMALL", "SAILORINTRO1686-SMALL"}));
    return outer;
}

// The three pages receive the same selector that drives their deck, so a paging button inside a
// page turns the deck around it. The order of the cards fixes the page numbers: 0 observables, 1
// parameters, 2 tracks. The numbers passed to createDialogBar rely on it.
UIF::CUIFWidget* CUIWinSystemMode::createMachineState()
{
    UIF::CUIFPanel* const view = fullPanel();
    UIF::CUIFDefaultValueModel* const pages = cardSelector(3);
    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, pages);
    deck->addVisualAspect(Looks::aspect(kStateNormal, none(), kFramePlain));
    deck->addStatus(kOrdered);
    deck->addCard(createObservablesPage(pages));
    deck->addCard(createParametersPage(pages));
    deck->addCard(createTracksPage(pages));
    view->add(deck, false);
    return view;
}

// The list shows six observables at a time and is filled by its model; the rows made here are
// fixed slots that the list reuses as it scrolls.
UIF::CUIFWidget* CUIWinSystemMode::createObservablesPage(UIF::CUIFValueModel* pages)
{
    UIF::CUIFPanel* const page = fullPanel();
    UIF::CUIFList* const list = namedList(kPageList, createModelObservables(), kObservableRows.size());
    for (const std::int16_t y : kObservableRows) {
        auto* row = new UIF::CUIFActionButton(0, y, kPageList.width, kObservableRowHeight);
        row->addVisualAspect(rowLook(kStateNormal, kFrameRaised, rgb(192, 192, 192), Looks::black(), kFontBig));
        row->addVisualAspect(rowLook(kStateSelected, kFrameSunken, rgb(0, 255, 255), rgb(0, 0, 255), kFontBig));
        row->addVisualAspect(rowLook(kStatePressed, kFrameRaised, rgb(0, 255, 0), Looks::black(), kFontBig));
        list->addItem(row);
    }
    page->add(list, false);
    // As the first page it passes -1 for the previous page, which leaves that button out. The null
    // label makes the two label measures after it irrelevant.
    page->add(createDialogBar(pages, -1, 1, list, nullptr, 0, 0), false);
    return page;
}

UIF::CUIFWidget* CUIWinSystemMode::createParametersPage(UIF::CUIFValueModel* pages)
{
    UIF::CUIFPanel* const page = fullPanel();
    UIF::CUIFList* const list = namedList(kPageList, new UICUtil::CUIModelParams(), kParameterRows.size());
    for (const std::int16_t y : kParameterRows) {
        auto* row = new UIF::CUIFActionButton(0, y, kPageList.width, kParameterRowHeight);
        // Both states get the same colours and frame, so selecting a parameter row does not change
        // how it looks.
        for (const std::uint32_t state : {kStateNormal, kStateSelected}) {
            UIF::CUIFVisualAspect* const look = Looks::aspect(state, rgb(192, 192, 192), kFrameRaised);
            // The caption is a constant that is the same in each row; what tells the rows apart is
            // the model's text, set in blue at the opposite edge.
            look->primaryText()->set(new UIF::CUIFSimpleTextProvider("Param", false),
                                     Looks::placed(Looks::kEdge, 3, Looks::kCentre, 0), Looks::black(),
                                     UIF::fontByIndex(kFontSmall));
            Looks::setModelText(look, Looks::placed(kFarEdge, 3, Looks::kCentre, 0), rgb(0, 0, 255), kFontSmall);
            row->addVisualAspect(look);
        }
        list->addItem(row);
    }
    page->add(list, false);
    // The label spans 91 + 61 = 152 and so stops short of the previous button at 156. The label on
    // the tracks page ends at 88 + 67 = 155, which leaves a single pixel for a longer text.
    page->add(createDialogBar(pages, 0, 2, list, "Params", 91, 61), false);
    return page;
}

UIF::CUIFWidget* CUIWinSystemMode::createTracksPage(UIF::CUIFValueModel* pages)
{
    UIF::CUIFPanel* const page = fullPanel();
    // One tracker is the model of both the curve panel and the list below it, so curves and track
    // entries show the same data.
    UICUtil::CUIParamTracker* const tracker = getParamTracker();
    auto* curves = new UIF::CUIFPanel(kTrackPanel.x, kTrackPanel.y, kTrackPanel.width, kTrackPanel.height, tracker);
    curves->addVisualAspect(Looks::aspect(kStateNormal, rgb(192, 192, 192), kFrameThin, rgb(128, 128, 128)));
    page->add(curves, false);

    UIF::CUIFList* const list = namedList(kTrackList, tracker, kTrackItems.size());
    for (const auto& [x, y] : kTrackItems) {
        auto* item = new UIF::CUIFActionButton(x, y, kTrackItemWidth, kTrackItemHeight);
        item->addVisualAspect(rowLook(kStateNormal, kFrameRaised, rgb(192, 192, 192), Looks::black(), kFontSmall));
        item->addVisualAspect(rowLook(kStateSelected, kFrameSunken, rgb(0, 255, 255), rgb(0, 0, 255), kFontSmall));
        item->addVisualAspect(rowLook(kStatePressed, kFrameRaised, rgb(0, 255, 0), Looks::black(), kFontBig));
        list->addItem(item);
    }
    page->add(list, false);
    // The last page: previous leads to 1, and -1 leaves out the next button.
    page->add(createDialogBar(pages, 1, -1, list, "TR_XX_PARAMS Tracks", 88, 67), false);
    return page;
}

// Builds the bar for one page. The list must already exist and must not be null, because the bar
// binds its scroll buttons to it without a check. pages is the selector shared by the three pages.
UIF::CUIFPanel* CUIWinSystemMode::createDialogBar(UIF::CUIFValueModel* pages, std::int32_t previous, std::int32_t next,
                                                  UIF::CUIFList* list, const char* label, std::int16_t labelX,
                                                  std::int16_t labelWidth)
{
    auto* bar = new UIF::CUIFPanel(kDialogBar.x, kDialogBar.y, kDialogBar.width, kDialogBar.height);
    bar->setName("_dialogbar");
    bar->addVisualAspect(Looks::aspect(kStateNormal, none(), kFramePlain));
    bar->addStatus(kOrdered);

    auto* line = new UIF::CUIFPanel(kDelimiter.x, kDelimiter.y, kDelimiter.width, kDelimiter.height);
    line->setName("_delemiter");
    line->addVisualAspect(Looks::aspect(kStateNormal, rgb(128, 128, 128), kFrameThin));
    bar->add(line, false);

    bar->add(modeButton(kSew, "SEW", createActionChangeSystemMode(kRunModeSewing, 0)), false);
    bar->add(modeButton(kSrc, "SRC", createActionChangeSystemMode(kRunModeService, 0)), false);
    if (label != nullptr) {
        auto* text = new UIF::CUIFPanel(labelX, kBarLabelY, labelWidth, kBarLabelHeight);
        text->addVisualAspect(textLook(kStateNormal, kFramePlain, none(), label, kFontSmall));
        bar->add(text, false);
    }
    // The test is for 0 or more because 0 is a real page: the parameters page passes it to go back
    // to the observables.
    if (previous >= 0) {
        bar->add(pageButton(kPrevious, "PREVIOUS_PAGE_ENABLED", "PREVIOUS_PAGE_DISABLED",
                            new UIF::CUIFActionSelectValue(pages, static_cast<float>(previous))),
                 false);
    }
    if (next >= 0) {
        bar->add(pageButton(kNext, "NEXT_PAGE_ENABLED", "NEXT_PAGE_DISABLED",
                            new UIF::CUIFActionSelectValue(pages, static_cast<float>(next))),
                 false);
    }
    UIF::CUIFActionButton* const up = scrollButton(kScrollUp, "w0326.htm", "SCROLLUP", "SCROLL_UP_DISABLED");
    UIF::CUIFActionButton* const down = scrollButton(kScrollDown, "w0219.htm", "SCROLLDOWN", "SCROLL_DOWN_DISABLED");
    // As the list names them: its "back" binding is the forward control.
    list->setScrollBackWidget(down);
    list->setScrollForwardWidget(up);
    bar->add(up, false);
    bar->add(down, false);

    UIF::CUIFActionButton* const esc = barButton(kEsc, "esc");
    addPictureLooks(esc, {kStateNormal}, kFrameRaised, rgb(164, 164, 164), "ESC");
    addPictureLooks(esc, {kStateSelected}, kFrameSunken, rgb(128, 255, 255), "ESC");
    // Esc closes the window, whichever of the three pages is shown.
    esc->addClickAction(closeAction());
    bar->add(esc, false);
    return bar;
}

}  // namespace UIM43
