// The stitch-regulator window's middle panel: needle stop, the foot view with the needle position, width, length and repeat fields, the securing and segment indicators, the regulator's mode switch and toggle bar, and the i-dialog key.
#include "UIM43/regulator/CUIWinZRG.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"
#include "UIM43/regulator/ZrgLooks.h"

#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIActionSendMsg.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/IUIFActionCB.h"

#include <array>
#include <tuple>
#include <utility>

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;

constexpr std::int16_t kPanelX = 44;
constexpr std::int16_t kPanelWidth = 188;
constexpr std::int16_t kPanelHeight = 272;

// The parameters the panel shows and edits.
constexpr std::int32_t kSegmentChangeId = 20;
constexpr std::int32_t kRepeatRemainderId = 26;
constexpr std::int32_t kModeIsCombinationId = 81;
constexpr std::int32_t kLengthControlModeId = 82;
constexpr std::int32_t kBeepTypeId = 101;
constexpr std::int32_t kShotModeId = 102;
constexpr std::int32_t kBreakAtEndId = 107;
constexpr std::int32_t kCuttingSpaceLengthId = 167;
constexpr std::int32_t kOffsetXId = 214;
constexpr std::int32_t kScaleXId = 215;
constexpr std::int32_t kScaleYId = 216;
constexpr std::int32_t kNeedleStopUpId = 260;
constexpr std::int32_t kZrgSecuringId = 292;
constexpr std::int32_t kTaperingLengthId = 304;
constexpr std::int32_t kOverallLengthId = 327;
constexpr std::int32_t kDarningLengthId = 395;
constexpr std::int32_t kOverallWidthId = 553;
constexpr std::int32_t kShowLengthTypeId = 555;
constexpr std::int32_t kSecuringActiveId = 577;
constexpr std::int32_t kFreehandNeedleStopUpId = 771;

// The right-hand deck's pages.
constexpr std::int32_t kHomeCard = 0;
constexpr std::int32_t kIDialogCard = 1;
constexpr std::int32_t kWidthCard = 2;
constexpr std::int32_t kLengthCard = 3;

// The regulator's run mode and its two sub modes.
constexpr std::int32_t kRunModeZrg = 6;
constexpr std::int32_t kSubModeFreeHand = 5;
constexpr std::int32_t kSubModeZrg = 6;

// Encoder travels over the whole range of the width and length factors.
constexpr float kWidthTravel = 380.0f;
constexpr float kLengthTravel = 460.0f;
// The needle track places the sibling of this kit id on the offset.
constexpr std::uint16_t kNeedleKeyId = 1;
// 16 ticks of 50 ms.
constexpr std::int32_t kSegmentBlinkTicks = 16;
constexpr std::int32_t kBeepKeyUserValue = 10;
constexpr float kMainCardUserValue = 5.5f;

// A panel of `width` x `height` at the origin with the container bit.
UIF::CUIFPanel* card(std::int16_t width, std::int16_t height, CTreeBuilder::Look look)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, width, height), look, true);
}

// A deck with one card of its own selector, around `content`.
UIF::CUIFCardDeck* oneCardDeck(UIF::CUIFWidget* content)
{
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kPanelWidth, kPanelHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 1);
    CTreeBuilder::attach(deck, content);
    return deck;
}

}  // namespace

UIF::CUIFPanel* CUIWinZRG::buildMiddlePanel(CTreeBuilder& builder, UIF::CUIFCardDeck* right)
{
    auto* panel =
        CTreeBuilder::shape(new UIF::CUIFPanel(kPanelX, 0, kPanelWidth, kPanelHeight), styleNormalFrameFlat, true);
    // While shown, the encoders edit the width and the length factor.
    builder.pushParameter(panel, CTreeBuilder::kEncoder1, getParamAdapter(kScaleXId), kWidthTravel, 0.0f);
    builder.popOnHide(panel, CTreeBuilder::kEncoder1);
    builder.pushParameter(panel, CTreeBuilder::kEncoder2, getParamAdapter(kScaleYId), kLengthTravel, 0.0f);
    builder.popOnHide(panel, CTreeBuilder::kEncoder2);

    // One card, for single-pattern sewing; in combination mode the selector
    // points past it.
    auto* modes = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kPanelWidth, kPanelHeight, getParamAdapter(kModeIsCombinationId)),
        styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(modes, 1);
    auto* sewing = card(kPanelWidth, kPanelHeight, styleNormalFrameFlat);
    auto* main = card(kPanelWidth, kPanelHeight, styleNormalFrameFlat);
    main->setUserValue(kMainCardUserValue);
    buildPatternInfo(builder, main, right);
    auto* outerCard = card(kPanelWidth, kPanelHeight, styleNormalFrameFlat);
    CTreeBuilder::attach(outerCard, oneCardDeck(main));
    CTreeBuilder::attach(sewing, oneCardDeck(outerCard));
    CTreeBuilder::attach(sewing, buildIDialogKey(builder, right));
    CTreeBuilder::attach(modes, sewing);
    CTreeBuilder::attach(panel, modes);
    return panel;
}

