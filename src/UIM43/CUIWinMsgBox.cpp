/*
 * Builds a modal box as one full-screen panel holding a card deck. `showMessageBox` makes the box,
 * runs it and returns its result. `createWindow` adds a card for each entry of `kCardTypes`, taken
 * from the row tables through `messageCard` where one exists and otherwise put together by
 * `createCard`. Each card carries its type as user value, by which the deck chooses over the box's
 * card selector. Buttons end the box through confirmation actions that carry the result.
 */
#include "UIM43/CUIWinMsgBox.h"

#include "UIM43/MsgBoxLooks.h"
#include "UIM43/SewingLooks.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

namespace UIM43 {

namespace {

using UIF::CUIFColor;

constexpr std::int16_t kWidth = 480;
constexpr std::int16_t kHeight = 272;
constexpr std::uint32_t kFrameNone = 1;
constexpr std::uint32_t kFrameThin = 2;
constexpr std::uint32_t kFrameRaised = 4;
constexpr std::int32_t kButtonFont = 3;

// The window's places of the ending buttons.
struct SPlace {
    std::int16_t x, y, width, height;
};
// These places serve `createCard` only; the row tables write out their own, so moving a button
// here leaves the table cards as they are.
constexpr SPlace kConfirm{336, 222, 82, 44};
constexpr SPlace kCancel{257, 222, 82, 44};
constexpr SPlace kClose{392, 3, 39, 39};
// The text area, and with an entry the display and the keys below it.
constexpr SPlace kText{40, 48, 400, 160};
// With an entry the areas stack without overlap: text from 48 to 88, display from 94 to 128, keys
// from 136 to 172, all above the buttons at 222.
constexpr SPlace kEntryText{40, 48, 400, 40};
constexpr SPlace kDisplay{40, 94, 400, 34};
constexpr std::int16_t kKeyTop = 136;
constexpr std::int16_t kKeyWidth = 36;
constexpr std::int16_t kKeyHeight = 36;
constexpr std::int16_t kKeyLeft = 40;
constexpr std::int16_t kKeyGap = 4;
// Each string is both the key's label and the text the key adds to the model.
constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr const char* kTutorialPage = "m99.htm";

UIF::CUIFPlacement centred()
{
    UIF::CUIFPlacement placement;
    placement.set(1, 0, 1, 0, false);
    return placement;
}

UIF::CUIFVisualAspect* look(std::uint32_t state, const CUIFColor& fill, std::uint32_t frameStyle, const char* label,
                            bool modelText, std::int32_t font, const CUIFColor& ink)
{
    auto* aspect = new UIF::CUIFVisualAspect(state);
    aspect->fillColor() = fill;
    aspect->frameColor() = CUIFColor(0, 0, 0, 0);
    aspect->setFrameStyle(frameStyle);
    if (label != nullptr) {
        aspect->primaryText()->set(new UIF::CUIFSimpleTextProvider(label, false), centred(), ink,
                                   UIF::fontByIndex(font));
    }
    if (modelText) {
        aspect->secondaryText()->set(nullptr, centred(), ink, UIF::fontByIndex(font));
    }
    return aspect;
}

// Decides two things in `createCard`: whether the text area is 40 or 160 high, and whether the
// display and digit keys are added.
bool hasEntry(std::int32_t type)
{
    return type == UICUtil::IUIWinMsgBox::kTypeTextEdit || type == UICUtil::IUIWinMsgBox::kTypeNumberEntry ||
           type == UICUtil::IUIWinMsgBox::kTypeCyrillicEdit;
}

using ERelease = CUIWinMsgBox::ERelease;
using ERowKind = CUIWinMsgBox::ERowKind;
using SCardRow = CUIWinMsgBox::SCardRow;
constexpr std::int32_t kOk = UICUtil::IUIWinMsgBox::kConfirmed;
constexpr std::int32_t kNo = UICUtil::IUIWinMsgBox::kNotConfirmed;
constexpr const char* kHelpConfirm = "w0315";
constexpr const char* kHelpCancel = "w0266";
constexpr const char* kNoDecoration = "_noPlayPauseDecoration";

// The information card: the message, confirm and close both answer 0.
constexpr SCardRow kInformation[] = {
    {ERowKind::kMessage, 74, 46, 332, 167, styleMessageText, nullptr, nullptr, 0, ERelease::kTouchDown},
    {ERowKind::kButton, 336, 222, 82, 44, styleConfirmBig, kHelpConfirm, nullptr, kOk, ERelease::kOnRelease},
    {ERowKind::kButton, 392, 3, 39, 39, styleCloseButton, nullptr, nullptr, kOk, ERelease::kOnRelease},
};
// The question.
constexpr SCardRow kQuestion[] = {
    {ERowKind::kMessage, 68, 22, 343, 194, styleMessageFramedWhite, nullptr, nullptr, 0, ERelease::kTouchDown},
    {ERowKind::kButton, 336, 222, 82, 44, styleConfirmBig, kHelpConfirm, nullptr, kOk, ERelease::kOnRelease},
    {ERowKind::kButton, 257, 222, 82, 44, styleCancelBigPressedSelected, nullptr, nullptr, kNo, ERelease::kOnRelease},
    {ERowKind::kButton, 392, 3, 39, 39, styleCloseButton, nullptr, nullptr, kNo, ERelease::kOnRelease},
};
// The question with a picture: cancel answers at the touch.
constexpr SCardRow kPictureQuestion[] = {
    {ERowKind::kMessage, 68, 33, 166, 171, styleMessageWhiteTop, nullptr, nullptr, 0, ERelease::kTouchDown},
    {ERowKind::kButton, 336, 208, 82, 44, styleConfirmBig, kHelpConfirm, nullptr, kOk, ERelease::kStyleZero},
    {ERowKind::kButton, 257, 208, 82, 44, styleCancelBigNormalSelected, kHelpCancel, nullptr, kNo,
     ERelease::kTouchDown},
    {ERowKind::kPanel, 246, 33, 166, 171, styleQuestionIconFirst, nullptr, kNoDecoration, 0, ERelease::kTouchDown},
    {ERowKind::kButton, 392, 15, 39, 39, styleCloseButton, nullptr, nullptr, kNo, ERelease::kStyleZero},
};
// The message without buttons, over the wallpaper.
constexpr SCardRow kBareMessage[] = {
    {ERowKind::kMessage, 21, 16, 437, 242, styleMessageBlack, nullptr, nullptr, 0, ERelease::kTouchDown},
};
// The notice: its one answer stands where confirm stands elsewhere.
constexpr SCardRow kNotice[] = {
    {ERowKind::kMessage, 68, 22, 343, 194, styleMessageFramedWhiteCut, nullptr, nullptr, 0, ERelease::kTouchDown},
    {ERowKind::kButton, 392, 3, 39, 39, styleCloseButton, nullptr, nullptr, kNo, ERelease::kOnRelease},
    {ERowKind::kButton, 336, 222, 82, 44, styleCancelBigPressedSelected, nullptr, nullptr, kNo, ERelease::kOnRelease},
};
// The white screen: a touch anywhere confirms.
constexpr SCardRow kWhiteScreen[] = {
    {ERowKind::kMessage, 0, 0, 480, 272, styleMessageBlack, nullptr, nullptr, 0, ERelease::kTouchDown},
    {ERowKind::kButton, 0, 0, 480, 272, styleNormalSelectedFlat, nullptr, "self", kOk, ERelease::kTouchDown},
};
// The question with the second picture.
constexpr SCardRow kSecondPictureQuestion[] = {
    {ERowKind::kMessage, 68, 33, 166, 171, styleMessageWhiteTop, nullptr, nullptr, 0, ERelease::kTouchDown},
    {ERowKind::kPanel, 246, 33, 166, 171, styleQuestionIconSecond, nullptr, kNoDecoration, 0, ERelease::kTouchDown},
    {ERowKind::kButton, 336, 208, 82, 44, styleConfirmBig, kHelpConfirm, nullptr, kOk, ERelease::kStyleZero},
    {ERowKind::kButton, 257, 208, 82, 44, styleCancelBigNormalSelected, kHelpCancel, nullptr, kNo,
     ERelease::kTouchDown},
    {ERowKind::kButton, 392, 15, 39, 39, styleCloseButton, nullptr, nullptr, kNo, ERelease::kStyleZero},
};

// The order has no meaning: `messageCard` searches by type and the deck follows `kCardTypes`. A
// type missing here, such as 5 or 16, falls to `createCard`; a new entry reaches the deck only if
// its type is in `kCardTypes` too.
constexpr CUIWinMsgBox::SCard kMessageCards[] = {
    {0, stylePopupAnimation, kInformation},
    {2, stylePopupAnimation, kQuestion},
    {7, stylePictureQuestionCard, kPictureQuestion},
    {9, styleNormalFrameFlat, kBareMessage},
    {1, stylePopupAnimation, kNotice},
    {10, styleWhiteScreenCard, kWhiteScreen},
    {12, stylePictureQuestionCardPlain, kSecondPictureQuestion},
};

// The wallpaper model of the resources, or none without them.
UIF::CUIFPresentationModel* wallpaperModel()
{
    // Without a factory the result is null, and `createWindow` makes its root panel without a
    // model.
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    return factory != nullptr ? factory->backgroundImageModel() : nullptr;
}

}  // namespace

std::int32_t CUIWinMsgBox::CFactory::showMessageBox(std::int32_t boxType, const char* text,
                                                    const PARI::CParameterRef& value, UICUtil::IUIWinMsgBox** boxOut,
                                                    const char* allowedCharacters)
{
    // The box lives on this call's stack, so `*boxOut` is good only while `showModal` runs. It is
    // set before and nulled after, so that the caller is not left with a pointer to a dead box.
    CUIWinMsgBox box(boxType, text, value, allowedCharacters);
    if (boxOut != nullptr) {
        *boxOut = &box;
    }
    const std::int32_t result = box.showModal();
    if (boxOut != nullptr) {
        *boxOut = nullptr;
    }
    return result;
}

// The widget is ignored: the save message goes out whenever the action runs.
void CUIWinMsgBox::CActionSaveSettings::execute(UIF::CUIFWidget* /*widget*/)
{
    sendMsgPARSaveParameterSettings();
}

CUIWinMsgBox::CUIWinMsgBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                           const char* allowedCharacters)
    : IUIWinMsgBox(boxType, text, value, allowedCharacters)
{
}

