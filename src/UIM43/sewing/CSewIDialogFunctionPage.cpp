/*
 * Builds the dialog page from which the stitch functions are reached. body() joins a scrolling
 * grid of function cells, a column of length-control toggles and a bottom row that stays in place.
 * Many cells are card decks whose selecting model, such as single pattern or combination, decides
 * which version of a button shows, so the tree is built once and later changes only switch cards.
 * m_parts supplies the parameter adapters, the shared models, the button rules and the window. The
 * attach order matters throughout, because it fixes both a card's number and what lies in front.
 */
#include "UIM43/sewing/CSewIDialogFunctionPage.h"

#include "UIM43/service/ServiceStyles.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/sewing/SewingZrgLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUIActionSewRemoveAllPatterns.h"
#include "UICSew/CUIActionSewRemovePattern.h"
#include "UICSew/CUIActionSewResetStitchSettings.h"
#include "UICSew/CUIActionSewSaveStitchSettings.h"
#include "UICSew/CUICSewApp.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICUtil/CUIFavoriteFunction.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFGridPanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using Parts = CSewIDialogParts;
using SPlace = CSewIDialogParts::SPlace;

// Rule flags for the buttons made by m_parts. They are single bits, so kBoth asks for both rules
// at once; Parts::kPlain is passed where a button takes neither.
constexpr std::uint8_t kEnabled = Parts::kEnabledBySelectionType;
constexpr std::uint8_t kStays = Parts::kStaysDisabled;
constexpr std::uint8_t kBoth = Parts::kEnabledBySelectionType | Parts::kStaysDisabled;

// The parameters of the page.
constexpr std::int32_t kBalanceXId = 12;
constexpr std::int32_t kBalanceYId = 13;
constexpr std::int32_t kCombinationRepeatCountId = 22;
constexpr std::int32_t kPatternRepeatCountId = 23;
constexpr std::int32_t kCombinationRepeatRemainderId = 25;
constexpr std::int32_t kPatternRepeatRemainderId = 26;
constexpr std::int32_t kMirrorHorizontalId = 34;
constexpr std::int32_t kMirrorVerticalId = 37;
constexpr std::int32_t kSecuringStitchesId = 56;
constexpr std::int32_t kSidewayMotionId = 120;
constexpr std::int32_t kCuttingSpaceWidthId = 128;
// The same parameter as CSewCuttingLengthScreen::kCuttingLengthId, so the toggle in the column
// shows the length that is edited on that screen. The two numbers have to stay equal.
constexpr std::int32_t kCuttingSpaceLengthId = 167;
constexpr std::int32_t kSkipStitchesCountId = 213;
constexpr std::int32_t kTaperingLengthId = 304;
constexpr std::int32_t kBackSteppingId = 319;
constexpr std::int32_t kCombinationOrientationId = 338;
constexpr std::int32_t kDarningLengthId = 395;
constexpr std::int32_t kBalanceUpperYId = 408;
constexpr std::int32_t kElongationFactorId = 520;
constexpr std::int32_t kStitchDensityId = 521;
constexpr std::int32_t kPermanentReverseId = 560;
// Zero-based: variantCell() uses the value directly as a card number.
constexpr std::int32_t kSiblingIndexId = 562;
constexpr std::int32_t kHasUserSettingsId = 585;
constexpr std::int32_t kTripleStitchId = 732;

// The length-control modes of the column's models.
constexpr std::int32_t kModeCounter = 0;
constexpr std::int32_t kModeLength = 1;
constexpr std::int32_t kModeManual = 2;
constexpr std::int32_t kModeStitchCounter = 5;
// Not the mode of a button: this value goes to the model that chooses between the inactive bar and
// the toggles. The four values above belong to the toggles themselves.
constexpr std::int32_t kModeColumn = 6;
// The manual-segment feature while tapering is on.
constexpr std::int32_t kTaperingOn = 2;
// The buttonhole cutting-length screen of the main deck.
constexpr std::int32_t kCuttingLengthScreen = 14;
// The needle-bar clutch: without it there is no skip stitch.
constexpr const char* kNeedleBarClutch = "NBC";
constexpr std::int32_t kSkipStitchFavorite = 1;

// The usual place of a button inside its cell. Places are relative to the parent, so the cell's
// deck has the position in the grid and its contents start at 0, 0.
constexpr SPlace kCell{0, 0, 52, 48};
// The body slides in from the left.
constexpr std::int32_t kBodySlide = -300;
// Together with the offset above: the 227 wide body starts with its right edge at 227 - 300 = -73,
// wholly outside its frame, and needs this time to arrive.
constexpr std::int32_t kBodySlideMs = 500;

}  // namespace

