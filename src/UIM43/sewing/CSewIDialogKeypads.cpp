/*
 * Builds three pieces of the pattern i-dialog as widget trees: the whole-combination page, the
 * pattern repeat page and the pattern number card. The last two share one keypad builder, which
 * takes its geometry, looks and help ids from a layout table and ties its digit, backspace, field
 * and confirm keys to one text model. Each function creates its panels anew, joins them from the
 * inside out and returns the unattached root, so the caller has to place it. Models, button rules
 * and page changes come from the shared parts object.
 */
#include "UIM43/sewing/CSewIDialogKeypads.h"

#include "UIM43/sewing/CSewIDialogFunctionPage.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/sewing/SewingZrgLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUIActionSewRemoveAllPatterns.h"
#include "UICSew/CUICSewApp.h"
#include "UICUtil/CUIModelText.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using Parts = CSewIDialogParts;

// Rules shared by the repeat, mirror and delete-all buttons, so a change here alters all three.
// The back button takes only the second flag and does not follow the selection type.
constexpr std::uint8_t kBoth = Parts::kEnabledBySelectionType | Parts::kStaysDisabled;

// The repeat count's adapter serves as the value model of three buttons: repeat, delete-all and
// back.
constexpr std::int32_t kCombinationRepeatCountId = 22;
constexpr std::int32_t kCombinationRepeatRemainderId = 25;
constexpr std::int32_t kCombinationMirrorId = 33;
// The delete-all button's kit object id.
constexpr std::uint16_t kDeleteAllId = 1;
// Cancelling the pattern number returns the selection to its former type.
constexpr float kSelectionTypeRestore = 0.0f;

// The keypads drop in from above.
constexpr std::int32_t kKeypadDrop = -380;
constexpr std::int32_t kKeypadDropMs = 400;

// The pictures of page 6 that stand for the grid's cells and the bottom row.
struct SPicture {
    // Position and size as x, y, width, height, relative to the panel the picture is attached to.
    CSewIDialogParts::SPlace place;
    CTreeBuilder::Look look;
};

}  // namespace

