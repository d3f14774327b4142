// The stitch-regulator window's i-dialog function tiles: twelve 52 x 48 tiles in three columns beside the length-control column, each bound to one setting of the selected pattern or combination (securing stitches, repeat, variant, mirroring, elongation and density, removal, combination orientation, balance, skipped stitches); several are decks that show another button, or a disabled picture, by the sewing mode.
#include "UIM43/regulator/CUIWinZRG.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/regulator/ZrgLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUIActionSewRemovePattern.h"
#include "UICUtil/CUIFavoriteFunction.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

constexpr std::int16_t kTile = 52;
constexpr std::int16_t kTileHeight = 48;
// The grid's columns and rows inside the scroll area.
constexpr std::int16_t kColumn1 = 62;
constexpr std::int16_t kColumn2 = 115;
constexpr std::int16_t kColumn3 = 168;
constexpr std::int16_t kRow1 = 7;
constexpr std::int16_t kRow2 = 57;
constexpr std::int16_t kRow3 = 107;
constexpr std::int16_t kRow4 = 157;
// The repeat tile's corner.
constexpr std::int16_t kCornerX = 29;
constexpr std::int16_t kCornerY = 17;
constexpr std::int16_t kCornerWidth = 12;
constexpr std::int16_t kCornerHeight = 14;

// The sub modes the securing tile serves.
constexpr std::int32_t kSubModeRegulatedSewing = 6;
constexpr std::int32_t kSubModeFreeHand = 5;

constexpr std::int32_t kBalanceXId = 12;
constexpr std::int32_t kBalanceYId = 13;
constexpr std::int32_t kCombinationRepeatCountId = 22;
constexpr std::int32_t kPatternRepeatCountId = 23;
constexpr std::int32_t kCombinationRepeatRemainderId = 25;
constexpr std::int32_t kPatternRepeatRemainderId = 26;
constexpr std::int32_t kMirrorHorizontalId = 34;
constexpr std::int32_t kMirrorVerticalId = 37;
constexpr std::int32_t kSecuringStitchesId = 56;
constexpr std::int32_t kModeIsCombinationId = 81;
constexpr std::int32_t kShotModeEnabledId = 102;
constexpr std::int32_t kSidewayMotionId = 120;
constexpr std::int32_t kCuttingSpaceWidthId = 128;
constexpr std::int32_t kSkipStitchesCountId = 213;
constexpr std::int32_t kRegulatorSecuringStitchesId = 292;
constexpr std::int32_t kCombinationOrientationId = 338;
constexpr std::int32_t kBalanceUpperYId = 408;
constexpr std::int32_t kElongationFactorId = 520;
constexpr std::int32_t kStitchDensityId = 521;
constexpr std::int32_t kSiblingIndexId = 562;

// The favourite-function numbers of the securing and skip-stitch tiles.
constexpr std::int32_t kSecuringFavorite = 10;
constexpr std::int32_t kSkipStitchFavorite = 1;

// How a button keeps to the i-dialog: enabled only while the pattern
// selection allows it, drawn disabled instead of hidden while its model
// says hidden, its press mode.
struct SButtonRules {
    UIF::CUIFValueModel* enable{nullptr};
    bool staysDisabled{false};
    std::int32_t pressMode{UIF::CUIFClickable::kModePlain};
};

template <typename Button> Button* applyRules(Button* button, const SButtonRules& rules)
{
    if (rules.enable != nullptr) {
        button->setValueModel(rules.enable);
    }
    if (rules.staysDisabled) {
        button->setPressModeFlags(UIF::CUIFClickable::kOptionDisableInsteadOfHide, true);
    }
    if (rules.pressMode != UIF::CUIFClickable::kModePlain) {
        button->setPressMode(rules.pressMode);
    }
    return button;
}

// A panel of a tile: a card (a container) or a picture.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, CTreeBuilder::Look look,
                      bool container, UIF::CUIFPresentationModel* model = nullptr, const char* help = nullptr)
{
    auto* made =
        model != nullptr ? new UIF::CUIFPanel(x, y, width, height, model) : new UIF::CUIFPanel(x, y, width, height);
    return CTreeBuilder::shape(made, look, container, help);
}

UIF::CUIFPanel* card()
{
    return panel(0, 0, kTile, kTileHeight, styleNormalFrameFlat, true);
}

UIF::CUIFCardDeck* deck(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                        UIF::CUIFValueModel* selector, std::int32_t cards,
                        std::int32_t mode = UIF::CUIFCardDeck::kModeIndex, const char* help = nullptr)
{
    auto* made =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(x, y, width, height, selector), styleNormalFrameFlat, true, help);
    CTreeBuilder::rangeDeck(made, cards, mode);
    return made;
}