// Two nested panels of the same size: the outer one keeps its place in the dialog, and the inner
// one carries the movement. Content therefore has to go onto the inner panel; anything attached to
// the outer one would stand still while the rest slides in.
UIF::CUIFPanel* CSewIDialogFunctionPage::body()
{
    auto* body = Parts::panel({9, 42, 227, 223}, styleNormalFrameFlat, true);
    auto* sliding = Parts::panel({0, 0, 227, 223}, styleNormalFrameFlat, true);
    CTreeBuilder::fader(sliding, 0, kBodySlide, 0, kBodySlideMs);

    // Holds what can scroll. The area inside ends at 7 + 153 = 160, above the bottom row at 172,
    // so the grid and the column never run into that row.
    auto* upper = Parts::panel({0, 0, 227, 162}, styleNormalFrameFlat, true);
    auto* scrollArea = Parts::panel({0, 7, 227, 153}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(scrollArea, functionGrid());
    CTreeBuilder::attach(scrollArea, lengthControlColumn());
    CTreeBuilder::attach(upper, scrollArea);
    CTreeBuilder::attach(sliding, upper);
    // Attached after the scroll area, so that it lies in front and fades out the cells at the
    // area's lower edge. It starts at 155, five pixels before the area ends.
    CTreeBuilder::attach(sliding, Parts::panel({0, 155, 231, 18}, stylePANELIDIALOGNORMALFADEOUTBOTTOM, false));

    // The bottom row hangs on the sliding panel and not on the scroll area, so permanent reverse,
    // back stepping and the settings stay in reach however far the grid is scrolled.
    CTreeBuilder::attach(sliding, m_parts.valueButton({9, 172, 52, 48}, m_parts.adapter(kPermanentReverseId),
                                                      styleICON_06_022_01, "w4569", kStays));
    CTreeBuilder::attach(sliding, Parts::oneCardDeck({62, 172, 52, 48}, styleNormalFrameThin,
                                                     m_parts.valueButton(kCell, m_parts.adapter(kBackSteppingId),
                                                                         styleICON_06_015_01, "w4568", kStays)));
    CTreeBuilder::attach(sliding, settingsCell());
    CTreeBuilder::attach(body, sliding);
    return body;
}

// Puts two switches side by side, one for saving and one for resetting. Each has a working button
// on its single-pattern card and a disabled one on its combination card, so the pair keeps its
// size and its help texts when the selection changes.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::settingsCell()
{
    // The pattern's own settings: saved and reset for a single pattern only.
    UICSew::CUICSewApp* const app = m_parts.window().getSewApp();
    auto* settings = Parts::card(styleNormalFrameThin, true, 104, 48);

    auto* save = m_parts.combinationSwitch({0, 0, 52, 48});
    auto* single = Parts::card(styleNormalFrameFlat, true);
    auto* saveButton = m_parts.actionButton(kCell, m_parts.adapter(kHasUserSettingsId),
                                            styleBUTTONIDIALOGSMALL_ICON_06_018_01, "w5020", kEnabled);
    // Without a sewing app there is no action to take, and null is passed on; the button itself is
    // built either way. The reset button and the delete cell do the same.
    Parts::clicks(saveButton, app != nullptr ? app->saveStitchSettingsAction() : nullptr);
    CTreeBuilder::attach(single, saveButton);
    CTreeBuilder::attach(save, single);
    auto* combined = Parts::card(styleNormalFrameFlat, true);
    // The second card is the one for combinations. Its button takes the shared disabled model, and
    // it repeats the help key, so help is the same for both cards.
    CTreeBuilder::attach(combined, m_parts.actionButton(kCell, m_parts.sharedDisabled(), styleICON_06_018_01NORMAL,
                                                        "w5020", Parts::kPlain));
    CTreeBuilder::attach(save, combined);
    CTreeBuilder::attach(settings, save);

    auto* reset = m_parts.combinationSwitch({50, 0, 52, 48});
    // The local pointers are used again for the second switch. The cards made before already hang
    // in the first one, so only the names move on.
    single = Parts::card(styleNormalFrameFlat, true);
    auto* resetButton = m_parts.actionButton(kCell, nullptr, styleBUTTONIDIALOGSMALL_ICON_06_018_02, "w5021", kEnabled);
    Parts::clicks(resetButton, app != nullptr ? app->resetStitchSettingsAction() : nullptr);
    CTreeBuilder::attach(single, resetButton);
    CTreeBuilder::attach(reset, single);
    combined = Parts::card(styleNormalFrameFlat, true);
    CTreeBuilder::attach(combined, m_parts.actionButton(kCell, m_parts.sharedDisabled(), styleICON_06_018_02NORMAL,
                                                        "w5021", Parts::kPlain));
    CTreeBuilder::attach(reset, combined);
    CTreeBuilder::attach(settings, reset);

    // A deck without a selecting model and with one card, which is the only card it can show.
    // oneCardDeck() covers the same need elsewhere on this page.
    auto* cell = Parts::deck({115, 172, 104, 48}, nullptr, applyCentredTextStyle, 1);
    CTreeBuilder::attach(cell, settings);
    return cell;
}

// Assembles the scrolling part on the right. The cells are not attached in reading order; their
// places tell the rows: securing, repeat, variant at y 1; mirror or slit, vertical mirror, pattern
// extension at 51; delete, combination, subdivider at 101; balance, skip stitch, upper balance at
// 151; triple stitch at 204. A new cell needs a place that none of these uses.
UIF::CUIFGridPanel* CSewIDialogFunctionPage::functionGrid()
{
    auto* grid = CTreeBuilder::shape(new UIF::CUIFGridPanel(62, 0, 161, 207), styleNormalFrameFlat, true);
    grid->setColumns(3);
    grid->setMargins(0, 6, 0, 0);
    grid->setGaps(1, 0);
    // Before the first cell: the cells lie in the grid's scrollable panel.
    grid->enableScrolling();
    CTreeBuilder::attach(grid, mirrorOrSlitCell());
    CTreeBuilder::attach(grid, securingCell());
    CTreeBuilder::attach(grid, repeatCell());
    CTreeBuilder::attach(grid, verticalMirrorCell());
    CTreeBuilder::attach(grid, subdividerCell());
    CTreeBuilder::attach(grid, combinationCell());
    CTreeBuilder::attach(grid, upperBalanceCell());
    CTreeBuilder::attach(grid, variantCell());
    CTreeBuilder::attach(grid, patternExtendCell());
    CTreeBuilder::attach(grid, deleteCell());
    CTreeBuilder::attach(grid, balanceCell());
    CTreeBuilder::attach(grid, skipStitchCell());
    // By its place this cell ends at 204 + 48 = 252, below the grid's height of 207, so it depends
    // on the scrolling enabled above.
    CTreeBuilder::attach(grid, tripleStitchCell());
    return grid;
}

// Makes a new button on each call. mirrorOrSlitCell() needs one on each of its two cards; both are
// bound to the same parameter and so show the same state.
UIF::CUIFWidget* CSewIDialogFunctionPage::mirrorButton()
{
    return m_parts.valueButton(kCell, m_parts.adapter(kMirrorHorizontalId), styleBUTTONIDIALOGSMALL_ICON_06_002_01,
                               "w0239", kBoth);
}

// Card 0 is the plain mirror, card 1 the version for the length-control feature. The mirror is
// built into both, so on the second card it can still show when the slit button above it does not.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::mirrorOrSlitCell()
{
    // With the length-control feature a buttonhole's slit button lies over
    // the mirror while the slit width applies.
    auto* cell = Parts::deck({3, 51, 52, 48}, m_parts.lengthControlFeature(), styleNormalFrameFlat, 2);
    auto* plain = Parts::card(styleNormalFrameFlat, true);
    CTreeBuilder::attach(plain, mirrorButton());
    CTreeBuilder::attach(cell, plain);

    // The order of the two children counts: the slit button comes second and so lies in front.
    // Attached the other way round, the mirror would cover it.
    auto* withSlit = Parts::panel(kCell, styleNormalFrameThin, true);
    CTreeBuilder::attach(withSlit, mirrorButton());
    auto* slit =
        m_parts.actionButton(kCell, m_parts.adapter(kCuttingSpaceWidthId), styleICON_06_044_02, "w4605", Parts::kPlain);
    m_parts.opensPage(slit, Parts::kSlitPage);
    CTreeBuilder::attach(withSlit, slit);
    auto* feature = Parts::card(styleNormalFrameFlat, true);
    auto* inner = Parts::deck(kCell, nullptr, applyCentredTextStyle, 1);
    CTreeBuilder::attach(inner, withSlit);
    CTreeBuilder::attach(feature, inner);
    CTreeBuilder::attach(cell, feature);
    return cell;
}

// Both cards get the same button on the same parameter, so the function looks and works alike for
// a single pattern and for a combination. The switch selects between two cards, so both have to be
// filled, or the cell would be empty in one of the modes.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::securingCell()
{
    auto* cell = m_parts.combinationSwitch({3, 1, 52, 48});
    for (int card = 0; card < 2; ++card) {
        auto* holder = Parts::card(styleNormalFrameThin, true);
        CTreeBuilder::attach(holder,
                             m_parts.valueButton(kCell, m_parts.adapter(kSecuringStitchesId),
                                                 styleBUTTONIDIALOGSMALL_ICON_12_015_01, "w0229", Parts::kPlain));
        CTreeBuilder::attach(cell, holder);
    }
    return cell;
}

// Two different repeats share this cell. For a single pattern it works on the pattern repeat
// count, for a combination on the combination repeat count, and there a second deck asks whether
// all patterns are selected.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::repeatCell()
{
    auto* cell = m_parts.combinationSwitch({56, 1, 52, 48});

    // Single pattern: the pattern-repeat button opens the keypad page; held,
    // it sets the reference count. It shows the count, or the remainder
    // mark while a remainder is left.
    auto* pattern =
        m_parts.valueButton(kCell, m_parts.adapter(kPatternRepeatCountId), styleICON_06_012_01, "w0200", kBoth, true);
    pattern->setPressMode(UIF::CUIFClickable::kModeLongPress);
    // With a step of 0 a short press leaves the count alone and only opens the page. The
    // combination's button further down sets no such step, because there the press itself has to
    // change the count.
    pattern->setStep(0.0f);
    m_parts.opensPage(pattern, Parts::kPatternRepeatPage);
    // Chosen by the remainder's value. With 0 left the first card shows the count; with 3 left,
    // for example, no card has that value, and the deck falls back on its last card, the mark. The
    // mark therefore has to be attached last.
    auto* remainder = Parts::deck({29, 17, 12, 14}, m_parts.adapter(kPatternRepeatRemainderId), styleNormalFrameFlat, 2,
                                  UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attach(
        remainder, Parts::panel({0, 0, 12, 14}, styleTextX_2, false, nullptr, m_parts.adapter(kPatternRepeatCountId)));
    auto* mark = Parts::card(styleNormalFrameFlat, true, 12, 14);
    CTreeBuilder::attach(mark, Parts::panel({0, 0, 12, 14}, styleFrame1States0_3, false, nullptr,
                                            m_parts.adapter(kPatternRepeatRemainderId)));
    CTreeBuilder::attach(remainder, mark);
    CTreeBuilder::attach(pattern, remainder);
    auto* single = Parts::card(styleNormalFrameFlat, true);
    CTreeBuilder::attach(single, Parts::oneCardDeck(kCell, styleNormalFrameThin, pattern));
    CTreeBuilder::attach(cell, single);

    // Combination: the combination repeat steps while all patterns are
    // selected; otherwise its disabled picture.
    auto* whole = Parts::deck(kCell, m_parts.allPatternsSelected(), styleNormalFrameFlat, 2);
    auto* notAll = Parts::card(styleNormalFrameFlat, true);
    auto* disabled = m_parts.actionButton(kCell, m_parts.sharedDisabled(), styleBUTTONIDIALOGSMALL_ICON_06_006_01,
                                          "w0200", Parts::kPlain);
    disabled->setPressMode(UIF::CUIFClickable::kModeLongPress);
    CTreeBuilder::attach(notAll, disabled);
    CTreeBuilder::attach(whole, notAll);
    auto* all = Parts::card(styleNormalFrameFlat, true);
    auto* combination = m_parts.valueButton(kCell, m_parts.adapter(kCombinationRepeatCountId),
                                            styleBUTTONIDIALOGSMALL_ICON_06_012_01, "w0200", kBoth, true);
    combination->setPressMode(UIF::CUIFClickable::kModeLongPress);
    // Laid on the button itself, unlike the single pattern's deck of count and mark, so this
    // button has to be made as a container.
    CTreeBuilder::attach(combination, Parts::panel({29, 17, 12, 14}, styleFrame1States02, false, nullptr,
                                                   m_parts.adapter(kCombinationRepeatRemainderId)));
    CTreeBuilder::attach(all, combination);
    CTreeBuilder::attach(whole, all);
    auto* combined = Parts::card(styleNormalFrameFlat, true);
    CTreeBuilder::attach(combined, whole);
    CTreeBuilder::attach(cell, combined);
    return cell;
}

// Selected by the same feature model as mirrorOrSlitCell(), but the vertical mirror is not offered
// with length control: card 1 is a mere panel with the disabled picture, which has no parameter
// and nothing to press.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::verticalMirrorCell()
{
    auto* cell = Parts::deck({56, 51, 52, 48}, m_parts.lengthControlFeature(), styleNormalFrameFlat, 2);
    auto* plain = Parts::card(styleNormalFrameFlat, true);
    CTreeBuilder::attach(plain, m_parts.valueButton(kCell, m_parts.adapter(kMirrorVerticalId),
                                                    styleBUTTONIDIALOGSMALL_ICON_06_003_01, "w0238", kBoth));
    CTreeBuilder::attach(cell, plain);
    auto* feature = Parts::card(styleNormalFrameFlat, true);
    CTreeBuilder::attach(feature, Parts::panel(kCell, styleICON_06_003_01DISABLED, false, "w0238"));
    CTreeBuilder::attach(cell, feature);
    return cell;
}

// The two cards differ only in the button's model. Both buttons are given the page to open, but on
// card 0 the shared disabled model keeps the button from being pressed, so the page is reached
// from card 1 alone.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::subdividerCell()
{
    // Only in combination mode does the button open the subdivider page.
    auto* cell = m_parts.combinationSwitch({109, 101, 52, 48});
    for (int card = 0; card < 2; ++card) {
        auto* holder = Parts::card(styleNormalFrameFlat, true);
        auto* button = m_parts.actionButton(kCell, card == 0 ? m_parts.sharedDisabled() : nullptr,
                                            styleBUTTONIDIALOGSMALL_ICON_06_009_01, "w4886", Parts::kPlain);
        m_parts.opensPage(button, Parts::kSubdividerPage);
        CTreeBuilder::attach(holder, button);
        CTreeBuilder::attach(cell, holder);
    }
    return cell;
}

// The position in the grid is given to the outer deck, and the switch inside uses kCell. Giving
// the grid place to both would shift the button twice.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::combinationCell()
{
    auto* inner = m_parts.combinationSwitch(kCell);
    auto* single = Parts::card(styleNormalFrameFlat, true);
    CTreeBuilder::attach(single, m_parts.actionButton(kCell, m_parts.sharedDisabled(), styleICON_06_011_01NORMAL,
                                                      "w4887", Parts::kPlain));
    CTreeBuilder::attach(inner, single);
    auto* combined = Parts::card(styleNormalFrameFlat, true);
    // The button's look joins the states of two parameters, the repeat count and the orientation
    // of the combination, as both are settings of the whole combination.
    auto* whole =
        m_parts.actionButton(kCell,
                             new UIF::CUIFMultipleSelectedPresentationModel(m_parts.adapter(kCombinationRepeatCountId),
                                                                            m_parts.adapter(kCombinationOrientationId)),
                             styleICON_06_011_01DISABLED, "w4887", kStays);
    // The joined model serves the presentation; the value model is set on its own and follows the
    // repeat count alone.
    whole->setValueModel(m_parts.adapter(kCombinationRepeatCountId));
    m_parts.opensPage(whole, Parts::kWholeCombinationPage);
    CTreeBuilder::attach(combined, whole);
    CTreeBuilder::attach(inner, combined);
    return Parts::oneCardDeck({56, 101, 52, 48}, styleNormalFrameThin, inner);
}

// The sideways-motion parameter is used directly as the card number: 0 shows the button bound to
// the upper balance, 1 the one bound to the shared disabled model. The change needs no action of
// its own, as the deck follows the parameter.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::upperBalanceCell()
{
    // It shows the upper balance's state; with sideways motion it is off.
    auto* cell = Parts::deck({109, 151, 52, 48}, m_parts.adapter(kSidewayMotionId), styleNormalFrameFlat, 2,
                             UIF::CUIFCardDeck::kModeIndex, "w4725");
    auto* straight = Parts::card(styleNormalFrameFlat, true);
    CTreeBuilder::attach(
        straight, m_parts.actionButton(kCell, m_parts.adapter(kBalanceUpperYId), styleICON_06_058_01, "w4725", kStays));
    CTreeBuilder::attach(cell, straight);
    auto* sideways = Parts::card(styleNormalFrameFlat, true);
    CTreeBuilder::attach(sideways, m_parts.actionButton(kCell, m_parts.sharedDisabled(),
                                                        styleBUTTONIDIALOGSMALL_ICON_06_058_01, "w4725", kStays));
    CTreeBuilder::attach(cell, sideways);
    return cell;
}

// Three layers work together: the button steps the variant index, the deck on it picks the set of
// pictures by the number of variants, and the deck on that card picks the picture by the current
// index. With three variants and index 2 the path leads to card 1 and there to the third picture.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::variantCell()
{
    // A press steps through the pattern's variants; held, the reference one.
    UICI::CUIParamAdapter* const sibling = m_parts.adapter(kSiblingIndexId);
    auto* button = m_parts.valueButton(kCell, sibling, styleICON_06_001_01DISABLED, "w0316", kBoth, true);
    button->setPressMode(UIF::CUIFClickable::kModeLongPress);
    // Card 0 for two variants, card 1 for three: the index's maximum - 1.
    auto* icons = Parts::deck(kCell, new UIF::CUIFMaxValueModel(sibling, -1.0f), styleNormalFrameFlat, 2);
    // A picture's position is the variant index it stands for. The lengths have to match the card
    // counts of 2 and 3 given to the decks below.
    const CTreeBuilder::Look kTwo[] = {styleICON_06_001_01NORMAL, styleICON_06_001_02};
    const CTreeBuilder::Look kThree[] = {styleICON_06_050_01, styleICON_06_050_02, styleICON_06_050_03};
    auto* twoCard = Parts::card(styleNormalFrameFlat, true);
    auto* two = Parts::deck(kCell, sibling, styleNormalFrameFlat, 2);
    for (const CTreeBuilder::Look look : kTwo) {
        CTreeBuilder::attach(two, Parts::card(look, false));
    }
    CTreeBuilder::attach(twoCard, two);
    CTreeBuilder::attach(icons, twoCard);
    auto* threeCard = Parts::card(styleNormalFrameFlat, true);
    auto* three = Parts::deck(kCell, sibling, styleNormalFrameFlat, 3);
    for (const CTreeBuilder::Look look : kThree) {
        CTreeBuilder::attach(three, Parts::card(look, false));
    }
    CTreeBuilder::attach(threeCard, three);
    CTreeBuilder::attach(icons, threeCard);
    CTreeBuilder::attach(button, icons);
    return Parts::oneCardDeck({109, 1, 52, 48}, styleNormalFrameFlat, button);
}

// One button for two settings, elongation and stitch density: its look joins the states of both
// parameters, and a press opens the page for pattern extension.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::patternExtendCell()
{
    auto* button = m_parts.actionButton(kCell,
                                        new UIF::CUIFMultipleSelectedPresentationModel(
                                            m_parts.adapter(kElongationFactorId), m_parts.adapter(kStitchDensityId)),
                                        styleICON_06_004_01NORMAL, "w4928", kBoth);
    m_parts.opensPage(button, Parts::kPatternExtendPage);
    return Parts::oneCardDeck({109, 51, 52, 48}, styleNormalFrameFlat, button);
}

// What a press deletes depends on the selection: card 0 removes a pattern, card 1, shown while all
// patterns are selected, removes them all. The right action thus comes from the card in front, and
// neither action has to check the selection here.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::deleteCell()
{
    UICSew::CUICSewApp* const app = m_parts.window().getSewApp();
    auto* cell = Parts::deck({3, 101, 52, 48}, m_parts.allPatternsSelected(), styleNormalTextFont5, 2);

    // The picture shows while the button over it does not apply.
    auto* selected = Parts::card(styleNormalFrameFlat, true);
    CTreeBuilder::attach(selected, Parts::panel(kCell, styleBUTTONIDIALOGSMALL_ICON_06_010_01, false, "w0251"));
    auto* one = m_parts.actionButton(kCell, m_parts.adapter(kCombinationRepeatCountId), styleICON_06_010_01NORMAL,
                                     "w0251", kEnabled);
    // Holding the button down repeats its action, so one pattern after another can be removed with
    // a single long touch.
    one->setPressMode(UIF::CUIFClickable::kModeRepeat);
    Parts::clicks(one, app != nullptr ? app->removePatternAction() : nullptr);
    CTreeBuilder::attach(selected, one);
    CTreeBuilder::attach(cell, selected);

    auto* whole = Parts::card(styleNormalFrameFlat, true);
    auto* all = m_parts.actionButton(kCell, m_parts.adapter(kCombinationRepeatCountId), styleICON_06_010_01NORMAL,
                                     "w0251", kBoth);
    all->setPressMode(UIF::CUIFClickable::kModeRepeat);
    Parts::clicks(all, app != nullptr ? app->removeAllPatternsAction() : nullptr);
    CTreeBuilder::attach(whole, all);
    CTreeBuilder::attach(cell, whole);
    return cell;
}

// Needs no deck, since the button is the same in each mode; it goes into the grid with its own
// place. Both balance directions are joined into one state, and the press opens the page for them.
UIF::CUIFWidget* CSewIDialogFunctionPage::balanceCell()
{
    // Shown, and selected, while either balance applies.
    auto* button = m_parts.actionButton(
        {3, 151, 52, 48},
        new UIF::CUIFMultipleSelectedPresentationModel(m_parts.adapter(kBalanceXId), m_parts.adapter(kBalanceYId)),
        styleBUTTONIDIALOGSMALL_ICON_06_007_01, "w0227", Parts::kPlain);
    m_parts.opensPage(button, Parts::kBalancePage);
    return button;
}

// The subsystem's state is turned into a value that serves as the card number: 0 without the
// clutch, 1 with it. The empty card therefore has to be attached first and the button's card
// second.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::skipStitchCell()
{
    // Without the needle-bar clutch the empty card leaves the cell no place.
    auto* cell =
        Parts::deck({56, 151, 52, 48},
                    new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered(kNeedleBarClutch)),
                    styleNormalFrameFlat, 2, UIF::CUIFCardDeck::kModeIndex, "w4725");
    CTreeBuilder::attach(cell, Parts::card(styleNormalFrameFlat, false));
    auto* present = Parts::card(styleNormalFrameFlat, true);
    auto* button =
        m_parts.valueButton(kCell, m_parts.adapter(kSkipStitchesCountId), styleICON_06_014_01NORMAL, "w0240", kBoth);
    button->setPressMode(UIF::CUIFClickable::kModeLongPress);
    // While shown, the favourite-function key can press it.
    if (UICI::IUIAction* const registering =
            UICUtil::CUIFavoriteFunction::createActionRegisterWidget(kSkipStitchFavorite, button)) {
        // Added only if an action was created. Registering belongs to showing and not to building,
        // because the key should reach the button only while it can be seen.
        button->addShowAction(registering);
    }
    // Counterpart of the registration. Without it the key would still point to this button after
    // the page is hidden.
    if (UICI::IUIAction* const unregistering = UICUtil::CUIFavoriteFunction::createActionUnregisterWidget(button)) {
        button->addHideAction(unregistering);
    }
    CTreeBuilder::attach(present, button);
    CTreeBuilder::attach(cell, present);
    return cell;
}

// Bound straight to its parameter, with no rule flags and no second card, so it is the simplest
// pattern to follow for a new function on this grid.
UIF::CUIFWidget* CSewIDialogFunctionPage::tripleStitchCell()
{
    return m_parts.valueButton({3, 204, 52, 48}, m_parts.adapter(kTripleStitchId), styleICON_06_060_01, "w5589",
                               Parts::kPlain);
}

// Draws the toggle bar from plain panels, so nothing on it can be pressed. The pieces are 49, 50,
// 50 and 49 high, 198 together, and lie exactly where the four toggles lie on the other card; the
// bar seems to stay in place when the cards change.
UIF::CUIFPanel* CSewIDialogFunctionPage::inactiveBar(const SPlace& place)
{
    auto* bar = Parts::panel(place, styleNormalFrameFlat, true);
    CTreeBuilder::attach(bar, Parts::panel({0, 0, 52, 49}, styleBUTTONIDIALOGTOGGLEBARTOP, false));
    CTreeBuilder::attach(bar, Parts::panel({0, 49, 52, 50}, styleBUTTONIDIALOGTOGGLEBARMIDDLE, false));
    CTreeBuilder::attach(bar, Parts::panel({0, 99, 52, 50}, styleICON_06_013_01, false));
    CTreeBuilder::attach(bar, Parts::panel({0, 149, 52, 49}, styleBUTTONIDIALOGTOGGLEBARBOTTOM, false));
    return bar;
}

// Makes one toggle of the column. `container` has to be true if the caller puts something on the
// button, as lengthPlace() does with its value panels. No rule flags are set here; manualPlace()
// applies its rule afterwards.
UIF::CUIFWidget* CSewIDialogFunctionPage::modeButton(const SPlace& place, std::int32_t mode, CTreeBuilder::Look look,
                                                     const char* help, bool container)
{
    // Each button has a mode model of its own; a press sets it, which runs
    // the mode's change.
    return m_parts.valueButton(place, new UICSew::CUICSewModelLengthControlMode(mode), look, help, Parts::kPlain,
                               container);
}

// Chooses first between the inactive bar and the live toggles; the finer choices are made within
// each place. The counter, length and manual places are decks because their button depends on the
// stitch or the feature, while the stitch counter is the same in all cases and is made directly
// here.
UIF::CUIFScrollablePanel* CSewIDialogFunctionPage::lengthControlColumn()
{
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(9, 0, 55, 198), styleNormalFrameFlat, true);
    // Card 0, the inactive bar, in combination mode and where no length
    // control applies.
    auto* column =
        Parts::deck({0, 0, 52, 198}, new UICSew::CUICSewModelLengthControlMode(kModeColumn), styleNormalFrameFlat, 2);
    CTreeBuilder::attach(column, inactiveBar({0, 0, 52, 198}));
    // The toggles are stacked without gaps at y 0, 49, 99 and 149. A changed height would have to
    // be carried over to inactiveBar() as well.
    auto* toggles = Parts::panel({0, 0, 52, 198}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(toggles, counterPlace());
    CTreeBuilder::attach(toggles, lengthPlace());
    CTreeBuilder::attach(toggles, modeButton({0, 99, 52, 50}, kModeStitchCounter, styleICON_06_013_02, "w0232"));
    CTreeBuilder::attach(toggles, manualPlace());
    CTreeBuilder::attach(column, toggles);
    CTreeBuilder::attach(scroller, column);
    return scroller;
}

// The button sets the same mode with the same picture on all three cards; only the help text
// changes. The outer deck asks for a darning stitch first, and only if there is none does the
// inner deck tell tapering from the rest.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::counterPlace()
{
    constexpr SPlace kPlace{0, 0, 52, 49};
    auto* place = Parts::deck(kPlace, UICSew::CUICSewModelIsDarningStitch::getInstance(), styleNormalFrameFlat, 2);
    auto* counters = Parts::card(styleNormalFrameFlat, true, 52, 49);
    auto* deck = Parts::deck(kPlace, m_parts.manualSegmentFeature(), styleNormalFrameFlat, 2,
                             UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* tapering = Parts::card(styleNormalFrameFlat, true, 52, 49);
    CTreeBuilder::attach(tapering,
                         modeButton(kPlace, kModeCounter, styleBUTTONIDIALOGTOGGLEBARTOP_ICON_06_012_01, "w4593"));
    // Attached with the user value 2, so the deck finds this card by value and not by position.
    // With a feature value of 0, for example, it takes the last card, which is why `other` has to
    // follow.
    CTreeBuilder::attachCard(deck, tapering, kTaperingOn);
    auto* other = Parts::card(styleNormalFrameFlat, true, 52, 49);
    CTreeBuilder::attach(other,
                         modeButton(kPlace, kModeCounter, styleBUTTONIDIALOGTOGGLEBARTOP_ICON_06_012_01, "w4931"));
    CTreeBuilder::attach(deck, other);
    CTreeBuilder::attach(counters, deck);
    CTreeBuilder::attach(place, counters);
    auto* darning = Parts::card(styleNormalFrameFlat, true, 52, 49);
    CTreeBuilder::attach(darning,
                         modeButton(kPlace, kModeCounter, styleBUTTONIDIALOGTOGGLEBARTOP_ICON_06_012_01, "w5097"));
    CTreeBuilder::attach(place, darning);
    return place;
}

// One mode with three meanings of length: darning, tapering or cutting. The darning stitch is
// asked for first, then the segment feature, and each button shows its own parameter on top. Two
// of them lead on to where the length is set; the tapering button only sets the mode.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::lengthPlace()
{
    constexpr SPlace kButton{0, 0, 52, 50};
    auto* place =
        Parts::deck({0, 49, 52, 50}, UICSew::CUICSewModelIsDarningStitch::getInstance(), styleNormalFrameFlat, 2);
    auto* segments = Parts::card(styleNormalFrameFlat, true, 52, 50);
    auto* deck = Parts::deck(kButton, m_parts.manualSegmentFeature(), styleNormalFrameFlat, 2,
                             UIF::CUIFCardDeck::kModeUserValueOrLast);
    // Tapering on: the tapering length; otherwise the buttonhole's cutting
    // length, which leads to the cutting-length screen.
    auto* tapering = Parts::card(styleNormalFrameFlat, true, 52, 50);
    UIF::CUIFWidget* const taper = modeButton(kButton, kModeLength, styleICON_06_005_01, "w4592", true);
    CTreeBuilder::attach(taper, Parts::panel({14, 10, 21, 16}, styleFrame1States0_4, false, nullptr,
                                             m_parts.adapter(kTaperingLengthId)));
    CTreeBuilder::attach(tapering, taper);
    CTreeBuilder::attachCard(deck, tapering, kTaperingOn);
    UIF::CUIFWidget* const cutting = modeButton(kButton, kModeLength, styleICON_06_043_02, "w0286", true);
    // A press does two things: it sets the length mode through the button's model and moves the
    // main deck to card 14. That number has to match CSewCuttingLengthScreen::kScreen.
    m_parts.builder().selectCard(cutting, CTreeBuilder::EWhen::kClick, m_parts.window().mainDeck(),
                                 kCuttingLengthScreen);
    // Bound to the parameter without the reduction, so it corresponds to the lower label of the
    // cutting-length screen and not to its dial.
    CTreeBuilder::attach(cutting, Parts::panel({11, 3, 30, 15}, styleFrame2States0_4, false, nullptr,
                                               m_parts.adapter(kCuttingSpaceLengthId)));
    auto* other = Parts::card(styleNormalFrameFlat, true, 52, 50);
    CTreeBuilder::attach(other, Parts::oneCardDeck(kButton, styleNormalFrameThin, cutting));
    CTreeBuilder::attach(deck, other);
    CTreeBuilder::attach(segments, deck);
    CTreeBuilder::attach(place, segments);

    auto* darning = Parts::card(styleNormalFrameFlat, true, 52, 50);
    UIF::CUIFWidget* const length = modeButton(kButton, kModeLength, styleICON_06_051_02, "w5098", true);
    // The darning length is set on a page of this dialog, whereas the cutting length has a screen
    // of its own in the main deck.
    m_parts.opensPage(length, Parts::kDarningLengthPage);
    CTreeBuilder::attach(
        length, Parts::panel({11, 3, 30, 15}, styleFrame1States0_2, false, nullptr, m_parts.adapter(kDarningLengthId)));
    CTreeBuilder::attach(darning, length);
    CTreeBuilder::attach(place, darning);
    return place;
}

// Follows the same pattern as counterPlace() without the question for a darning stitch: both cards
// set manual mode with the same picture, and the help key tells tapering from the rest.
UIF::CUIFCardDeck* CSewIDialogFunctionPage::manualPlace()
{
    constexpr SPlace kButton{0, 0, 52, 49};
    auto* place = Parts::deck({0, 149, 52, 49}, m_parts.manualSegmentFeature(), styleNormalFrameFlat, 2,
                              UIF::CUIFCardDeck::kModeUserValueOrLast);
    // Tapering on: the card of user value 2; otherwise the last card, whose
    // panel carries the help key.
    auto* tapering = Parts::card(styleNormalFrameFlat, true, 52, 49);
    UIF::CUIFWidget* const taperingManual = modeButton(kButton, kModeManual, styleICON_06_016_01, "w4784");
    // modeButton() builds its button without rules, so the dependence on the selection type has to
    // be added here. Both cards need it, or the toggle would behave differently with tapering on.
    m_parts.applyRules(taperingManual, kEnabled);
    CTreeBuilder::attach(tapering, taperingManual);
    CTreeBuilder::attachCard(place, tapering, kTaperingOn);
    auto* other = Parts::panel({0, 0, 52, 49}, styleNormalFrameFlat, true, "w0321");
    UIF::CUIFWidget* const manual = modeButton(kButton, kModeManual, styleICON_06_016_01, "w0321");
    m_parts.applyRules(manual, kEnabled);
    CTreeBuilder::attach(other, manual);
    CTreeBuilder::attach(place, other);
    return place;
}

}  // namespace UIM43
