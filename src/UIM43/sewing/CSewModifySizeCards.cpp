/*
 * Builds the modify screen's four cards for changing a width or length scale, as widget trees
 * wired to the parameter adapters of m_screen. Every card method follows one path: dialogPanel()
 * makes the sliding panel, addSlider() and addEditor() fill it, addTitle() adds the navigation,
 * and sizeCard() sets the result beside the modify view. Slider and editor never call each other;
 * they meet only in the adapter of the parameter id both are given. The two combination cards hold
 * a deck of two pages driven by the all-patterns-selected model, which their own dialog panel
 * switches when it is shown and hidden.
 */
#include "UIM43/sewing/CSewModifySizeCards.h"

#include "UIM43/sewing/CSewModifyScreen.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICSew/CUICSewSmallModels.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;
using Look = CTreeBuilder::Look;
using EForm = CSewModifySizeCards::EForm;

// Ids 3 and 4 are the whole combination's scales, 215 and 216 those of the selected pattern.
// CSewSizeDialogs.cpp defines the same numbers for its own dialogs, so a changed id has to be
// changed in both places.
constexpr std::int32_t kCombinationScaleXId = 3;
constexpr std::int32_t kCombinationScaleYId = 4;
constexpr std::int32_t kScaleXId = 215;
constexpr std::int32_t kScaleYId = 216;
constexpr std::int32_t kPatternWidthId = 553;
constexpr std::int32_t kMakeSameWidthId = 583;
constexpr std::int32_t kMakeSameLengthId = 584;

// The right panel slides in from 140 pixels right in 400 ms and out by 340;
// the dialog panel in and out by 350 pixels in 500 ms.
constexpr std::int32_t kPanelSlide = 140;
// The right panel rests at x 222 and is 258 wide. Moving out by 340 therefore carries it fully
// clear of its resting place, while the 140 of the way in starts it still partly over that place.
constexpr std::int32_t kPanelExit = 340;
constexpr std::int32_t kPanelSlideMs = 400;
constexpr std::int32_t kDialogSlide = 350;
constexpr std::int32_t kDialogSlideMs = 500;
// The value editor's keys, and the encoder's travel over the whole range.
constexpr float kEditorStep = 0.01f;
constexpr float kEncoderTravel = 380.0f;
// What the combination's scales show: the width of 9 mm, the length of 6 mm.
constexpr float kCombinationWidthFactor = 9.0f;
constexpr float kCombinationLengthFactor = 6.0f;
// Object ids the slider's bars keep on the value and on the default.
constexpr std::int16_t kHandleId = 1;
// Each id is used twice in addSlider(): in setMarker() of a bar and as the object id of the panel
// that bar moves. Nothing else ties the two together there, so both ends must keep the same
// number.
constexpr std::int16_t kDefaultMarkId = 2;
constexpr const char* kValueHelp = "w4744";

// The readouts of the width cards and of the length cards: what the card
// edits opens nothing.
constexpr CSewModifyScreen::SReadouts kWidthCardReadouts{
    CSewModifyScreen::kNoCard, CSewModifyScreen::kNoCard, CSewModifyScreen::kPatternLengthCard,
    CSewModifyScreen::kPatternLengthCard, CSewModifyScreen::kCombinationLengthCard};
// Not a mirror image of the width set: its last entry opens nothing, whereas the width cards lead
// from that entry to the combination's length card. The entries are matched by position in
// SReadouts.
constexpr CSewModifyScreen::SReadouts kLengthCardReadouts{
    CSewModifyScreen::kPatternWidthCard, CSewModifyScreen::kPatternWidthCard, CSewModifyScreen::kNoCard,
    CSewModifyScreen::kNoCard, CSewModifyScreen::kNoCard};

// Filled by position from braced lists: {11, 37, 187, 220} means x 11, y 37, 187 wide and 220
// high.
struct SPlace {
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t height;
};

// Callers pass `container` as true where children are attached to the panel afterwards, and as
// false for bare artwork such as the breadcrumbs.
UIF::CUIFPanel* panel(const SPlace& place, Look look, bool container)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(place.x, place.y, place.width, place.height), look, container);
}

}  // namespace

// Placed at 0, 0 because the deck it goes into already carries the offset below the title row. The
// size passed in must repeat that deck's size: 187 x 220 for the width, 181 x 221 for the length.
UIF::CUIFPanel* CSewModifySizeCards::page(std::int16_t width, std::int16_t height)
{
    return panel({0, 0, width, height}, styleNormalFrameFlat, true);
}