void CUIWinZRG::buildPatternInfo(CTreeBuilder& builder, UIF::CUIFPanel* main, UIF::CUIFCardDeck* right)
{
    // Needle stop: the free-hand key in sub mode 5, the regulated one in any
    // other; a press toggles its bool.
    auto* stops = CTreeBuilder::shape(new UIF::CUIFCardDeck(5, 2, 54, 46, modelSubMode()), applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(stops, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    for (const auto& [subMode, id] : std::array<std::pair<std::int32_t, std::int32_t>, 2>{
             {{kSubModeFreeHand, kFreehandNeedleStopUpId}, {kSubModeZrg, kNeedleStopUpId}}}) {
        auto* stopCard = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 54, 46), styleNormalFrameThin, true);
        CTreeBuilder::attach(stopCard, CTreeBuilder::shape(new UIF::CUIFValueButton(0, 0, 54, 46, getParamAdapter(id)),
                                                           styleZrgNeedleStopButton, false, "w4885"));
        CTreeBuilder::attachCard(stops, stopCard, subMode);
    }
    CTreeBuilder::attach(main, stops);

    CTreeBuilder::attach(main, buildFootDeck(builder));
    CTreeBuilder::attach(main, CTreeBuilder::shape(new UIF::CUIFPanel(81, 181, 38, 31, getParamAdapter(kBreakAtEndId)),
                                                   styleZrgStopAtEndIcon, false));

    // The overall width to one decimal in the states of the width factor.
    auto* width = CTreeBuilder::shape(
        new UIF::CUIFActionButton(
            72, 18, 56, 16,
            new UIF::CUIFNumericTextPresentationModel(
                new UIF::CUIFValueStateModel(getParamAdapter(kOverallWidthId), getParamAdapter(kScaleXId)), "%.1f",
                0.1f)),
        styleZrgStitchWidthDisplay, false, "w4795");
    builder.selectCard(width, EWhen::kClick, right, kWidthCard);
    CTreeBuilder::attach(main, width);

    CTreeBuilder::attach(main,
                         CTreeBuilder::shape(new UIF::CUIFPanel(5, 223, 55, 37, getParamAdapter(kSecuringActiveId)),
                                             styleZrgSecuringStatus, false));
    CTreeBuilder::attach(main, buildLengthDeck(builder, right));

    auto* repeat = CTreeBuilder::shape(new UIF::CUIFActionButton(5, 144, 56, 37, getParamAdapter(kRepeatRemainderId)),
                                       styleZrgRepeatStatusButton, false, "w0200");
    builder.selectCard(repeat, EWhen::kClick, right, kIDialogCard);
    CTreeBuilder::attach(main, repeat);

    CTreeBuilder::attach(main, buildModeSwitch());
    CTreeBuilder::attach(main, buildToggleBar());
    CTreeBuilder::attach(main, buildSegmentDeck());
    // Added after the first at the same place, so it lies on top.
    CTreeBuilder::attach(main, CTreeBuilder::shape(new UIF::CUIFPanel(5, 223, 55, 37, getParamAdapter(kZrgSecuringId)),
                                                   styleZrgSecuringStatus, false));
}