UIF::CUIFCardDeck* tileDeck(std::int16_t x, std::int16_t y, UIF::CUIFValueModel* selector, const char* help = nullptr)
{
    return deck(x, y, kTile, kTileHeight, selector, 2, UIF::CUIFCardDeck::kModeIndex, help);
}

UIF::CUIFValueButton* valueButton(std::int16_t x, std::int16_t y, UIF::CUIFValueModel* model, CTreeBuilder::Look look,
                                  const char* help, const SButtonRules& rules, bool container = false)
{
    return applyRules(
        CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, kTile, kTileHeight, model), look, container, help), rules);
}

// A model of null: the button's own.
UIF::CUIFActionButton* actionButton(std::int16_t x, std::int16_t y, UIF::CUIFPresentationModel* model,
                                    CTreeBuilder::Look look, const char* help, const SButtonRules& rules)
{
    auto* made = model != nullptr ? new UIF::CUIFActionButton(x, y, kTile, kTileHeight, model)
                                  : new UIF::CUIFActionButton(x, y, kTile, kTileHeight);
    return applyRules(CTreeBuilder::shape(made, look, false, help), rules);
}

// While shown, the favourite-function key can press the button; nothing
// without the favourite functions.
void asFavorite(UIF::CUIFWidget* button, std::int32_t favorite)
{
    if (UICI::IUIAction* const registering =
            UICUtil::CUIFavoriteFunction::createActionRegisterWidget(favorite, button)) {
        button->addShowAction(registering);
    }
    if (UICI::IUIAction* const unregistering = UICUtil::CUIFavoriteFunction::createActionUnregisterWidget(button)) {
        button->addHideAction(unregistering);
    }
}

}  // namespace