// Keys, dial and encoder change the scale 215, but the text is derived from parameter 553 together
// with that scale, so the user reads a width rather than a factor. Every call makes new text
// models, so the cards using this editor do not share one.
CSewModifySizeCards::SEditor CSewModifySizeCards::patternWidthEditor()
{
    return {kScaleXId, EForm::kWidth, styleBUTTONIDIALOGVALUEEDITDIALNORMALTOP, CTreeBuilder::kEncoder1,
            new UIF::CUIFNumericTextPresentationModel(
                new UIF::CUIFValueStateModel(m_screen.adapter(kPatternWidthId), m_screen.adapter(kScaleXId)), "%.1f",
                0.1f)};
}

// Edits the scale 216 while the text comes ready made from the screen's stitch-length model, which
// is why no factor or format is given here.
CSewModifySizeCards::SEditor CSewModifySizeCards::patternLengthEditor()
{
    return {kScaleYId, EForm::kLength, styleBUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM, CTreeBuilder::kEncoder2,
            m_screen.stitchLength()};
}

UIF::CUIFPanel* CSewModifySizeCards::patternWidthCard()
{
    auto* dialog = dialogPanel(false);
    // The area starts at y 37, just under the title row, whose BACK button covers y 3 to 36 in the
    // width form.
    auto* editors = panel({11, 37, 187, 220}, styleNormalFrameFlat, true);
    addSlider(editors, kScaleXId, false, 7, 51);
    addEditor(editors, patternWidthEditor());
    CTreeBuilder::attach(dialog, editors);
    addTitle(dialog, true);
    return sizeCard(dialog, true, true);
}

UIF::CUIFPanel* CSewModifySizeCards::patternLengthCard()
{
    auto* dialog = dialogPanel(false);
    auto* editors = panel({15, 37, 181, 221}, styleNormalFrameFlat, true);
    addEditor(editors, patternLengthEditor());
    // The keys of the editor end at y 48 (8 + 40). The upright scale starts at 50 and is 170 high,
    // so it ends at 220 and just fits the area's height of 221.
    addSlider(editors, kScaleYId, true, 48, 50);
    CTreeBuilder::attach(dialog, editors);
    addTitle(dialog, false);
    return sizeCard(dialog, false, true);
}

UIF::CUIFPanel* CSewModifySizeCards::combinationWidthCard()
{
    auto* dialog = dialogPanel(true);
    // The combination page while all patterns are selected.
    auto* pages = CTreeBuilder::shape(new UIF::CUIFCardDeck(11, 37, 187, 220, m_screen.allPatternsSelected()),
                                      styleNormalFrameFlat, true);
    // The pages are found by their order of attachment: the model's 0 shows the first and its 1
    // the second. The pattern page must therefore be attached before the combination page.
    CTreeBuilder::rangeDeck(pages, 2);
    auto* patternPage = page(187, 220);
    addSlider(patternPage, kScaleXId, false, 7, 51);
    addEditor(patternPage, patternWidthEditor());
    CTreeBuilder::attach(pages, patternPage);
    auto* combinationPage = page(187, 220);
    addSlider(combinationPage, kCombinationScaleXId, false, 7, 51);
    // Names the same encoder as the pattern page, but for parameter 3 instead of 215. The two
    // pages can share it because addEditor() pairs each push with a pop when its dial is hidden.
    addEditor(combinationPage,
              {kCombinationScaleXId, EForm::kWidth, styleBUTTONIDIALOGVALUEEDITDIALNORMALTOP, CTreeBuilder::kEncoder1,
               new UIF::CUIFNumericTextPresentationModel(
                   new UIF::CUIFMultipliedValueModel(m_screen.adapter(kCombinationScaleXId), kCombinationWidthFactor),
                   "%.1f", 0.1f)});
    // Only ever sets the request; the sewing screens answer it.
    auto* same =
        CTreeBuilder::shape(new UIF::CUIFActionButton(118, 175, 44, 44), styleBUTTONIDIALOGREGULAR, false, "W5037");
    // The button sits on the combination page only, so it is out of reach while the deck shows the
    // single pattern.
    same->addClickAction(new UIF::CUIFActionSelectValue(m_screen.adapter(kMakeSameWidthId), 1.0f));
    CTreeBuilder::attach(combinationPage, same);
    CTreeBuilder::attach(pages, combinationPage);
    CTreeBuilder::attach(dialog, pages);
    addTitle(dialog, true);
    // The last argument leaves the delete keys out of the pattern column; the two cards for a
    // single pattern pass true and keep them.
    return sizeCard(dialog, true, false);
}