UIF::CUIFCardDeck* CUIWinZRG::buildFootDeck(CTreeBuilder& builder)
{
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 37, kPanelWidth, 235), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 1);
    // Back to its only card whenever it is shown.
    builder.selectCard(deck, EWhen::kShow, deck, 0);
    auto* footCard = card(kPanelWidth, 235, styleNormalFrameFlat);
    auto* view = CTreeBuilder::shape(new UIF::CUIFPanel(59, 3, 82, 217, stitchSnapshotCombination()),
                                     styleZrgFootGraphPanel, true);
    view->setName("SingleView");
    // The track keeps the needle key's centre on the offset; the key shows
    // five times the offset and a click returns it to its default.
    UICI::CUIParamAdapter* const offset = getParamAdapter(kOffsetXId);
    auto* track = CTreeBuilder::shape(new UIF::CUIFBarGraph(10, 5, 60, 58, offset), styleZrgPresserFootPicture, false);
    track->setMarker(static_cast<std::int16_t>(kNeedleKeyId));
    track->setOwnDrawing(true);
    CTreeBuilder::attach(view, track);
    auto* key = CTreeBuilder::shape(
        new UIF::CUIFActionButton(20, 1, 40, 27, new UIF::CUIFMultipliedValueModel(offset, 5.0f), kNeedleKeyId),
        styleZrgNeedlePositionButton, false);
    key->addClickAction(new UIF::CUIFActionSelectValueFromModel(offset, new UIF::CUIFValueDefaultModel(offset, 0.0f)));
    CTreeBuilder::attach(view, key);
    CTreeBuilder::attach(footCard, view);
    CTreeBuilder::attach(deck, footCard);
    return deck;
}

UIF::CUIFCardDeck* CUIWinZRG::buildLengthDeck(CTreeBuilder& builder, UIF::CUIFCardDeck* right)
{
    // By the length type: the overall length, the stitch length at the top,
    // or the stitch length below the length-control deck.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(5, 51, 54, 90, getParamAdapter(kShowLengthTypeId)),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 3);
    const auto lengthField = [&](std::int16_t y, UIF::CUIFPresentationModel* model, CTreeBuilder::Look look,
                                 const char* help) {
        auto* field = CTreeBuilder::shape(new UIF::CUIFActionButton(0, y, 54, 45, model), look, false, help);
        builder.selectCard(field, EWhen::kClick, right, kLengthCard);
        return field;
    };
    auto* overall = card(54, 90, styleNormalFrameFlat);
    CTreeBuilder::attach(overall,
                         lengthField(0,
                                     new UIF::CUIFValueStateModel(
                                         getParamAdapter(kOverallLengthId),
                                         new UIF::CUIFMultipleSelectedPresentationModel(modelStitchLength(), nullptr)),
                                     styleZrgStitchHeightButton, "w4954"));
    CTreeBuilder::attach(deck, overall);
    auto* top = card(54, 90, styleNormalFrameFlat);
    CTreeBuilder::attach(top, lengthField(0, modelStitchLength(), styleZrgStitchHeightAlternateButton, "w4794"));
    CTreeBuilder::attach(deck, top);
    auto* below = card(54, 90, styleNormalFrameFlat);
    CTreeBuilder::attach(below,
                         lengthField(45, modelStitchLength(), styleZrgStitchHeightAlternateLowerButton, "w4794"));
    CTreeBuilder::attach(below, buildLengthControlDeck(builder, right));
    CTreeBuilder::attach(deck, below);
    return deck;
}

