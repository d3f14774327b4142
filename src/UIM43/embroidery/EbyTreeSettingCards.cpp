// The embroidery window's setting cards 1 to 6 of the mode deck: the card panel, the side panel frame with one button per setting (each showing the present state of its setting), the content panel that slides in when its card is shown and out before the card is left, and the marker that returns to card 0.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUICEbyModelHoop.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CModelParamToBitmap.h"
#include "UICUtil/CUIModelFoot.h"
#include "UICUtil/CUIModelFootItems.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UICUtil/CUIModelMaindriveRunning.h"
#include "UICUtil/CUIModelModifiedPercentage.h"
#include "UICUtil/CUIModelVectorParam.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFPanel.h"

#include <array>

namespace UIM43 {

namespace {

using Look = CTreeBuilder::Look;

// The content panel of a setting card starts at x 48, so it overlaps the last 6 pixels of this
// width. Change the two together.
constexpr std::int16_t kSideWidth = 54;

// The parameters the side panel shows.
constexpr std::int32_t kThreadTension = 131;
constexpr std::int32_t kThreadTensionOffset = 16;
constexpr std::int32_t kFeedDogIsUp = 55;
constexpr std::int32_t kNeedleName = 534;
// This one value picks the plate set: buildSidePanelFrame compares it with 1.0 and with 7.0.
constexpr std::int32_t kMaxStitchWidth = 764;
constexpr std::int32_t kPlatesAvailable = 211;
constexpr std::int32_t kPlateName = 525;
// `CUIFValueModelComparison`: greater than, on the current value.
constexpr std::int32_t kGreaterThan = 3;
constexpr std::int32_t kCompareValue = 3;
// The bobbin warning blinks every 15 ticks (750 ms).
constexpr std::int32_t kBlinkTicks = 15;

// The mode deck's cards the side buttons show.
enum ESettingCard : std::int32_t { kHoopCard = 1, kTensionCard, kNeedleCard, kFeedDogCard, kBobbinCard, kFootCard };

// lookDeck takes the deck's range from the size of this array, so adding or removing a look
// changes the number of steps without any other edit.
constexpr std::array<Look, 10> kTensionLooks{ebyStyle329, ebyStyle330, ebyStyle331, ebyStyle332, ebyStyle333,
                                             ebyStyle334, ebyStyle335, ebyStyle336, ebyStyle337, ebyStyle338};
// The index in each of these plate arrays is the position of the plate in the list behind
// kPlatesAvailable, so the order is part of the meaning. The same look may stand at different
// places: ebyStyle419 is at index 1 of three plates but at index 2 of five.
constexpr Look kTwoPlates[] = {ebyStyle388, ebyStyle389};
constexpr Look kThreePlates[] = {ebyStyle418, ebyStyle419, ebyStyle420};
constexpr Look kFivePlates[] = {ebyStyle421, ebyStyle422, ebyStyle419, ebyStyle389, ebyStyle420};

// Holds only what differs from card to card; the geometry and the slide distance they share are in
// buildSettingCard. Rows are found by card number minus one, so a row can't be moved without
// renumbering ESettingCard.
struct SSettingCard {
    Look content;
    std::int32_t inMs;
    std::int32_t outMs;
    // Goes to the slide-out fader as its last argument, the place where the slide-in passes
    // kFaderSnapshotMode.
    std::int32_t outCapture;
    // The marker lies on the side button of its own card, so this follows the button positions in
    // buildSidePanelFrame. The hoop button starts at y 89 and its marker at 90, the needle button
    // at 133 and its marker at 134. If a side button moves, its row here must move too.
    std::int16_t markerY;
    std::int16_t markerHeight;
    Look marker;
    bool markerOnRelease;
};

// Cards 1 to 6 in order.
constexpr std::array<SSettingCard, CUIWinEmbroidery::kSettingCards> kSettingCardRows{{
    {ebyStyle004, 400, 400, 1, 90, 42, ebyStyle005, false},
    {ebyStyle006, 400, 400, 2, 3, 40, ebyStyle007, false},
    {ebyStyle008, 400, 500, 2, 134, 47, ebyStyle009, true},
    {ebyStyle010, 500, 500, 2, 184, 42, ebyStyle007, false},
    {ebyStyle011, 500, 500, 2, 228, 42, ebyStyle007, false},
    {ebyStyle012, 400, 400, 2, 46, 42, ebyStyle007, false},
}};

// The content slides 720 pixels from the right, in and out.
constexpr std::int32_t kContentSlide = 720;
constexpr std::int32_t kSlideIn = 0;
constexpr std::int32_t kSlideOut = 1;

// Builds a plain panel with its look. Pass container as true when children will be attached, as
// the callers here do; leaf panels keep the default.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container = false)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container);
}

// A deck of plain panels of the given looks, one card each.
UIF::CUIFCardDeck* lookDeck(UIF::CUIFValueModel* selector, std::int16_t width, std::int16_t height, Look look,
                            std::span<const Look> cards, std::int32_t pagingMode = UIF::CUIFCardDeck::kModeIndex)
{
    // The selector decides which card shows, and the deck itself is a container because the looks
    // become its child panels.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, width, height, selector), look, true);
    // The range comes from the span that also supplies the cards, so the two can't drift apart:
    // ten tension looks give a range of ten, two plate looks a range of two.
    CTreeBuilder::rangeDeck(deck, static_cast<std::int32_t>(cards.size()), pagingMode);
    for (Look card : cards) {
        CTreeBuilder::attach(deck, panel(0, 0, width, height, card));
    }
    return deck;
}

// A set of stitch-plate icons on the position of the current plate.
UIF::CUIFPanel* plateSet(std::span<const Look> looks)
{
    // Each call makes its own model on the plate parameters, so the three plate sets built for one
    // side panel follow the current plate separately.
    auto* holder = panel(0, 0, kSideWidth, 50, styleNormalFrameThin, true);
    CTreeBuilder::attach(holder, lookDeck(new UICUtil::CUIModelVectorParam(kPlatesAvailable, kPlateName), kSideWidth,
                                          50, applyCentredTextStyle, looks));
    return holder;
}

// Returns a new model at each call, while the width adapter is shared between the calls. The
// comparison is strict, so a width of exactly 1.0 does not count as wider than 1.0.
UIF::CUIFValueModel* widerThan(UICI::CUIParamAdapter* width, float millimetres)
{
    return new UIF::CUIFValueModelComparison(width, kGreaterThan, millimetres, kCompareValue);
}

}  // namespace