const CUIWinMsgBox::SCard* CUIWinMsgBox::messageCard(std::int32_t type)
{
    // The pointer leads into the constant table, so it stays valid and must not be freed; null
    // sends `createWindow` to `createCard`.
    for (const SCard& card : kMessageCards) {
        if (card.type == type) {
            return &card;
        }
    }
    return nullptr;
}

UIF::CUIFWidget* CUIWinMsgBox::createWindow()
{
    UIF::CUIFPresentationModel* const wallpaper = wallpaperModel();
    auto* root = wallpaper != nullptr ? new UIF::CUIFPanel(0, 0, kWidth, kHeight, wallpaper)
                                      : new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    root->addStatus(PegThing::kStatusOrdered);
    styleRootBackground(root);

    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, cardSelector());
    deck->addStatus(PegThing::kStatusOrdered);
    deck->setName("default");
    styleNormalFrameFlat(deck);
    // Set before the loop because adding a card already makes the choice; both card builders
    // likewise set the user value before they return.
    deck->setPagingMode(UIF::CUIFCardDeck::kModeUserValue);
    // Each card is chosen, or not, the moment it is added.
    for (const std::int32_t type : kCardTypes) {
        const SCard* const card = messageCard(type);
        deck->addCard(card != nullptr ? createMessageCard(*card) : createCard(type));
    }
    root->add(deck, true);
    return root;
}

