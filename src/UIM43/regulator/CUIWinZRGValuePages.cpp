// The stitch-regulator window's width and length pages: for a single pattern and for a combination whose patterns are all selected, a value editor of minus key, dial with its label, plus key and slider, with the page's crumbs, back and close buttons.
#include "UIM43/regulator/CUIWinZRG.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"
#include "UIM43/regulator/ZrgLooks.h"
#include "UIM43/regulator/ZrgTreeParts.h"

#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

constexpr std::int16_t kPageWidth = 244;
constexpr std::int16_t kPageHeight = 272;
// The slide distance is larger than the 244-pixel page, so at its far end a page overlaps nothing
// of its resting place.
constexpr std::int32_t kSlide = 350;
constexpr std::int32_t kSlideMs = 500;
// One key press moves the factor by 0.01. On the combination's cards that is 0.09 of shown width
// and 0.06 of shown length. The width label goes in tenths, so now and then a press leaves its
// text unchanged.
constexpr float kStep = 0.01f;
// The whole range of a parameter over this much encoder travel.
constexpr float kEncoderTravel = 380.0f;

// Two sets of scale parameters: 3 and 4 act on the combination, 215 and 216 on the single pattern.
// Each editor takes one of them, so mixing up a pair makes a card change the wrong object.
constexpr std::int32_t kCombinationScaleXId = 3;
constexpr std::int32_t kCombinationScaleYId = 4;
constexpr std::int32_t kScaleXId = 215;
constexpr std::int32_t kScaleYId = 216;
// These two are used as commands: the buttons on the combination cards write 1 to them, and
// nothing here reads them back.
constexpr std::int32_t kMakeSameWidthId = 583;
constexpr std::int32_t kMakeSameLengthId = 584;

using zrgparts::slider;
using zrgparts::SSlider;
using zrgparts::stepKey;

// The scale look is left null because the two width cards differ in just that field; the editor
// copies this constant and fills the look in before the slider is built.
constexpr SSlider kWidthSlider{{4, 58, 210, 102},         nullptr,          {21, 65, 168, 3},
                               styleWhiteFillThreeStates, {21, 70, 168, 3}, styleAlertTextFont5,
                               {112, 59, 15, 15},         {50, 46, 43, 43}, {15, 30, 181, 66}};
constexpr SSlider kLengthSlider{
    {1, 8, 102, 202}, styleZrgSliderScaleStitchHeight, {64, 76, 3, 105}, styleWhiteFillThreeStates,
    {69, 76, 3, 105}, styleFlatNormalSelectedAlert,    {58, 86, 15, 15}, {44, 110, 43, 43},
    {30, 73, 66, 112}};
// Same slider as above with a longer track. Both tracks end at y 181 (76 + 105 and 20 + 161), so
// the longer one grows upwards and the lower end stays put. Keep that sum when changing a start or
// a height.
constexpr SSlider kCombinationLengthSlider{
    {1, 8, 102, 202}, styleZrgSliderScaleStitchHeight, {64, 20, 3, 161}, styleWhiteFillThreeStates,
    {69, 20, 3, 161}, styleFlatNormalSelectedAlert,    {58, 86, 15, 15}, {44, 110, 43, 43},
    {30, 16, 66, 169}};

}  // namespace