// The tree is body, then combination, which holds the fade-out strip, the upper panel with the
// scroller, and the bottom row. Only the grid and the inactive bar sit in the scroller.
UIF::CUIFPanel* CSewIDialogKeypads::wholeCombinationBody()
{
    // Scroller coordinates. The working buttons created below stand at 62/7, 62/57, 62/107 and
    // 168/107, so a picture put at one of those places would overlap a button.
    static const SPicture kGridPictures[] = {
        {{62, 157, 52, 48}, styleBUTTONIDIALOGSMALLDISABLED},
        {{115, 57, 52, 48}, styleICON_06_003_01DISABLED},
        {{115, 157, 52, 48}, styleBUTTONIDIALOGSMALL_ICON_06_014_01},
        {{168, 7, 52, 48}, styleBUTTONIDIALOGSMALL_ICON_06_001_01},
        {{167, 56, 52, 48}, styleBUTTONIDIALOGSMALL_ICON_06_004_01},
        {{115, 107, 52, 48}, styleICON_06_009_01},
    };
    // These are attached to the combination panel, not the scroller, so their coordinates do not
    // depend on scrolling. They start at y 172, below the upper panel, which ends at 162.
    static const SPicture kRowPictures[] = {
        {{9, 172, 52, 48}, styleBUTTONIDIALOGSMALL_ICON_06_022_01},
        {{62, 172, 52, 48}, styleBUTTONIDIALOGSMALL_ICON_06_015_01},
        {{115, 172, 52, 48}, styleICON_06_018_01},
        {{168, 172, 52, 48}, styleICON_06_018_02},
    };
    // May be null; the delete-all button is then still built, but with a null action.
    UICSew::CUICSewApp* const app = m_parts.window().getSewApp();
    auto* body = Parts::panel({9, 42, 228, 223}, styleNormalFrameThin, true);
    auto* combination = Parts::panel({0, 0, 228, 223}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(combination, Parts::panel({0, 135, 231, 38}, stylePANELIDIALOGNORMALFADEOUTBOTTOM, false));
    auto* upper = Parts::panel({0, 0, 227, 162}, styleNormalFrameFlat, true);
    // The scroller is 207 high inside an upper panel of 162. Its lowest cells start at 157 and end
    // at 205, so they reach past the upper panel's edge and need the scrolling.
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 227, 207), styleNormalFrameFlat, true);
    CTreeBuilder::attach(scroller, CSewIDialogFunctionPage::inactiveBar({9, 7, 52, 198}));

    auto* repeat = m_parts.valueButton({62, 7, 52, 48}, m_parts.adapter(kCombinationRepeatCountId), styleICON_06_006_01,
                                       "w0200", kBoth, true);
    repeat->setPressMode(UIF::CUIFClickable::kModeLongPress);
    // The remainder is shown by a small panel inside the button, placed relative to it: 29/17
    // within a button at 62/7 is 91/24 in the scroller.
    CTreeBuilder::attach(repeat, Parts::panel({29, 17, 14, 12}, styleFrame1States02, false, nullptr,
                                              m_parts.adapter(kCombinationRepeatRemainderId)));
    CTreeBuilder::attach(scroller, repeat);
    CTreeBuilder::attach(scroller, m_parts.valueButton({62, 57, 52, 48}, m_parts.adapter(kCombinationMirrorId),
                                                       styleBUTTONIDIALOGSMALL_ICON_06_002_01, "w4596", kBoth));
    // Constructed directly because it needs both a value model and a kit object id. The rules that
    // valueButton takes as an argument must therefore be applied by a separate call.
    auto* removeAll = CTreeBuilder::shape(
        new UIF::CUIFActionButton(62, 107, 52, 48, m_parts.adapter(kCombinationRepeatCountId), kDeleteAllId),
        styleICON_06_010_01NORMAL, false, "w4652");
    m_parts.applyRules(removeAll, kBoth);
    removeAll->setPressMode(UIF::CUIFClickable::kModeRepeat);
    Parts::clicks(removeAll, app != nullptr ? app->removeAllPatternsAction() : nullptr);
    CTreeBuilder::attach(scroller, removeAll);
    for (const SPicture& picture : kGridPictures) {
        CTreeBuilder::attach(scroller, Parts::panel(picture.place, picture.look, false));
    }
    // Created without a model, then given the repeat count's adapter. Its click leads back to the
    // function page.
    auto* back = m_parts.actionButton({168, 107, 52, 48}, nullptr, styleBUTTONIDIALOGSMALL_ICON_06_011_01, "w4887",
                                      Parts::kStaysDisabled);
    back->setValueModel(m_parts.adapter(kCombinationRepeatCountId));
    m_parts.opensPage(back, Parts::kFunctionPage);
    CTreeBuilder::attach(scroller, back);
    CTreeBuilder::attach(upper, scroller);
    CTreeBuilder::attach(combination, upper);
    for (const SPicture& picture : kRowPictures) {
        CTreeBuilder::attach(combination, Parts::panel(picture.place, picture.look, false));
    }
    CTreeBuilder::attach(body, combination);
    return body;
}