// Turns a table card into widgets, row by row: the kind picks the class, then come help page, name
// and look, and for buttons the answer. The second row of card 2, for example, becomes an 82 by 44
// button at 336, 222 that answers `kOk`.
UIF::CUIFWidget* CUIWinMsgBox::createMessageCard(const SCard& card)
{
    auto* panel = new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    panel->addStatus(PegThing::kStatusOrdered);
    card.look(panel);
    panel->setUserValueFromInt(card.type);
    for (const SCardRow& row : card.rows) {
        UIF::CUIFWidget* widget = nullptr;
        // A new row kind needs its own case: the pointer starts as null and is used without a
        // check from `row.look` on.
        switch (row.kind) {
        case ERowKind::kMessage:
            widget = new UIF::CUIFPanel(row.x, row.y, row.width, row.height, textPresentation());
            break;
        case ERowKind::kPanel:
            widget = new UIF::CUIFPanel(row.x, row.y, row.width, row.height);
            break;
        case ERowKind::kButton:
            widget = new UIF::CUIFActionButton(row.x, row.y, row.width, row.height);
            break;
        }
        if (row.help != nullptr) {
            widget->setHelpPage(row.help);
        }
        if (row.name != nullptr) {
            widget->setName(row.name);
        }
        row.look(widget);
        if (row.kind == ERowKind::kButton) {
            // `result` and `release` are read for buttons only; their values in message and panel
            // rows have no effect.
            widget->addClickAction(createConfirmationAction(row.result));
            // Done after the look, so that this step has the last word; `kTouchDown` buttons stay
            // as the look left them.
            if (row.release == ERelease::kOnRelease) {
                widget->clearPressedFeedback();
            } else if (row.release == ERelease::kStyleZero) {
                widget->setStyle(0);
            }
        }
        panel->add(widget, true);
    }
    return panel;
}