UIF::CUIFPanel* CSewModifySizeCards::combinationLengthCard()
{
    auto* dialog = dialogPanel(true);
    auto* pages = CTreeBuilder::shape(new UIF::CUIFCardDeck(15, 37, 181, 221, m_screen.allPatternsSelected()),
                                      styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(pages, 2);
    auto* patternPage = page(181, 221);
    addEditor(patternPage, patternLengthEditor());
    addSlider(patternPage, kScaleYId, true, 48, 50);
    CTreeBuilder::attach(pages, patternPage);
    auto* combinationPage = page(181, 221);
    // The dial shows the scale times 6 with two decimals in steps of 0.05, so a scale of 1.1 reads
    // 6.60. The pattern page beside it shows the stitch-length model instead.
    addEditor(
        combinationPage,
        {kCombinationScaleYId, EForm::kLength, styleBUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM, CTreeBuilder::kEncoder2,
         new UIF::CUIFNumericTextPresentationModel(
             new UIF::CUIFMultipliedValueModel(m_screen.adapter(kCombinationScaleYId), kCombinationLengthFactor),
             "%.2f", 0.05f)});
    addSlider(combinationPage, kCombinationScaleYId, true, 48, 50);
    // At x 134 the button stands clear of the upright scale, which takes x 48 to 132.
    auto* same = CTreeBuilder::shape(new UIF::CUIFActionButton(134, 178, 44, 44), styleICON_06_055_01, false, "W5038");
    same->addClickAction(new UIF::CUIFActionSelectValue(m_screen.adapter(kMakeSameLengthId), 1.0f));
    CTreeBuilder::attach(combinationPage, same);
    CTreeBuilder::attach(pages, combinationPage);
    CTreeBuilder::attach(dialog, pages);
    addTitle(dialog, false);
    return sizeCard(dialog, false, false);
}

UIF::CUIFPanel* CSewModifySizeCards::dialogPanel(bool selectsAll)
{
    auto* dialog = panel({48, 0, 210, 272}, stylePANELIDIALOGNORMAL, true);
    if (selectsAll) {
        // Set before the slide starts, so the combination page shows at once.
        UIF::CUIFValueModel* const all = m_screen.allPatternsSelected();
        // This is the model the card's page deck watches, so showing the dialog also turns the
        // deck to the combination page. Hiding writes 0 whatever the value was before, so a
        // selection of all patterns does not outlast the card.
        dialog->addShowAction(new UIF::CUIFActionSelectValue(all, 1.0f));
        dialog->addHideAction(new UIF::CUIFActionSelectValue(all, 0.0f));
    }
    CTreeBuilder::fader(dialog, 0, kDialogSlide, 0, kDialogSlideMs);
    // The slide-out belongs to the main sewing screen's right-hand deck, not
    // to the modify deck, whose change the right panel slides out for.
    CTreeBuilder::registerExitFader(dialog, EWhen::kShow, m_screen.window().rightDeck(),
                                    CTreeBuilder::exitFader(dialog, kDialogSlide, 0, kDialogSlideMs));
    return dialog;
}

// BACK covers x 8 to 48 and so overlaps the first breadcrumb, which starts at 12. In both branches
// it is attached after that breadcrumb; keep this order when changing either one. What differs is
// the close button, which comes last in the width form but before breadcrumb and BACK in the
// length form.
void CSewModifySizeCards::addTitle(UIF::CUIFPanel* dialog, bool width)
{
    auto* back = CTreeBuilder::shape(
        new UIF::CUIFActionButton(8, width ? 3 : 2, 40, 33, UICSew::CUICSewModelAttributesChanged::getInstance()),
        styleBACK, false);
    // BACK stays within the modify deck and leads to its attribute card, unlike the close button.
    m_screen.selectModifyCard(back, CSewModifyScreen::kAttributeCard);
    if (width) {
        CTreeBuilder::attach(dialog,
                             panel({47, 8, 36, 25}, styleBUTTONPANELBREADCRUMBFOLLOW_ICONBREADCRUMBSTITCHWIDTH, false));
        CTreeBuilder::attach(dialog, m_screen.firstCrumb(12, 8));
        CTreeBuilder::attach(dialog, back);
        CTreeBuilder::attach(dialog, m_screen.closeButton(166));
        return;
    }
    CTreeBuilder::attach(dialog,
                         panel({47, 8, 36, 25}, styleBUTTONPANELBREADCRUMBFOLLOW_ICONBREADCRUMBSTITCHLENGTH, false));
    CTreeBuilder::attach(dialog, m_screen.closeButton(166));
    CTreeBuilder::attach(dialog, m_screen.firstCrumb(12, 8));
    CTreeBuilder::attach(dialog, back);
}

// Expects a dialog that is not yet attached anywhere and returns the card the deck is to hold.
// Only the right panel, with the pattern column and the dialog in it, gets the slide; the dialog
// adds its own movement on top.
UIF::CUIFPanel* CSewModifySizeCards::sizeCard(UIF::CUIFPanel* dialog, bool widthForm, bool withDelete)
{
    auto* card = CSewModifyScreen::fullCard();
    auto* right = panel({222, 0, 258, 272}, styleNormalFrameFlat, true);
    CTreeBuilder::fader(right, 0, kPanelSlide, 0, kPanelSlideMs);
    CTreeBuilder::registerExitFader(right, EWhen::kShow, m_screen.modifyDeck(),
                                    CTreeBuilder::exitFader(right, kPanelExit, 0, kPanelSlideMs));
    CTreeBuilder::attach(right, m_screen.patternColumn(3, withDelete ? CSewModifyScreen::EDelete::kFirstFive
                                                                     : CSewModifyScreen::EDelete::kNone));
    // The dialog's x of 48 counts from the right panel. At rest it thus starts at 222 + 48 = 270
    // on the card and ends at 480, level with the panel's right edge.
    CTreeBuilder::attach(right, dialog);
    CTreeBuilder::attach(card, right);
    // A pattern card and a combination card of the same direction share one set of readouts, since
    // the choice depends on `widthForm` alone.
    const CSewModifyScreen::SViewForm form{140,
                                           96,
                                           styleBUTTONIDIALOGSAAPRESSEDCHANGED,
                                           CSewModifyScreen::kOverviewCard,
                                           true,
                                           false,
                                           widthForm ? kWidthCardReadouts : kLengthCardReadouts};
    // Added to the card itself and not to the right panel, so the view stays in place while that
    // panel slides.
    m_screen.addViewColumn(card, form);
    return card;
}

// Stacks the scale artwork, a value bar, a reference bar, their two markers and a touch bar. The
// three bars share one adapter, so what the touch bar sets is the very value the handle follows.
void CSewModifySizeCards::addSlider(UIF::CUIFWidget* parent, std::int32_t id, bool vertical, std::int16_t x,
                                    std::int16_t y)
{
    // Every pair of places lists the horizontal form first and the upright one second. A call with
    // `vertical` true at 48, 50 takes {48, 50, 84, 170} for the scale and the second place of
    // every later pair.
    const auto pick = [vertical](const SPlace& horizontal, const SPlace& upright) {
        return vertical ? upright : horizontal;
    };
    UICI::CUIParamAdapter* const adapter = m_screen.adapter(id);
    const SPlace scale = pick({x, y, 174, 79}, {x, y, 84, 170});
    auto* slider = panel(
        scale, vertical ? styleBUTTONIDIALOGSLIDERSCALESTITCHHEIGHT : styleBUTTONIDIALOGSLIDERSCALESTITCHWIDTH, true);
    const auto bar = [adapter](const SPlace& place, Look look) {
        return CTreeBuilder::shape(new UIF::CUIFBarGraph(place.x, place.y, place.width, place.height, adapter), look,
                                   false);
    };
    // The value bar keeps the handle (object id 1) on the value, the
    // reference bar the default-value mark (object id 2) on the default.
    UIF::CUIFBarGraph* const value = bar(pick({23, 50, 125, 2}, {52, 18, 2, 135}), styleWhiteFillThreeStates);
    value->setMarker(kHandleId);
    CTreeBuilder::attach(slider, value);
    UIF::CUIFBarGraph* const reference =
        bar(pick({23, 57, 125, 2}, {58, 18, 1, 135}), vertical ? styleFrame1States024_4 : stylePressedTextFont5);
    reference->setShowReferenceValue(true);
    reference->setMarker(kDefaultMarkId);
    CTreeBuilder::attach(slider, reference);
    // Only a starting place: the reference bar moves this panel along the scale. Across the scale
    // it has to suit the artwork of the chosen direction.
    const SPlace mark = pick({76, 43, 18, 17}, {44, 71, 18, 17});
    CTreeBuilder::attach(slider, CTreeBuilder::shape(new UIF::CUIFPanel(mark.x, mark.y, mark.width, mark.height,
                                                                        static_cast<std::uint16_t>(kDefaultMarkId)),
                                                     styleBUTTONIDIALOGSLIDERDEFAULTVALUE, false));
    // Attached after the default mark, which it overlaps when the value is close to the default.
    const SPlace handle = pick({103, 34, 36, 34}, {34, 39, 36, 34});
    CTreeBuilder::attach(slider, CTreeBuilder::shape(new UIF::CUIFPanel(handle.x, handle.y, handle.width, handle.height,
                                                                        static_cast<std::uint16_t>(kHandleId)),
                                                     styleBUTTONIDIALOGSLIDERHANDLE, false));
    // Pressed or dragged, the touch bar sets the value along its length.
    UIF::CUIFBarGraph* const touch = bar(pick({22, 29, 130, 45}, {24, 16, 59, 139}), styleNormalSelectedFlat);
    touch->setMode(true);
    touch->setOwnDrawing(true);
    // Comes last, over handle and mark. It is much broader than the 2-pixel value bar (45 or 59
    // pixels across) and reaches a little past both its ends, 22 to 152 against 23 to 148 when
    // horizontal, so the limits are easy to hit.
    CTreeBuilder::attach(slider, touch);
    CTreeBuilder::attach(parent, slider);
}

// Attaches minus, dial and plus from left to right, all on one adapter. The form shifts them by a
// few pixels: x 8, 52 and 138 for the width, 5, 49 and 134 for the length. With widths of 42, 84
// and 42 they neither overlap nor leave the page.
void CSewModifySizeCards::addEditor(UIF::CUIFWidget* parent, const SEditor& editor)
{
    UICI::CUIParamAdapter* const adapter = m_screen.adapter(editor.id);
    const bool length = editor.form == EForm::kLength;
    // Held, the keys repeat with the value button's growing steps; at a
    // limit the key that cannot change the value is disabled.
    const auto key = [adapter](std::int16_t x, float step, Look look) {
        auto* button = CTreeBuilder::shape(new UIF::CUIFValueButton(x, 8, 42, 40, adapter), look, false);
        // The sign of the step is what makes a key count down or up; apart from that the two
        // differ only in place and look.
        button->setStep(step);
        button->setPressMode(UIF::CUIFClickable::kModeRepeat);
        // Without wrap-around a held key stops at the limit instead of carrying on from the other
        // end of the range.
        button->setWrapAround(false);
        return button;
    };
    CTreeBuilder::attach(parent, key(length ? 5 : 8, -kEditorStep, styleBUTTONIDIALOGVALUEEDITTOGGLENORMALMINUS));

    // A click sets the reference value again; at it the dial is disabled.
    auto* dial = CTreeBuilder::shape(new UIF::CUIFValueButton(length ? 49 : 52, 8, 84, 40, adapter), editor.dialLook,
                                     true, kValueHelp);
    dial->setMode(UIF::CUIFValueButton::kModeReset);
    // The encoder turns the same adapter as the keys. Push and pop must name the same dial and
    // encoder, or the binding would stay behind when the card is hidden.
    m_screen.builder().pushParameter(dial, editor.encoder, adapter, kEncoderTravel, 0.0f);
    m_screen.builder().popOnHide(dial, editor.encoder);
    // The text is a child of the dial, so its place counts from there: 36, 6 in a dial at 52, 8 is
    // 88, 14 on the page.
    CTreeBuilder::attach(dial, CTreeBuilder::shape(new UIF::CUIFPanel(36, 6, 35, 29, editor.text),
                                                   styleTextFont5ThreeStates, false, kValueHelp));
    CTreeBuilder::attach(parent, dial);

    CTreeBuilder::attach(parent, key(length ? 134 : 138, kEditorStep, styleBUTTONIDIALOGVALUEEDITTOGGLENORMALPLUS));
}

}  // namespace UIM43
