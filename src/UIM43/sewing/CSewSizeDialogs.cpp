/*
 * Builds the width and length dialogs of the sewing window's right-hand deck, for one pattern and
 * for the whole combination. Every dialog method goes the same way: card() makes the outer panel,
 * dialog() puts the sliding panel into it, a value editor and a slider on the same parameter
 * follow, and titleRow() completes it. Width forms are made through machineRangeDeck(), so that
 * artwork and displayed width suit the machine. The combination dialogs add a two-page deck that
 * follows allPatternsSelected(), the model which card(true) switches on show and hide.
 */
#include "UIM43/sewing/CSewSizeDialogs.h"

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICSew/CUICSewFeatureModels.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;
using SPlace = CUIWinSewing::SPlace;
using SValueEditor = CUIWinSewing::SValueEditor;

constexpr std::int32_t kCombinationScaleXId = 3;
constexpr std::int32_t kCombinationScaleYId = 4;
constexpr std::int32_t kScaleXId = 215;
constexpr std::int32_t kScaleYId = 216;
constexpr std::int32_t kMakeSameWidthId = 583;
constexpr std::int32_t kMakeSameLengthId = 584;

// The content fits inside the card with a margin: it ends at 43 + 221 = 264 of 272 in height, and
// at most at 16 + 218 = 234 of 244 in width.
constexpr std::int16_t kCardWidth = 244;
constexpr std::int16_t kCardHeight = 272;
constexpr std::int16_t kContentY = 43;
constexpr std::int16_t kContentWidth = 218;
constexpr std::int16_t kContentHeight = 221;
// The content's left edge in the width dialogs and in the length dialogs.
constexpr std::int16_t kWidthContentX = 14;
constexpr std::int16_t kLengthContentX = 16;

// The widths to 0.1 mm, the combination's length to 0.05.
constexpr const char* kWidthFormat = "%.1f";
// Format and step belong together. A step of 0.05 needs two decimals to tell 5.05 from 5.10, while
// steps of 0.1 need only one.
constexpr float kWidthTextStep = 0.1f;
constexpr const char* kCombinationLengthFormat = "%.2f";
constexpr float kCombinationLengthTextStep = 0.05f;
constexpr SPlace kLengthText{53, 8, 35, 29};
constexpr SPlace kCombinationLengthText{53, 9, 35, 29};

}  // namespace

UIF::CUIFPanel* CSewSizeDialogs::card(bool selectsAll)
{
    auto* made = CTreeBuilder::shape(new UIF::CUIFPanel(3, 0, kCardWidth, kCardHeight), styleNormalFrameFlat, true);
    if (selectsAll) {
        // These actions must write to the same model that selectionDeck() reads. Showing the card
        // sets 1 and so brings up the page of the whole combination; hiding it sets 0 again.
        UIF::CUIFValueModel* const all = allPatternsSelected();
        made->addShowAction(new UIF::CUIFActionSelectValue(all, 1.0f));
        made->addHideAction(new UIF::CUIFActionSelectValue(all, 0.0f));
    }
    return made;
}

// Returns the inner panel, not the card. Callers fill what they get back but must return the card
// itself, since that is what the deck shows.
UIF::CUIFPanel* CSewSizeDialogs::dialog(UIF::CUIFPanel* card)
{
    UIF::CUIFPanel* const panel =
        CUIWinSewing::dialogPanel(m_builder, m_window.rightDeck(), kCardWidth, stylePANELIDIALOGNORMAL);
    CTreeBuilder::attach(card, panel);
    return panel;
}

UIF::CUIFPanel* CSewSizeDialogs::widthCard()
{
    UIF::CUIFPanel* const made = card(false);
    UIF::CUIFPanel* const panel = dialog(made);
    CTreeBuilder::attach(
        panel, m_window.machineRangeDeck({kWidthContentX, kContentY, kContentWidth, kContentHeight},
                                         [this](UIF::CUIFPanel* range, bool wide) {
                                             // `wide` picks the scale artwork and the factor
                                             // together. They have to change as a pair, or the
                                             // dial would show a width that does not match the
                                             // scale printed beside the slider.
                                             widthForm(range, {kScaleXId,
                                                               wide ? styleBUTTONIDIALOGSLIDERSCALESTITCHWIDTH
                                                                    : styleBUTTONIDIALOGSLIDERSCALESTITCHWIDTH02,
                                                               wide ? kWideWidth : kNarrowWidth, styleFrame1States024_3,
                                                               52, "w4869", "w4870", CTreeBuilder::kEncoder1});
                                         }));
    m_window.titleRow(m_builder, panel, true, false, {8, 0, 42, 43});
    return made;
}