// The confirm and cancel pointers are outputs: whatever they held is overwritten. Both keys are
// already attached to the pad on return, so callers only add further click actions and must not
// attach them again.
UIF::CUIFPanel* CSewIDialogKeypads::keypad(const SKeypad& layout, UICUtil::CUIModelText* text,
                                           UIF::CUIFActionButton*& confirm, UIF::CUIFActionButton*& cancel) const
{
    // Keys carry no model of their own; they change the text through click actions. Only the input
    // field is given the text as its model.
    const auto key = [this](const SPlace& place, Look look, const char* help) {
        return m_parts.actionButton(place, nullptr, look, help, Parts::kPlain);
    };
    auto* pad = Parts::panel(layout.panel, styleNormalFrameFlat, true);
    CTreeBuilder::fader(pad, 0, 0, kKeypadDrop, kKeypadDropMs);

    auto* backspace = key(layout.backspace, styleINPUTFIELDACTIONBARDELSMALLNORMAL, "w4606");
    backspace->setPressMode(UIF::CUIFClickable::kModeRepeat);
    backspace->addClickAction(UICUtil::CUIModelText::createActionBackSpace(text));
    CTreeBuilder::attach(pad, backspace);

    // The two layouts use different looks for the seven, so that entry comes from the layout. The
    // order must match kDigits, since one index picks both.
    const Look digitLooks[] = {styleBUTTONPANELKEYBOARD1,
                               styleBUTTONPANELKEYBOARD2,
                               styleBUTTONPANELKEYBOARD3,
                               styleBUTTONPANELKEYBOARD4,
                               styleBUTTONPANELKEYBOARD5,
                               styleBUTTONPANELKEYBOARD6,
                               layout.seven,
                               styleBUTTONPANELKEYBOARD8,
                               styleBUTTONPANELKEYBOARD9};
    static constexpr const char* kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Index modulo 3 gives the column and index divided by 3 the row. Index 5, the key "6", gets
    // column 2 and row 1, which is 114/90 on the repeat pad and 84/69 on the number pad. Zero has
    // its own place and is added after the loop.
    for (std::size_t digit = 0; digit < 9; ++digit) {
        auto* made = key({layout.columns[digit % 3], layout.rows[digit / 3], layout.keyWidth, layout.keyHeight},
                         digitLooks[digit], nullptr);
        made->addClickAction(UICUtil::CUIModelText::createActionAddText(text, kDigits[digit]));
        CTreeBuilder::attach(pad, made);
    }
    auto* zero = key(layout.zero, styleBUTTONPANELKEYBOARD0, nullptr);
    zero->addClickAction(UICUtil::CUIModelText::createActionAddText(text, "0"));
    CTreeBuilder::attach(pad, zero);

    // Emptied whenever the keypad shows, and by a touch.
    auto* field = m_parts.actionButton(layout.field, text, styleINPUTFIELDNUMBER, layout.fieldHelp, Parts::kPlain);
    field->addClickAction(UICUtil::CUIModelText::createActionClear(text));
    // The number card's cancel key does not clear the text itself, so this is what drops digits
    // left over from a cancelled entry.
    field->addShowAction(UICUtil::CUIModelText::createActionClear(text));
    CTreeBuilder::attach(pad, field);

    confirm = key(layout.confirm, layout.confirmLook, "w0315");
    // Added before any action of the caller, so on the number card finishing the text is
    // registered ahead of the card change.
    confirm->addClickAction(UICUtil::CUIModelText::createActionFinished(text));
    CTreeBuilder::attach(pad, confirm);
    // Gets no action here, because the two users differ in what cancelling means.
    cancel = key(layout.cancel, layout.cancelLook, layout.cancelHelp);
    CTreeBuilder::attach(pad, cancel);
    return pad;
}