// Every call builds a complete new set of buttons, because each setting card and both stitch-out
// screens carry their own copy. The result is not attached yet; the caller puts it in its card,
// and x is its place there.
UIF::CUIFPanel* CUIWinEmbroidery::buildSidePanelFrame(CTreeBuilder& builder, std::int16_t x)
{
    UICUtil::CUIModelMaindriveRunning* const mainDrive = getModelMaindriveRunning();
    // Used for the foot, hoop, needle and feed dog buttons, but not for tension and bobbin, which
    // stay independent of the main drive. Without a main drive model the button keeps what its
    // constructor gave it.
    auto lock = [mainDrive](UIF::CUIFActionButton* button) {
        if (mainDrive != nullptr) {
            button->setValueModel(mainDrive);
        }
    };
    // The card numbers of ESettingCard must match the order of the cards in the mode deck, as they
    // are passed on unchanged.
    auto shows = [&](UIF::CUIFWidget* button, std::int32_t card) {
        builder.selectCard(button, CTreeBuilder::EWhen::kClick, m_modeDeck, card);
    };

    // The outer frame only carries the position; the inner panel starts at 0, 0 and has the
    // background look, so the button coordinates below hold for any x.
    auto* frame = panel(x, 0, kSideWidth, kHeight, styleNormalFrameFlat, true);
    auto* side = panel(0, 0, kSideWidth, kHeight, ebyStyle167, true);

    // Thread tension: selected while the tension or its offset is off its
    // default; the deck shows the deviation in ten steps.
    UICI::CUIParamAdapter* const tension = parameterAdapter(kThreadTension);
    UICI::CUIParamAdapter* const offset = parameterAdapter(kThreadTensionOffset);
    // The tension adapter is used twice here: it supplies the button's value and, together with
    // the offset, the selected state. A change of the offset alone is therefore enough to mark the
    // button.
    auto* tensionButton = new UIF::CUIFActionButton(
        0, 0, kSideWidth, 45,
        new UIF::CUIFValueStateModel(tension, new UIF::CUIFMultipleSelectedPresentationModel(tension, offset)));
    CTreeBuilder::shape(tensionButton, ebyStyle210, true, "w0230");
    shows(tensionButton, kTensionCard);
    CTreeBuilder::attach(tensionButton,
                         lookDeck(new UICUtil::CUIModelModifiedPercentage(tension, false), 48, 45, styleNormalFrameFlat,
                                  kTensionLooks, UIF::CUIFCardDeck::kModeProportional));
    CTreeBuilder::attach(side, tensionButton);

    // Presser foot.
    UICUtil::CUIModelFoot* const foot = UICUtil::CUIModelFoot::getInstance();
    // The button is bound to the real foot model, whereas the panel inside it shows the foot model
    // itself. Both come from the one shared instance.
    auto* footButton = new UIF::CUIFActionButton(0, 45, kSideWidth, 44, foot->getModelRealFoot());
    CTreeBuilder::shape(footButton, ebyStyle211, true, "w0236");
    lock(footButton);
    shows(footButton, kFootCard);
    CTreeBuilder::attach(footButton,
                         CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kSideWidth, 44, foot), ebyStyle280, false));
    CTreeBuilder::attach(side, footButton);

    // Hoop.
    UIF::CUIFPresentationModel* const hoop = getModelHoop();
    // Without a hoop model the button is still made and still opens its card; it just has no model
    // to present.
    auto* hoopButton = hoop != nullptr ? new UIF::CUIFActionButton(0, 89, kSideWidth, 44, hoop)
                                       : new UIF::CUIFActionButton(0, 89, kSideWidth, 44);
    CTreeBuilder::shape(hoopButton, ebyStyle212, false, "w0143");
    lock(hoopButton);
    shows(hoopButton, kHoopCard);
    CTreeBuilder::attach(side, hoopButton);

    // Needle and stitch plate: the plate icons by the largest stitch width.
    auto* needleButton =
        new UIF::CUIFActionButton(0, 133, kSideWidth, 50,
                                  new UICUtil::CUIBitmapStreamFactory::CModelParamToBitmap(
                                      kNeedleName, "IconStatusBarIconsNeedleSmallAlternate_", "needle_"));
    // Shaped as a container because the plate decks are attached inside the button, on top of its
    // needle bitmap.
    CTreeBuilder::shape(needleButton, ebyStyle213, true, "w5297");
    lock(needleButton);
    shows(needleButton, kNeedleCard);
    UICI::CUIParamAdapter* const width = parameterAdapter(kMaxStitchWidth);
    // Card 0 stands for a comparison that fails and card 1 for one that holds. At a width of 1.0
    // the two-plate set shows; at 5.0 the outer deck goes to its second card and the inner one
    // stays on the three-plate set; at 9.0 the inner deck moves on to the five-plate set.
    auto* plates = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kSideWidth, 50, widerThan(width, 1.0f)),
                                       styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(plates, 2);
    CTreeBuilder::attach(plates, plateSet(kTwoPlates));
    auto* wide = panel(0, 0, kSideWidth, 50, styleNormalFrameThin, true);
    // A comparison has only two results, so three plate sets need a second deck nested in the
    // outer deck's second card.
    auto* wider = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kSideWidth, 50, widerThan(width, 7.0f)),
                                      applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(wider, 2);
    CTreeBuilder::attach(wider, plateSet(kThreePlates));
    CTreeBuilder::attach(wider, plateSet(kFivePlates));
    CTreeBuilder::attach(wide, wider);
    CTreeBuilder::attach(plates, wide);
    CTreeBuilder::attach(needleButton, plates);
    CTreeBuilder::attach(side, needleButton);

    // Feed dog, only while its component is registered.
    auto* feedDog = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 183, kSideWidth, 44,
                              new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered("FFY"))),
        applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(feedDog, 2);
    // The empty panel is the card for a component that is not registered, so it has to be attached
    // before the real one. Swapping them would show the button exactly when the component is
    // absent.
    CTreeBuilder::attach(feedDog, panel(0, 0, kSideWidth, 44, styleNormalFrameThin));
    auto* feedDogCard = panel(0, 0, kSideWidth, 44, styleNormalFrameThin, true);
    auto* feedDogButton = new UIF::CUIFActionButton(0, 0, kSideWidth, 44, parameterAdapter(kFeedDogIsUp));
    CTreeBuilder::shape(feedDogButton, ebyStyle339, false, "w4934");
    lock(feedDogButton);
    shows(feedDogButton, kFeedDogCard);
    CTreeBuilder::attach(feedDogCard, feedDogButton);
    CTreeBuilder::attach(feedDog, feedDogCard);
    CTreeBuilder::attach(side, feedDog);

    // Bobbin: a plain button, or the fill level while the bobbin monitor is
    // registered; a warning blinks and moves.
    auto* bobbin = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 230, kSideWidth, 44,
                              new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered("LTO"))),
        applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(bobbin, 2);
    // Makes a new button for each place, since the plain and the monitored card each need their
    // own widget; only the look differs, and both open the bobbin card.
    auto bobbinButton = [&](Look look) {
        auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 48, 44), look, false, "w5047");
        shows(button, kBobbinCard);
        return button;
    };
    auto* plainBobbin = panel(0, 0, kSideWidth, 44, styleNormalFrameFlat, true);
    CTreeBuilder::attach(plainBobbin, bobbinButton(ebyStyle340));
    CTreeBuilder::attach(bobbin, plainBobbin);
    auto* monitored = panel(0, 0, kSideWidth, 44, styleNormalFrameFlat, true);
    auto* level = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 48, 44, CUIModelLowerBobbinFillLevel::getInstance()),
                                      styleNormalFrameFlat, true);
    // The paging mode treats the last card specially, so the warning must stay the last one
    // attached to this deck.
    CTreeBuilder::rangeDeck(level, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* noWarning = panel(0, 0, 48, 44, styleNormalFrameFlat, true);
    CTreeBuilder::attach(noWarning, bobbinButton(ebyStyle390));
    CTreeBuilder::attach(level, noWarning);
    auto* warning = panel(0, 0, 48, 44, styleNormalFrameFlat, true);
    // This deck has no selector model; it is turned only by the automatic advance set below.
    auto* blink = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 48, 44), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(blink, 2);
    // Each of the two cards stays for 15 ticks, so a full blink takes 30 ticks, or 1500 ms.
    blink->setAutoAdvance(kBlinkTicks);
    CTreeBuilder::attach(blink, panel(0, 0, 48, 44, ebyStyle412));
    // Starts 4 pixels further right than the first picture, which is what makes the warning move
    // as the cards alternate.
    CTreeBuilder::attach(blink, panel(4, 0, 48, 44, ebyStyle413));
    CTreeBuilder::attach(warning, blink);
    CTreeBuilder::attach(level, warning);
    CTreeBuilder::attach(monitored, level);
    CTreeBuilder::attach(bobbin, monitored);
    CTreeBuilder::attach(side, bobbin);

    CTreeBuilder::attach(frame, side);
    return frame;
}