// Needs no machine range deck: neither the text, which comes from stitchLengthText(), nor the
// slider depends here on how wide the machine sews.
UIF::CUIFPanel* CSewSizeDialogs::lengthCard()
{
    UIF::CUIFPanel* const made = card(false);
    UIF::CUIFPanel* const panel = dialog(made);
    auto* editor = CTreeBuilder::shape(new UIF::CUIFPanel(kLengthContentX, kContentY, kContentWidth, kContentHeight),
                                       styleNormalFrameFlat, true);
    m_window.valueEditor(
        m_builder, editor,
        {kScaleYId, true, nullptr, styleBUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM, kLengthText, styleTextFont5ThreeStates,
         stitchLengthText(), "w4874", "w4875", CTreeBuilder::kEncoder2, true});
    CTreeBuilder::attach(editor, m_window.sliderScale(kScaleYId, true, nullptr));
    CTreeBuilder::attach(panel, editor);
    m_window.titleRow(m_builder, panel, false, true, {8, 3, 41, 35});
    return made;
}

UIF::CUIFPanel* CSewSizeDialogs::combinationWidthCard()
{
    UIF::CUIFPanel* const made = card(true);
    UIF::CUIFPanel* const panel = dialog(made);
    // The deck starts with no pages. The loop below attaches the pattern's page first and the
    // combination's second, matching the 0 and 1 of the selection model.
    UIF::CUIFCardDeck* const selection = selectionDeck(kWidthContentX);
    // The pattern's width, bound to no encoder; the combination's with the
    // first encoder and the request to make every pattern as wide.
    for (const bool whole : {false, true}) {
        auto* page =
            CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kContentWidth, kContentHeight), styleNormalFrameThin, true);
        // `whole` is captured by value because it is a loop variable; a reference would be invalid
        // once the iteration has ended. The inner deck sits at 0, 0 as the selection deck already
        // holds the offset.
        CTreeBuilder::attach(page, m_window.machineRangeDeck({0, 0, kContentWidth, kContentHeight},
                                                             [this, whole](UIF::CUIFPanel* range, bool wide) {
                                                                 combinationWidthForm(range, whole, wide);
                                                             }));
        CTreeBuilder::attach(selection, page);
    }
    CTreeBuilder::attach(panel, selection);
    m_window.titleRow(m_builder, panel, true, false, {8, 0, 42, 43});
    return made;
}

UIF::CUIFPanel* CSewSizeDialogs::combinationLengthCard()
{
    UIF::CUIFPanel* const made = card(true);
    UIF::CUIFPanel* const panel = dialog(made);
    UIF::CUIFCardDeck* const selection = selectionDeck(kLengthContentX);
    // The pattern's length as its readouts show it, bound to no encoder;
    // the combination's factor with the second encoder and the request to
    // make every pattern as long.
    auto* pattern =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kContentWidth, kContentHeight), styleNormalFrameFlat, true);
    // The 0 in the encoder's place is what leaves this editor unbound; the whole combination's
    // editor below names the second encoder there.
    m_window.valueEditor(m_builder, pattern,
                         {kScaleYId, true, styleBUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS,
                          styleBUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM, kCombinationLengthText,
                          styleTextFont5ThreeStates, stitchLengthText(), nullptr, nullptr, 0, false});
    CTreeBuilder::attach(pattern, m_window.sliderScale(kScaleYId, true, nullptr));
    // Has to come before the whole combination's page is attached, since the selection model picks
    // pages by their order.
    CTreeBuilder::attach(selection, pattern);

    auto* whole =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kContentWidth, kContentHeight), styleNormalFrameFlat, true);
    m_window.valueEditor(
        m_builder, whole,
        {kCombinationScaleYId, true, nullptr, styleBUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM, kCombinationLengthText,
         styleTextFont5ThreeStates,
         scaledText(kCombinationScaleYId, kCombinationLength, kCombinationLengthFormat, kCombinationLengthTextStep),
         nullptr, nullptr, CTreeBuilder::kEncoder2, false});
    CTreeBuilder::attach(whole, m_window.sliderScale(kCombinationScaleYId, true, nullptr));
    CTreeBuilder::attach(whole, requestButton(162, 164, styleBUTTONIDIALOGSMALL, "W5038", kMakeSameLengthId));
    CTreeBuilder::attach(selection, whole);
    CTreeBuilder::attach(panel, selection);
    m_window.titleRow(m_builder, panel, false, true, {11, 3, 41, 35});
    return made;
}