// Builds the plain cards for the types without a row table: 5, 6, 11, 13 and 16. The background
// comes first, then the text area or the tutorial page, the entry where `hasEntry` says so, and
// last the buttons.
UIF::CUIFWidget* CUIWinMsgBox::createCard(std::int32_t type)
{
    auto* card = new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    card->setUserValueFromInt(type);
    card->addVisualAspect(look(0, CUIFColor(236, 240, 246, 0), kFrameNone, nullptr, false, kTextFont, {}));
    const CUIFColor ink(0, 0, 0, 0);
    const bool entry = hasEntry(type);
    const SPlace area = entry ? kEntryText : kText;
    if (type == 16) {
        auto* page = new UIF::CUIFPanel(kText.x, kText.y, kText.width, kText.height);
        page->addVisualAspect(look(0, CUIFColor(255, 255, 255, 0), kFrameThin, nullptr, false, kTextFont, ink));
        card->add(page, false);
        // Every box holds every card: only the tutorial itself loads its page.
        if (boxType() == type) {
            page->showHtmlPage(kTutorialPage);
        }
    } else {
        auto* textArea = new UIF::CUIFPanel(area.x, area.y, area.width, area.height, textPresentation());
        textArea->addVisualAspect(look(0, CUIFColor(255, 255, 255, 0), kFrameThin, nullptr, true, kTextFont, ink));
        card->add(textArea, false);
    }
    if (entry) {
        addEntry(card, type);
    }
    // Type 16 answers `kNotConfirmed` from both buttons, so the caller cannot tell them apart.
    // Type 11 has no cancel button, but its X still answers `kNotConfirmed`.
    switch (type) {
    case 11:
        addButton(card, kConfirm.x, kConfirm.y, kConfirm.width, kConfirm.height, "OK", kConfirmed);
        addButton(card, kClose.x, kClose.y, kClose.width, kClose.height, "X", kNotConfirmed);
        // The action hangs on the card and not on a button, so it does not depend on whether OK or
        // X was pressed.
        card->addHideAction(new CActionSaveSettings());
        break;
    case 16:
        addButton(card, kConfirm.x, kConfirm.y, kConfirm.width, kConfirm.height, "OK", kNotConfirmed);
        addButton(card, kClose.x, kClose.y, kClose.width, kClose.height, "X", kNotConfirmed);
        break;
    // A new card type without a row table lands here too and gets all three buttons.
    default:
        // 5, 6, 13: confirm, cancel and close.
        addButton(card, kConfirm.x, kConfirm.y, kConfirm.width, kConfirm.height, "OK", kConfirmed);
        addButton(card, kCancel.x, kCancel.y, kCancel.width, kCancel.height, "Cancel", kNotConfirmed);
        addButton(card, kClose.x, kClose.y, kClose.width, kClose.height, "X", kNotConfirmed);
        break;
    }
    return card;
}

void CUIWinMsgBox::addButton(UIF::CUIFPanel* card, std::int16_t x, std::int16_t y, std::int16_t width,
                             std::int16_t height, const char* label, std::int32_t result)
{
    auto* button = new UIF::CUIFActionButton(x, y, width, height);
    button->addVisualAspect(
        look(0, CUIFColor(250, 250, 250, 0), kFrameRaised, label, false, kButtonFont, CUIFColor(0, 0, 0, 0)));
    button->addClickAction(createConfirmationAction(result));
    card->add(button, false);
}

// Display and keys share `textModel()`: a key's click action adds its digit to the model over
// which the display is built. The type is not used, so each entry type gets the same ten digit
// keys.
void CUIWinMsgBox::addEntry(UIF::CUIFPanel* card, std::int32_t /*type*/)
{
    const CUIFColor ink(0, 0, 0, 0);
    auto* display = new UIF::CUIFPanel(kDisplay.x, kDisplay.y, kDisplay.width, kDisplay.height, textModel());
    display->addVisualAspect(look(0, CUIFColor(255, 255, 230, 0), kFrameThin, nullptr, true, kTextFont, ink));
    card->add(display, false);
    std::int16_t x = kKeyLeft;
    for (const char* digit : kDigits) {
        auto* key = new UIF::CUIFActionButton(x, kKeyTop, kKeyWidth, kKeyHeight, createKeyModel(digit));
        key->addVisualAspect(look(0, CUIFColor(250, 250, 250, 0), kFrameRaised, digit, false, kButtonFont, ink));
        key->addClickAction(UICUtil::CUIModelText::createActionAddText(textModel(), digit));
        card->add(key, false);
        // The step is 36 + 4 = 40: key "0" starts at 40 and key "9" at 400, ending at 436, within
        // the display's right edge at 440. The sum is an `int`, hence the cast back.
        x = static_cast<std::int16_t>(x + kKeyWidth + kKeyGap);
    }
}

}  // namespace UIM43