void CUIWinZRG::buildFunctionTiles(UIF::CUIFWidget* scroll)
{
    UIF::CUIFValueModel* const selectionType = modelPatternSelectionType();
    UIF::CUIFDefaultValueModel* const disabled = windowModel(kDisabled);
    const SButtonRules plain;
    const SButtonRules bySelection{selectionType, true};
    const SButtonRules bySelectionHeld{selectionType, true, UIF::CUIFClickable::kModeLongPress};
    const SButtonRules staysDisabled{nullptr, true};

    // Securing stitches: the regulator's own toggle (or its disabled
    // picture while shot mode is off) in regulated sewing, the sewing
    // toggle free-hand, nothing in any other sub mode.
    auto* securing = deck(kColumn1, kRow1, kTile, kTileHeight, modelSubMode(), 2, UIF::CUIFCardDeck::kModeUserValue);
    auto* regulated = card();
    auto* shotMode = tileDeck(0, 0, getParamAdapter(kShotModeEnabledId));
    auto* shotOff = card();
    CTreeBuilder::attach(shotOff,
                         panel(0, 0, kTile, kTileHeight, styleZrgSmallButtonIcon015Disabled, false, nullptr, "w0229"));
    CTreeBuilder::attach(shotMode, shotOff);
    auto* shotOn = card();
    auto* regulatorToggle =
        valueButton(0, 0, getParamAdapter(kRegulatorSecuringStitchesId), styleZrgSmallButtonIcon015, "w0229", plain);
    asFavorite(regulatorToggle, kSecuringFavorite);
    CTreeBuilder::attach(shotOn, regulatorToggle);
    CTreeBuilder::attach(shotMode, shotOn);
    CTreeBuilder::attach(regulated, shotMode);
    CTreeBuilder::attachCard(securing, regulated, kSubModeRegulatedSewing);
    auto* freeHand = card();
    auto* sewingToggle =
        valueButton(0, 0, getParamAdapter(kSecuringStitchesId), styleZrgSmallButtonIcon015, "w0229", plain);
    asFavorite(sewingToggle, kSecuringFavorite);
    CTreeBuilder::attach(freeHand, sewingToggle);
    CTreeBuilder::attachCard(securing, freeHand, kSubModeFreeHand);
    CTreeBuilder::attach(scroll, securing);

    // Repeat: a single pattern's count with the count or its remainder
    // in the corner (no card carries the remainder's value, so any other
    // value shows the last card); in a combination the combination's count
    // while all its patterns are selected, else the disabled picture.
    auto* repeat = tileDeck(kColumn2, kRow1, getParamAdapter(kModeIsCombinationId));
    auto* single = card();
    auto* patternRepeat = valueButton(0, 0, getParamAdapter(kPatternRepeatCountId), styleZrgSmallButtonIcon006, "w0200",
                                      bySelectionHeld, true);
    auto* corner = deck(kCornerX, kCornerY, kCornerWidth, kCornerHeight, getParamAdapter(kPatternRepeatRemainderId), 2,
                        UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attach(corner, panel(0, 0, kCornerWidth, kCornerHeight, styleZrgCrossMark, false,
                                       getParamAdapter(kPatternRepeatCountId)));
    auto* remainderCard = panel(0, 0, kCornerWidth, kCornerHeight, styleNormalFrameFlat, true);
    CTreeBuilder::attach(remainderCard, panel(0, 0, kCornerWidth, kCornerHeight, styleZrgSmallValueMark, false,
                                              getParamAdapter(kPatternRepeatRemainderId)));
    CTreeBuilder::attach(corner, remainderCard);
    CTreeBuilder::attach(patternRepeat, corner);
    CTreeBuilder::attach(single, patternRepeat);
    CTreeBuilder::attach(repeat, single);
    auto* combination = card();
    auto* whole = tileDeck(0, 0, modelAllPatternsSelected());
    auto* notAll = card();
    auto* notAllButton = actionButton(0, 0, disabled, styleZrgSmallButtonIcon006Plain, "w0200",
                                      SButtonRules{nullptr, false, UIF::CUIFClickable::kModeLongPress});
    CTreeBuilder::attach(notAll, notAllButton);
    CTreeBuilder::attach(whole, notAll);
    auto* all = card();
    auto* combinationRepeat = valueButton(0, 0, getParamAdapter(kCombinationRepeatCountId),
                                          styleZrgSmallButtonIcon006Cross, "w0200", bySelectionHeld, true);
    CTreeBuilder::attach(combinationRepeat,
                         panel(kCornerX, kCornerY, kCornerWidth, kCornerHeight, styleZrgSmallValueMarkSelected, false,
                               getParamAdapter(kCombinationRepeatRemainderId)));
    CTreeBuilder::attach(all, combinationRepeat);
    CTreeBuilder::attach(whole, all);
    CTreeBuilder::attach(combination, whole);
    CTreeBuilder::attach(repeat, combination);
    CTreeBuilder::attach(scroll, repeat);

    // Horizontal mirror; with the length-control feature the
    // cutting-space width lies over it and takes its touches.
    auto* mirror = tileDeck(kColumn2, kRow2, modelHasLengthControlFeature());
    auto* mirrorOnly = card();
    CTreeBuilder::attach(mirrorOnly, valueButton(0, 0, getParamAdapter(kMirrorHorizontalId), styleZrgSmallButtonIcon002,
                                                 "w0239", bySelection));
    CTreeBuilder::attach(mirror, mirrorOnly);
    auto* withWidth = card();
    CTreeBuilder::attach(withWidth, valueButton(0, 0, getParamAdapter(kMirrorHorizontalId), styleZrgSmallButtonIcon002,
                                                "w0239", bySelection));
    CTreeBuilder::attach(withWidth, actionButton(0, 0, getParamAdapter(kCuttingSpaceWidthId),
                                                 styleZrgSmallButtonIcon044Text, "w4605", plain));
    CTreeBuilder::attach(mirror, withWidth);
    CTreeBuilder::attach(scroll, mirror);

    // The combination tile and the orientation: disabled pictures for a single pattern; for a combination
    // a button without action and the combination orientation, selected
    // while its repeat count or angle is.
    auto* combinationTile = tileDeck(kColumn3, kRow3, getParamAdapter(kModeIsCombinationId));
    auto* singleOff = card();
    CTreeBuilder::attach(singleOff, actionButton(0, 0, disabled, styleZrgSmallButtonIcon009, "w4886", plain));
    CTreeBuilder::attach(combinationTile, singleOff);
    auto* combined = card();
    CTreeBuilder::attach(combined, actionButton(0, 0, nullptr, styleZrgSmallButtonIcon009, "w4886", plain));
    CTreeBuilder::attach(combinationTile, combined);
    CTreeBuilder::attach(scroll, combinationTile);

    auto* orientation = tileDeck(kColumn2, kRow3, getParamAdapter(kModeIsCombinationId));
    auto* orientationOff = card();
    CTreeBuilder::attach(orientationOff,
                         actionButton(0, 0, disabled, styleZrgSmallButtonIcon011NoPressedIcon, "w4887", plain));
    CTreeBuilder::attach(orientation, orientationOff);
    auto* orientationOn = card();
    CTreeBuilder::attach(orientationOn, actionButton(0, 0,
                                                     new UIF::CUIFMultipleSelectedPresentationModel(
                                                         getParamAdapter(kCombinationRepeatCountId),
                                                         getParamAdapter(kCombinationOrientationId)),
                                                     styleZrgSmallButtonIcon011, "w4887",
                                                     SButtonRules{getParamAdapter(kCombinationRepeatCountId), true}));
    CTreeBuilder::attach(orientation, orientationOn);
    CTreeBuilder::attach(scroll, orientation);

    // Upper balance: its state without sideways motion, else its
    // disabled picture.
    auto* upperBalance = tileDeck(kColumn3, kRow4, getParamAdapter(kSidewayMotionId), "w4725");
    auto* straight = card();
    CTreeBuilder::attach(straight, actionButton(0, 0, getParamAdapter(kBalanceUpperYId), styleZrgSmallButtonIcon058,
                                                "w4725", staysDisabled));
    CTreeBuilder::attach(upperBalance, straight);
    auto* sideways = card();
    CTreeBuilder::attach(sideways,
                         actionButton(0, 0, disabled, styleZrgSmallButtonIcon058Plain, "w4725", staysDisabled));
    CTreeBuilder::attach(upperBalance, sideways);
    CTreeBuilder::attach(scroll, upperBalance);

    // Pattern variant: a press steps the variant, a long press returns
    // the reference one. Its face: two icons for an index up to 1, three
    // for a larger upper limit (by the limit less one), the index's icon.
    UICI::CUIParamAdapter* const sibling = getParamAdapter(kSiblingIndexId);
    auto* variant =
        valueButton(kColumn3, kRow1, sibling, styleZrgSmallButtonMirrorIcon, "w0316", bySelectionHeld, true);
    auto* faces = tileDeck(0, 0, new UIF::CUIFMaxValueModel(sibling, -1.0f));
    const CTreeBuilder::Look kTwo[] = {styleZrgIconCard001First, styleZrgIconCard001Second};
    const CTreeBuilder::Look kThree[] = {styleZrgIconCard050First, styleZrgIconCard050Second, styleZrgIconCard050Third};
    auto* twoVariants = card();
    auto* two = deck(0, 0, kTile, kTileHeight, sibling, 2);
    for (const CTreeBuilder::Look look : kTwo) {
        CTreeBuilder::attach(two, panel(0, 0, kTile, kTileHeight, look, false));
    }
    CTreeBuilder::attach(twoVariants, two);
    CTreeBuilder::attach(faces, twoVariants);
    auto* threeVariants = card();
    auto* three = deck(0, 0, kTile, kTileHeight, sibling, 3);
    for (const CTreeBuilder::Look look : kThree) {
        CTreeBuilder::attach(three, panel(0, 0, kTile, kTileHeight, look, false));
    }
    CTreeBuilder::attach(threeVariants, three);
    CTreeBuilder::attach(faces, threeVariants);
    CTreeBuilder::attach(variant, faces);
    CTreeBuilder::attach(scroll, variant);

    // Vertical mirror.
    CTreeBuilder::attach(scroll, valueButton(kColumn1, kRow2, getParamAdapter(kMirrorVerticalId),
                                             styleZrgSmallButtonIcon003, "w0238", bySelection));

    // Elongation and density: selected while either applies.
    CTreeBuilder::attach(
        scroll, actionButton(kColumn3, kRow2,
                             new UIF::CUIFMultipleSelectedPresentationModel(getParamAdapter(kElongationFactorId),
                                                                            getParamAdapter(kStitchDensityId)),
                             styleZrgSmallButtonIcon004Text, "w4928", bySelection));

    // Skipped stitches.
    auto* skip = valueButton(kColumn2, kRow4, getParamAdapter(kSkipStitchesCountId), styleZrgSmallButtonIcon014,
                             "w0240", bySelectionHeld);
    asFavorite(skip, kSkipStitchFavorite);
    CTreeBuilder::attach(scroll, skip);

    // Remove pattern: every click removes one, and so does each
    // repetition while held.
    auto* remove = actionButton(kColumn1, kRow3, getParamAdapter(kCombinationRepeatCountId), styleZrgSmallButtonIcon010,
                                "w0251", SButtonRules{selectionType, true, UIF::CUIFClickable::kModeRepeat});
    if (UICSew::CUIActionSewRemovePattern* const removing = removePatternAction()) {
        remove->addClickAction(removing);
    }
    CTreeBuilder::attach(scroll, remove);

    // Balance: selected while either balance applies.
    CTreeBuilder::attach(scroll, actionButton(kColumn1, kRow4,
                                              new UIF::CUIFMultipleSelectedPresentationModel(
                                                  getParamAdapter(kBalanceXId), getParamAdapter(kBalanceYId)),
                                              styleZrgSmallButtonIcon007, "w0227", staysDisabled));
}

}  // namespace UIM43