UIF::CUIFCardDeck* CUIWinZRG::buildLengthControlDeck(CTreeBuilder& builder, UIF::CUIFCardDeck* right)
{
    // By the length-control mode; an unmatched mode shows the last card.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 54, 45, getParamAdapter(kLengthControlModeId)),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 7, UIF::CUIFCardDeck::kModeUserValueOrLast);
    const auto overallLength = [this] {
        return new UIF::CUIFNumericTextPresentationModel(getParamAdapter(kOverallLengthId), "%.1f", 0.1f);
    };
    // Each card holds one button that opens the i-dialog page (`model` null:
    // a plain button without a model of the screen's).
    const auto addCard = [&](std::int32_t mode, CTreeBuilder::Look cardLook, UIF::CUIFPresentationModel* cardModel,
                             UIF::CUIFPresentationModel* model, CTreeBuilder::Look look, const char* help) {
        auto* made = CTreeBuilder::shape(
            cardModel != nullptr ? new UIF::CUIFPanel(0, 0, 54, 45, cardModel) : new UIF::CUIFPanel(0, 0, 54, 45),
            cardLook, true);
        auto* button = CTreeBuilder::shape(
            model != nullptr ? new UIF::CUIFActionButton(0, 0, 54, 45, model) : new UIF::CUIFActionButton(0, 0, 54, 45),
            look, false, help);
        builder.selectCard(button, EWhen::kClick, right, kIDialogCard);
        CTreeBuilder::attach(made, button);
        CTreeBuilder::attachCard(deck, made, mode);
    };

    // Mode 1: the cutting-space length, or the darning length for a darning
    // stitch; neither opens a page.
    auto* darningCard = card(54, 45, styleNormalFrameFlat);
    auto* darning =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 54, 45, modelIsDarningStitch()), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(darning, 2);
    for (const auto& [id, look] : std::array<std::pair<std::int32_t, CTreeBuilder::Look>, 2>{
             {{kCuttingSpaceLengthId, styleZrgLengthAutoButton}, {kDarningLengthId, styleZrgLengthAutoSlButton}}}) {
        auto* lengthCard = card(54, 45, styleNormalFrameFlat);
        CTreeBuilder::attach(
            lengthCard,
            CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 54, 45, getParamAdapter(id)), look, false, "w4933"));
        CTreeBuilder::attach(darning, lengthCard);
    }
    CTreeBuilder::attach(darningCard, darning);
    CTreeBuilder::attachCard(deck, darningCard, 1);

    addCard(5, styleZrgRecordStatusPanel, nullptr, nullptr, styleNormalSelectedFlat, "w4932");
    addCard(3, styleNormalFrameFlat, nullptr, overallLength(), styleZrgLengthAuto123Button, "w4933");
    addCard(2, styleZrgLengthStatusPanel, nullptr, nullptr, styleNormalSelectedFlat, nullptr);
    addCard(6, styleZrgRecordStatusPanel, nullptr, nullptr, styleNormalSelectedFlat, nullptr);
    addCard(7, styleZrgTaperingLengthPanel, getParamAdapter(kTaperingLengthId), nullptr, styleNormalSelectedFlat,
            nullptr);
    addCard(200, styleNormalFrameFlat, nullptr, overallLength(), styleZrgLengthSl2Button, "w4794");
    return deck;
}

UIF::CUIFCardDeck* CUIWinZRG::buildSegmentDeck()
{
    // A blinking field while the segment does not change, an empty card
    // while it does, nothing for another value.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(5, 187, 55, 37, getParamAdapter(kSegmentChangeId)),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValue);
    auto* blinking = card(55, 37, styleNormalFrameFlat);
    auto* blink = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 55, 37), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(blink, 2);
    blink->setAutoAdvance(kSegmentBlinkTicks);
    CTreeBuilder::attach(blink, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 55, 37), styleZrgSegmentBackPanel, false));
    CTreeBuilder::attach(blink,
                         CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 55, 37), styleZrgSegmentEmptyPanel, false));
    CTreeBuilder::attach(blinking, blink);
    CTreeBuilder::attachCard(deck, blinking, 0);
    CTreeBuilder::attachCard(deck, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 55, 37), styleNormalFrameFlat, false),
                             1);
    return deck;
}

UIF::CUIFCardDeck* CUIWinZRG::buildModeSwitch()
{
    // The switch follows the reported sub mode; each key asks for the other
    // one, and the card changes only once the machine reports it.
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(75, 221, 49, 45, modelSubMode()), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValue);
    UICUtil::CUIActionInvokeSYMModeFactory* const modes = symModeActionFactory();
    for (const auto& [shownIn, requested, look] :
         std::array<std::tuple<std::int32_t, std::int32_t, CTreeBuilder::Look>, 2>{
             {{kSubModeZrg, kSubModeFreeHand, styleZrgModeSwitchPressed},
              {kSubModeFreeHand, kSubModeZrg, styleZrgModeSwitchNormal}}}) {
        auto* switchCard = card(49, 45, styleNormalFrameFlat);
        auto* key = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 49, 45), look, false, "w4499");
        if (modes != nullptr) {
            key->addClickAction(modes->createActionChangeSystemMode(kRunModeZrg, requested));
        }
        key->setValueModel(modelPatternSelectionType());
        CTreeBuilder::attach(switchCard, key);
        CTreeBuilder::attachCard(deck, switchCard, shownIn);
    }
    return deck;
}