// The card must be from 1 to 6, since it indexes the table directly. Card 3 reads row 2: the
// needle card, which slides in within 400 ms, out within 500 ms, and is the one whose marker is
// switched by clickOnRelease.
UIF::CUIFPanel* CUIWinEmbroidery::buildSettingCard(CTreeBuilder& builder, std::int32_t card)
{
    const SSettingCard& setting = kSettingCardRows[static_cast<std::size_t>(card - 1)];
    auto* cardPanel = panel(0, 0, kWidth, kHeight, styleNormalFrameFlat, true);
    CTreeBuilder::attach(cardPanel, buildSidePanelFrame(builder, 0));

    // The content slides in on every show; its slide out becomes the mode
    // deck's exit fader, so the next card waits for it.
    auto* content = panel(48, 0, 432, kHeight, setting.content, true);
    // The foot card's extra actions go on before the slide-in, so that any show actions among them
    // stand ahead of the fader in the content's list. Keep this order.
    if (card == kFootCard) {
        addFootCardActions(content);
    }
    // The slide of 720 pixels is longer than the panel's width of 432, so the content starts
    // wholly outside its final place.
    content->addShowAction(new UIF::CUIFFader(content, kSlideIn, kContentSlide, 0, CTreeBuilder::kFaderCurve,
                                              setting.inMs, nullptr, CTreeBuilder::kFaderSnapshotMode));
    // Registering on show means that the mode deck gets the fader of the card that is on screen,
    // not of one built later in the tree.
    CTreeBuilder::registerExitFader(content, CTreeBuilder::EWhen::kShow, m_modeDeck,
                                    new UIF::CUIFFader(content, kSlideOut, kContentSlide, 0, CTreeBuilder::kFaderCurve,
                                                       setting.outMs, nullptr, setting.outCapture));
    switch (card) {
    case kHoopCard:
        buildHoopContent(builder, content);
        break;
    case kTensionCard:
        buildTensionContent(builder, content);
        break;
    case kNeedleCard:
        buildNeedleContent(builder, content);
        break;
    // Feed dog and bobbin have no controls of their own here; both show a help page and differ
    // only in the page name.
    case kFeedDogCard:
        buildHelpPageContent(builder, content, "t155.htm");
        break;
    case kBobbinCard:
        buildHelpPageContent(builder, content, "t156.htm");
        break;
    case kFootCard:
        buildFootContent(builder, content);
        break;
    default:
        break;
    }
    CTreeBuilder::attach(cardPanel, content);

    // Attached after the side panel and the content, so it comes on top of the side button that
    // opened this card. A click there goes back to card 0 instead of choosing the same card again.
    auto* marker = CTreeBuilder::shape(new UIF::CUIFActionButton(1, setting.markerY, 48, setting.markerHeight),
                                       setting.marker, false);
    if (setting.markerOnRelease) {
        EbyTree::clickOnRelease(marker);
    }
    builder.selectCard(marker, CTreeBuilder::EWhen::kClick, m_modeDeck, 0);
    CTreeBuilder::attach(cardPanel, marker);
    return cardPanel;
}

}  // namespace UIM43