// Chooses id, artwork, factor and encoder from the two flags. With `whole` and `wide` both false
// it takes the scale 215, the artwork ending in 02_2, the narrow factor and encoder 0. With both
// true it takes parameter 3, the full-width artwork, the wide factor and the first encoder.
void CSewSizeDialogs::combinationWidthForm(UIF::CUIFPanel* range, bool whole, bool wide)
{
    // On the wide machine both pages use this one look; only the narrow machine has a separate
    // look for each page.
    CTreeBuilder::Look scale = styleBUTTONIDIALOGSLIDERSCALESTITCHWIDTH;
    if (!wide) {
        scale = whole ? styleBUTTONIDIALOGSLIDERSCALESTITCHWIDTH02 : styleBUTTONIDIALOGSLIDERSCALESTITCHWIDTH02_2;
    }
    widthForm(range, {whole ? kCombinationScaleXId : kScaleXId, scale, wide ? kWideWidth : kNarrowWidth,
                      styleTextFont5ThreeStates, 53, nullptr, nullptr, whole ? CTreeBuilder::kEncoder1 : 0});
    // The request concerns all patterns of the combination, so the page for the single pattern
    // gets no button.
    if (whole) {
        CTreeBuilder::attach(range, requestButton(164, 164, styleICON_06_056_01, "W5037", kMakeSameWidthId));
    }
}

// Slider and editor are given the same id and therefore show the same value. The form's factor
// affects only the text: with a factor of 9.0 a scale of 0.5 reads 4.5, while the parameter itself
// remains 0.5.
void CSewSizeDialogs::widthForm(UIF::CUIFPanel* parent, const SWidthForm& form)
{
    CTreeBuilder::attach(parent, m_window.sliderScale(form.id, false, form.scaleLook));
    m_window.valueEditor(m_builder, parent,
                         {form.id,
                          false,
                          nullptr,
                          styleBUTTONIDIALOGVALUEEDITDIALNORMALTOP,
                          {form.textX, 9, 35, 29},
                          form.textLook,
                          scaledText(form.id, form.factor, kWidthFormat, kWidthTextStep),
                          form.minusHelp,
                          form.plusHelp,
                          form.encoder,
                          false});
}

// Takes only `x`, because the width and length dialogs differ in their left edge alone. The caller
// must attach exactly two pages, the pattern's and then the combination's.
UIF::CUIFCardDeck* CSewSizeDialogs::selectionDeck(std::int16_t x)
{
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(x, kContentY, kContentWidth, kContentHeight, allPatternsSelected()),
                            styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);
    return deck;
}

// Wraps the adapter in a multiplying model and that in a text model, so the factor stays out of
// the parameter. Every call makes a new pair.
UIF::CUIFPresentationModel* CSewSizeDialogs::scaledText(std::int32_t id, float factor, const char* format, float step)
{
    return new UIF::CUIFNumericTextPresentationModel(
        new UIF::CUIFMultipliedValueModel(m_window.getParamAdapter(id), factor), format, step);
}

// If the window has no stitch-length model, a default value model takes its place, so the editors
// get a model in either case. The cast gives both branches of the conditional the common base type
// they need.
UIF::CUIFPresentationModel* CSewSizeDialogs::stitchLengthText()
{
    UICSew::CUICSewModelStitchLength* const length = m_window.getStitchLengthModel();
    return length != nullptr ? static_cast<UIF::CUIFPresentationModel*>(length) : new UIF::CUIFDefaultValueModel;
}

UIF::CUIFValueModel* CSewSizeDialogs::allPatternsSelected()
{
    if (UICSew::CUICSewStitchSnapshotCombination* const combination = m_window.getStitchSnapshotCombination()) {
        return combination->getAllPatternsSelectedModel();
    }
    // One for both cards, so that what selects all and what shows it agree.
    if (m_allSelectedStandIn == nullptr) {
        m_allSelectedStandIn = new CUIWinSewing::CFixedRangeModel(1.0f);
    }
    return m_allSelectedStandIn;
}

// Shared by the width and length pages, which differ only in place, look, help text and the
// parameter that carries the request. The place counts from the page and not from the dialog.
UIF::CUIFWidget* CSewSizeDialogs::requestButton(std::int16_t x, std::int16_t y, CTreeBuilder::Look look,
                                                const char* help, std::int32_t id)
{
    // Only ever sets the request; the sewing controller answers it.
    auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(x, y, 52, 48), look, false, help);
    button->addClickAction(new UIF::CUIFActionSelectValue(m_window.getParamAdapter(id), 1.0f));
    return button;
}

}  // namespace UIM43