// Builds the whole page and returns its outer panel unattached, so the caller has to attach it.
// The deck passed in is the one whose card 0 is home; it must exist already, since the exit slide
// and both header buttons are tied to it.
UIF::CUIFPanel* CUIWinZRG::buildWidthPage(CTreeBuilder& builder, UIF::CUIFCardDeck* right)
{
    // The outer panel stays in place and carries the 3-pixel offset, while the inner page slides
    // within it. Putting the fader on the outer panel would move both.
    auto* outer = CTreeBuilder::shape(new UIF::CUIFPanel(3, 0, kPageWidth, kPageHeight), styleNormalFrameFlat, true);
    auto* page = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kPageWidth, kPageHeight), styleZrgIdialogPanel, true);
    CTreeBuilder::fader(page, 0, kSlide, 0, kSlideMs);
    // The way out is registered with the deck that switches the pages. It uses the same distance
    // and time as the way in, so change the two together.
    CTreeBuilder::registerExitFader(page, CTreeBuilder::EWhen::kShow, right,
                                    CTreeBuilder::exitFader(page, kSlide, 0, kSlideMs));
    // The model picks the card: the pattern's editor is attached first as card 0, the
    // combination's second as card 1. The order of the two attach calls below therefore decides
    // which editor appears.
    auto* cards = CTreeBuilder::shape(new UIF::CUIFCardDeck(14, 43, 218, 221, modelAllPatternsSelected()),
                                      styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(cards, 2);

    // One editor per card: the pattern's width factor, or the combination's.
    const auto editor = [&](UICI::CUIParamAdapter* model, UIF::CUIFValueModel* shown, UIF::CUIFPresentationModel* label,
                            CTreeBuilder::Look scaleLook) {
        auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 218, 221), styleNormalFrameFlat, true);
        // A copy, because the constant is shared by both cards and its scale look differs between
        // them.
        SSlider at = kWidthSlider;
        at.scaleLook = scaleLook;
        // The slider takes the model to show and the parameter as separate arguments. The
        // pattern's card shows the resulting stitch width and hands over the factor; the
        // combination's card gives its factor for both.
        CTreeBuilder::attach(card, slider(at, shown, model));
        CTreeBuilder::attach(card, stepKey(2, 6, model, -kStep, styleZrgStepMinusButton));
        auto* dial =
            CTreeBuilder::shape(new UIF::CUIFValueButton(56, 6, 106, 48, model), styleZrgValueDialTop, true, "w4744");
        // A press on the dial puts the parameter back to its default instead of stepping it.
        dial->setMode(UIF::CUIFValueButton::kModeReset);
        // The zero step leaves the travel to set the pace: the full range takes 380, so a quarter
        // of it takes 95. The push needs the pop that follows, or the encoder would stay with this
        // parameter after the dial is hidden.
        builder.pushParameter(dial, CTreeBuilder::kEncoder1, model, kEncoderTravel, 0.0f);
        builder.popOnHide(dial, CTreeBuilder::kEncoder1);
        CTreeBuilder::attach(dial, CTreeBuilder::shape(new UIF::CUIFPanel(52, 9, 35, 29, label),
                                                       styleTextFont5ThreeStates, false, "w4744"));
        CTreeBuilder::attach(card, dial);
        CTreeBuilder::attach(card, stepKey(164, 6, model, kStep, styleZrgStepPlusButton));
        return card;
    };
    CTreeBuilder::attach(cards, editor(getParamAdapter(kScaleXId), modelStitchWidth(), modelStitchWidth(),
                                       styleZrgSliderScaleStitchWidthAlternate));
    UICI::CUIParamAdapter* const combination = getParamAdapter(kCombinationScaleXId);
    // The label is derived, not stored: a factor of 0.5 reads 4.5. Changing the 9 alters the text
    // alone, since slider, keys and encoder work on the factor.
    auto* combined = editor(
        combination, combination,
        new UIF::CUIFNumericTextPresentationModel(new UIF::CUIFMultipliedValueModel(combination, 9.0f), "%.1f", 0.1f),
        styleZrgSliderScaleStitchWidth);
    auto* sameWidth =
        CTreeBuilder::shape(new UIF::CUIFActionButton(162, 163, 56, 48), styleZrgRegularButtonWidthIcon, false);
    // The click writes 1 to the command parameter and changes no scale value itself.
    sameWidth->addClickAction(new UIF::CUIFActionSelectValue(getParamAdapter(kMakeSameWidthId), 1.0f));
    CTreeBuilder::attach(combined, sameWidth);
    CTreeBuilder::attach(cards, combined);
    CTreeBuilder::attach(page, cards);

    // The header: width crumb, first crumb, back (home) and close.
    CTreeBuilder::attach(page,
                         CTreeBuilder::shape(new UIF::CUIFPanel(49, 3, 56, 39), styleZrgBreadcrumbStitchWidth, false));
    CTreeBuilder::attach(page, patternCrumb());
    // Back and close both return to card 0. Back also takes the changed-attributes model, so its
    // look can follow whether something was altered; close has no model.
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(8, 0, 42, 43, modelAttributesChanged()),
                                     styleZrgBackAlertButton, false);
    builder.selectCard(back, CTreeBuilder::EWhen::kClick, right, 0);
    CTreeBuilder::attach(page, back);
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(202, 3, 39, 39), styleZrgCloseAlertButton, false);
    close->setStyle(0);
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, right, 0);
    CTreeBuilder::attach(page, close);
    CTreeBuilder::attach(outer, page);
    return outer;
}