UIF::CUIFPanel* CSewIDialogKeypads::patternRepeatBody()
{
    // Filled by position: panel, backspace, key width and height, columns, rows, zero, look of the
    // seven, field and its help, confirm and its look, cancel with look and help. Columns step by
    // the key width of 56, so keys touch; rows step by 42 with keys 40 high, leaving a gap of 2.
    static const SKeypad kRepeat = {{0, 0, 170, 224},
                                    {114, 0, 56, 51},
                                    56,
                                    40,
                                    {2, 58, 114},
                                    {48, 90, 132},
                                    {58, 174, 56, 40},
                                    styleBUTTONPANELKEYBOARD7NORMAL,
                                    {2, 6, 113, 40},
                                    "w5635",
                                    {116, 174, 53, 40},
                                    styleBUTTONPANELKEYBOARDCONFIRMATIONNORMAL02,
                                    {2, 174, 56, 40},
                                    styleBUTTONPANELKEYBOARDCANCELATIONNORMAL02,
                                    "w5636"};
    // Confirming hands the typed count to the controller, which sets the
    // pattern's repeat count; the page stays.
    UICUtil::CUIModelText* const text = m_parts.iDialogNumberText();
    auto* body = Parts::panel({40, 43, 170, 222}, styleNormalFrameFlat, true);
    UIF::CUIFActionButton* confirm = nullptr;
    UIF::CUIFActionButton* cancel = nullptr;
    UIF::CUIFPanel* const pad = keypad(kRepeat, text, confirm, cancel);
    // Only empties the entry; no card change is added, so the keypad remains in view.
    cancel->addClickAction(UICUtil::CUIModelText::createActionClear(text));
    CTreeBuilder::attach(body, pad);
    return body;
}

// The outer deck must hold the pages as card 0, since confirm, cancel and search all select that
// index.
UIF::CUIFPanel* CSewIDialogKeypads::patternNumberCard(UIF::CUIFCardDeck* outer)
{
    // Rows step by the key height of 34, and zero, confirm and cancel continue at 137, ending at
    // 171, the pad's full height.
    static const SKeypad kNumber = {{0, 0, 127, 171},
                                    {84, 0, 42, 34},
                                    42,
                                    34,
                                    {0, 42, 84},
                                    {35, 69, 103},
                                    {42, 137, 42, 34},
                                    styleBUTTONPANELKEYBOARD7,
                                    {0, 0, 84, 34},
                                    "w4651",
                                    {84, 137, 42, 34},
                                    styleBUTTONPANELCONFIRMATIONSMALL,
                                    {0, 137, 42, 34},
                                    styleBUTTONPANELCANCELATIONSMALL,
                                    "w0266"};
    CTreeBuilder& builder = m_parts.builder();
    auto* card = Parts::panel({0, 0, 244, 272}, stylePANELIDIALOGNORMAL, true);
    // Key places add up through the nesting: the "1" at 0/35 in the pad appears at 44/80 on the
    // card.
    auto* body = Parts::panel({44, 45, 127, 171}, styleNormalFrameFlat, true);
    UIF::CUIFActionButton* confirm = nullptr;
    UIF::CUIFActionButton* cancel = nullptr;
    UIF::CUIFPanel* const pad = keypad(kNumber, m_parts.patternNumberText(), confirm, cancel);
    // Both return to the pages; cancelling first restores the selection type.
    builder.selectCard(confirm, CTreeBuilder::EWhen::kClick, outer, 0);
    cancel->addClickAction(new UIF::CUIFActionSelectValue(m_parts.selectionType(), kSelectionTypeRestore));
    builder.selectCard(cancel, CTreeBuilder::EWhen::kClick, outer, 0);
    CTreeBuilder::attach(body, pad);
    CTreeBuilder::attach(card, body);

    // Returns to the pages like confirm, but neither finishes the text nor restores the selection
    // type.
    auto* search = m_parts.actionButton({127, 2, 42, 36}, nullptr, styleBUTTONPANELSEARCH, "w0234", Parts::kPlain);
    builder.selectCard(search, CTreeBuilder::EWhen::kClick, outer, 0);
    CTreeBuilder::attach(card, search);
    auto* close = m_parts.actionButton({166, 0, 44, 40}, nullptr, styleBUTTONPANELCLOSE, nullptr, Parts::kPlain);
    close->setStyle(0);
    // Acts on the window's right deck instead of the outer one, so it leaves this deck's selected
    // card as it was.
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_parts.window().rightDeck(), 0);
    CTreeBuilder::attach(card, close);
    return card;
}

}  // namespace UIM43