UIF::CUIFPanel* CUIWinZRG::buildToggleBar()
{
    auto* bar = CTreeBuilder::shape(new UIF::CUIFPanel(139, 135, 49, 132), styleZrgToggleBarBackground, true);
    // Both shot keys toggle shot mode; hidden, the parameter leaves them
    // disabled on the screen.
    UICI::CUIParamAdapter* const shot = getParamAdapter(kShotModeId);
    for (const auto& [y, look, help] : std::array<std::tuple<std::int16_t, CTreeBuilder::Look, const char*>, 2>{
             {{88, styleZrgToggleBarBottomButton, "w4497"}, {44, styleZrgToggleBarTopButton, "w4498"}}}) {
        auto* key = CTreeBuilder::shape(new UIF::CUIFValueButton(0, y, 49, 44, shot), look, false, help);
        key->setPressModeFlags(UIF::CUIFClickable::kOptionDisableInsteadOfHide, true);
        CTreeBuilder::attach(bar, key);
    }
    // The beep key steps the beep type, wrapping, then asks for the
    // settings to be saved.
    auto* beep = CTreeBuilder::shape(new UIF::CUIFValueButton(0, 0, 49, 42, getParamAdapter(kBeepTypeId)),
                                     styleZrgToggleBarSoundButton, false, "w4500");
    beep->setUserValueFromInt(kBeepKeyUserValue);
    beep->addClickAction(new UICUtil::CUIActionSendMsg("CMsgPARSaveParameterSettings", ""));
    CTreeBuilder::attach(bar, beep);
    return bar;
}

UIF::CUIFCardDeck* CUIWinZRG::buildIDialogKey(CTreeBuilder& builder, UIF::CUIFCardDeck* right)
{
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(139, 47, 47, 47, windowModel(kIDialogOpen)),
                                     styleNormalFrameFlat, true, "w4860");
    CTreeBuilder::rangeDeck(deck, 2);
    // Both faces show the changed variant while the pattern's attributes
    // differ from their defaults.
    const auto key = [&](CTreeBuilder::Look unchanged, CTreeBuilder::Look changed) {
        auto* made = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 47, 47), styleNormalSelectedFlat, true);
        auto* faces = CTreeBuilder::shape(
            new UIF::CUIFCardDeck(
                0, 0, 47, 47,
                new UIF::CUIFSelectedValueModel(CUISewModelAttributesChangedModernStyle::getInstance(), false)),
            styleNormalFrameFlat, true);
        CTreeBuilder::rangeDeck(faces, 2);
        CTreeBuilder::attach(faces, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 47, 47), unchanged, false));
        CTreeBuilder::attach(faces, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 47, 47), changed, false));
        CTreeBuilder::attach(made, faces);
        return made;
    };
    // Closed: opening always starts on the page's first sub-page.
    auto* closed = card(47, 47, styleNormalFrameFlat);
    auto* open = key(styleZrgRegulatorKeyNormal, styleZrgRegulatorKeyNormalChanged);
    open->addClickAction(new UIF::CUIFActionSelectValue(windowModel(kIDialogOpen), 1.0f));
    open->addClickAction(new UIF::CUIFActionSelectValue(windowModel(CUIWinZRG::kIDialogPage), 0.0f));
    builder.selectCard(open, EWhen::kClick, right, kIDialogCard);
    CTreeBuilder::attach(closed, open);
    CTreeBuilder::attach(deck, closed);
    auto* opened = card(47, 47, styleNormalFrameFlat);
    auto* close = key(styleZrgRegulatorKeyPressed, styleZrgRegulatorKeyPressedChanged);
    builder.selectCard(close, EWhen::kClick, right, kHomeCard);
    CTreeBuilder::attach(opened, close);
    CTreeBuilder::attach(deck, opened);
    return deck;
}

}  // namespace UIM43