// Built like the width page, with three differences to keep: the dial uses encoder 2, the slider
// stands upright, and the slider follows the factor on both cards.
UIF::CUIFPanel* CUIWinZRG::buildLengthPage(CTreeBuilder& builder, UIF::CUIFCardDeck* right)
{
    auto* outer = CTreeBuilder::shape(new UIF::CUIFPanel(3, 0, kPageWidth, kPageHeight), styleNormalFrameFlat, true);
    auto* page = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kPageWidth, kPageHeight), styleZrgIdialogPanel, true);
    CTreeBuilder::fader(page, 0, kSlide, 0, kSlideMs);
    CTreeBuilder::registerExitFader(page, CTreeBuilder::EWhen::kShow, right,
                                    CTreeBuilder::exitFader(page, kSlide, 0, kSlideMs));
    auto* cards = CTreeBuilder::shape(new UIF::CUIFCardDeck(16, 43, 218, 221, modelAllPatternsSelected()),
                                      styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(cards, 2);

    // Keys and dial on top, the upright slider at the left.
    const auto editor = [&](UICI::CUIParamAdapter* model, UIF::CUIFPresentationModel* label, const SSlider& at) {
        auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 218, 221), styleNormalFrameFlat, true);
        // The dial ends at y 54 and the keys start at 56, both right of the slider, which ends at
        // x 103. Moving one of them needs these edges checked.
        CTreeBuilder::attach(card, stepKey(108, 56, model, -kStep, styleZrgStepMinusButton));
        auto* dial = CTreeBuilder::shape(new UIF::CUIFValueButton(108, 6, 106, 48, model), styleZrgValueDialBottom,
                                         true, "w4744");
        dial->setMode(UIF::CUIFValueButton::kModeReset);
        // Encoder 2 serves length and encoder 1 width, so each page's push and pop must name its
        // own encoder.
        builder.pushParameter(dial, CTreeBuilder::kEncoder2, model, kEncoderTravel, 0.0f);
        builder.popOnHide(dial, CTreeBuilder::kEncoder2);
        CTreeBuilder::attach(dial, CTreeBuilder::shape(new UIF::CUIFPanel(53, 8, 35, 29, label),
                                                       styleTextFont5ThreeStates, false, "w4744"));
        CTreeBuilder::attach(card, dial);
        CTreeBuilder::attach(card, stepKey(162, 56, model, kStep, styleZrgStepPlusButton));
        CTreeBuilder::attach(card, slider(at, model, model));
        return card;
    };
    // Here the label shows the resulting stitch length while the slider is given the scale factor,
    // unlike the width card, whose slider shows the width.
    CTreeBuilder::attach(cards, editor(getParamAdapter(kScaleYId), modelStitchLength(), kLengthSlider));
    // The combination's length: six times its factor, to 0.05.
    UICI::CUIParamAdapter* const combination = getParamAdapter(kCombinationScaleYId);
    // For example, a factor of 0.5 reads 3.00. One key press to 0.51 gives 3.06, which the 0.05
    // grid shows as 3.05.
    auto* combined = editor(
        combination,
        new UIF::CUIFNumericTextPresentationModel(new UIF::CUIFMultipliedValueModel(combination, 6.0f), "%.2f", 0.05f),
        kCombinationLengthSlider);
    auto* sameLength =
        CTreeBuilder::shape(new UIF::CUIFActionButton(106, 165, 56, 48), styleZrgRegularButtonLengthIcon, false);
    sameLength->addClickAction(new UIF::CUIFActionSelectValue(getParamAdapter(kMakeSameLengthId), 1.0f));
    CTreeBuilder::attach(combined, sameLength);
    CTreeBuilder::attach(cards, combined);
    CTreeBuilder::attach(page, cards);

    // The title row: length crumb, first crumb, close, back (home).
    CTreeBuilder::attach(page,
                         CTreeBuilder::shape(new UIF::CUIFPanel(49, 3, 56, 39), styleZrgBreadcrumbStitchLength, false));
    CTreeBuilder::attach(page, patternCrumb());
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(202, 3, 39, 39), styleZrgCloseAlertButton, false);
    close->setStyle(0);
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, right, 0);
    CTreeBuilder::attach(page, close);
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(8, 3, 41, 35, modelAttributesChanged()),
                                     styleZrgBackAlertButton, false);
    builder.selectCard(back, CTreeBuilder::EWhen::kClick, right, 0);
    CTreeBuilder::attach(page, back);
    CTreeBuilder::attach(outer, page);
    return outer;
}

}  // namespace UIM43
