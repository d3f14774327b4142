/*
 * Shows one modal box and returns its answer. createWindow fills a single deck with a card for
 * each entry of kCardTypes: plain message cards come from constant tables through
 * createMessageCard, while text entry, number entry, language setup and the tutorial have builders
 * of their own. Each builder stamps its card with the box type, the value the deck picks cards by.
 * Buttons answer through createConfirmationAction, and the entry cards edit the one shared
 * textModel. The keyboard and tutorial builders also hand back widget pointers, because
 * createWindow makes the last connections only after the cards exist.
 */
#include "UIM43/msgbox/CUIWinMsgBox.h"

#include "UIM43/msgbox/MsgBoxLooks.h"

#include "UICUtil/CUIActionSendMsg.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICI/IMIEMapAction.h"

#include "OSSI/Assert.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

namespace UIM43 {

namespace {

constexpr std::int16_t kWidth = 480;
constexpr std::int16_t kHeight = 272;

// A widget's rectangle in pixels. The position counts from the parent the widget is added to, so
// the same numbers land elsewhere on the screen under another parent.
struct SPlace {
    std::int16_t x, y, width, height;
};
// The tutorial card: the introduction's keys and page frame, the
// breadcrumbs (each 44 pixels after the one before, the fifth in a holder of
// its own, sliding in from 64 pixels to the left), the variant deck and the
// pages.
constexpr SPlace kTutorialClose{440, 3, 39, 39};
// The introduction's page frame. The HTML page inside and the holders of the variant pages reuse
// its width and height, so a change here resizes those too.
constexpr SPlace kTutorialFrame{13, 48, 403, 210};
constexpr SPlace kTutorialCancel{315, 222, 75, 40};
constexpr SPlace kTutorialNext{395, 222, 75, 40};
constexpr SPlace kTutorialVariants{10, 50, 410, 210};
constexpr SPlace kTutorialBreadcrumb{3, 3, 56, 39};
// Smaller than the 56 pixel width, so neighbouring breadcrumbs overlap by 12 pixels: they start at
// 3, 47, 91, 135 and 179.
constexpr std::int16_t kTutorialBreadcrumbStep = 44;
constexpr const char* kHelpTutorialNext = "w0315";
constexpr const char* kIntroductionPage = "m99.htm";
// The tutorial without and with the fabric feed in Y.
constexpr const char* kTutorialPages[] = {"t298.htm", "t154.htm"};
constexpr const char* kFeedInY = "FFY";
// Both knobs scroll a shown page: two rotations sweep its range, no steps.
constexpr std::int32_t kKnobs[] = {1, 2};
// The range is spread over this angle: half a turn, 180 degrees, moves a page by a quarter of its
// scroll range.
constexpr float kKnobDegreesPerRange = 720.0f;
constexpr float kKnobStep = 0.0f;

// The text-entry cards' frame.
constexpr SPlace kModeDeck{0, 48, 480, 172};
// The bottom row of the text-entry cards is gapless: the mode keys cover x 15 to 315, cancel 315
// to 390 and confirm 390 to 465. The mode deck ends at y 220, one pixel above the row, so moving
// one of these places means checking the others.
constexpr SPlace kKeyboardConfirm{390, 221, 75, 40};
constexpr SPlace kKeyboardCancel{315, 221, 75, 40};
constexpr SPlace kBackspace{315, 11, 50, 40};
constexpr SPlace kKeyboardClose{437, 3, 39, 39};
constexpr SPlace kInputPanel{15, 11, 300, 40};
constexpr SPlace kInputLine{5, 5, 290, 30};
constexpr SPlace kModeKeys{15, 221, 300, 40};
// The 300 pixels of kModeKeys hold four keys of this width; a fifth mode would run into the cancel
// key.
constexpr std::int16_t kModeKeyWidth = 75;
// A page's bottom row.
constexpr SPlace kSpaceKey{165, 131, 150, 40};
constexpr SPlace kPreviousKey{315, 131, 50, 40};
constexpr SPlace kNextKey{415, 131, 50, 40};
// Fits between the paging keys: previous ends at x 365, the indicator covers 368 to 409 and next
// starts at 415.
constexpr SPlace kIndicator{368, 142, 41, 18};
constexpr const char* kSpace = " ";
constexpr const char* kInputName = "list";
constexpr const char* kModeDeckName = "list";
constexpr const char* kHelpBackspace = "w5451";
constexpr const char* kHelpKeyboardClose = "w5312";
// Line numbers of a key's checks after its first.
constexpr std::int32_t kLineNoText = 2;
// Added to the line a key passes for its first check, so each failing check reports a line of its
// own. With a first line of 100, a missing text reports 102 and a missing provider 103.
constexpr std::int32_t kLineNoProvider = 3;

// The numeric entry card: the pad, its keys (label, pictures, place in the
// pad) in the order they are made, and its other widgets.
constexpr SPlace kDigitPad{154, 48, 172, 212};
// The negative y lifts the key 5 pixels above the pad's upper edge, to y 43 on the screen. The
// places of the pad's widgets count from the pad, not from the card.
constexpr SPlace kPadBackspace{114, -5, 56, 51};
constexpr SPlace kPadField{1, 1, 113, 40};
constexpr SPlace kPadConfirm{114, 169, 56, 40};
constexpr SPlace kPadCancel{2, 169, 56, 40};
// Unlike the other pad places, this one counts from the card, because the close key is added to
// the card and not to the pad.
constexpr SPlace kPadClose{314, 3, 39, 39};
constexpr std::int16_t kPadKeyWidth = 56;
constexpr std::int16_t kPadKeyHeight = 40;
// One key of the pad. `digit` is the text the key appends, while the face comes from the two
// pictures, so the three strings of a row have to name the same digit.
struct SDigitKey {
    const char* digit;
    const char* normal;
    const char* pressed;
    std::int16_t x, y;
};
// The rows run upwards: 1 to 3 stand at y 127 and 7 to 9 at y 43. Columns are 56 pixels apart,
// exactly a key's width, and 0 sits at y 169 between cancel at x 2 and confirm at x 114.
constexpr SDigitKey kDigitKeys[] = {
    {"1", "BUTTONPANELKEYBOARD1NORMAL", "BUTTONPANELKEYBOARD1PRESSED", 2, 127},
    {"2", "BUTTONPANELKEYBOARD2NORMAL", "BUTTONPANELKEYBOARD2PRESSED", 58, 127},
    {"3", "BUTTONPANELKEYBOARD3NORMAL", "BUTTONPANELKEYBOARD3PRESSED", 114, 127},
    {"4", "BUTTONPANELKEYBOARD4NORMAL", "BUTTONPANELKEYBOARD4PRESSED", 2, 85},
    {"5", "BUTTONPANELKEYBOARD5NORMAL", "BUTTONPANELKEYBOARD5PRESSED", 58, 85},
    {"6", "BUTTONPANELKEYBOARD6NORMAL", "BUTTONPANELKEYBOARD6PRESSED", 114, 85},
    {"7", "BUTTONPANELKEYBOARD7NORMAL", "BUTTONPANELKEYBOARD7PRESSED", 2, 43},
    {"8", "BUTTONPANELKEYBOARD8NORMAL", "BUTTONPANELKEYBOARD8PRESSED", 58, 43},
    {"9", "BUTTONPANELKEYBOARD9NORMAL", "BUTTONPANELKEYBOARD9PRESSED", 114, 43},
    {"0", "BUTTONPANELKEYBOARD0NORMAL", "BUTTONPANELKEYBOARD0PRESSED", 58, 169},
};
constexpr const char* kHelpPadBackspace = "w4606";
constexpr const char* kHelpPadField = "w4651";

// The initial setup card.
constexpr SPlace kSetupClose{437, 3, 39, 39};
constexpr SPlace kFirstBreadcrumb{3, 3, 56, 39};
constexpr SPlace kBreadcrumbSlot{47, 3, 56, 39};
constexpr SPlace kListFrame{17, 50, 446, 208};
// Taller than its frame, 251 against 208 pixels, which is why the list is put into a scrollable
// panel.
constexpr SPlace kLanguageList{0, 0, 446, 251};
constexpr std::size_t kLanguageButtons = 17;
constexpr std::int16_t kLanguageColumns = 4;
constexpr SPlace kLanguageButton{11, 7, 110, 46};
// Five pixels less than a button's width, so neighbours overlap slightly. The fourth column starts
// at 11 + 3 * 105 = 326 and ends at 436, inside the list's 446.
constexpr std::int16_t kLanguageStepX = 105;
constexpr std::int16_t kLanguageStepY = 46;
constexpr SPlace kCheckDeck{88, 3, 24, 30};
constexpr SPlace kCheckDeckOfButton13{88, 3, 25, 28};
constexpr std::size_t kButtonWithNarrowCheck = 13;
constexpr std::int32_t kLanguagePageSize = 16;
// The step breadcrumb slides in from 64 pixels to the left.
constexpr std::int32_t kSlideOffset = -64;
// Together with the offset and the time, these values are shared by the setup card's step
// breadcrumb and the tutorial's last one, so both slide alike.
constexpr std::int32_t kSlideCurve = 1;
constexpr std::int32_t kSlideMs = 500;
constexpr const char* kSaveSettings = "CMsgPARSaveParameterSettings";

// The languages of the resources; without them a model of no entries.
UIF::CUIFValueModel* languagesModel()
{
    // Both the factory and the model it makes may be absent. Either case leads to the fallback
    // below, so callers get a usable model and need no null check.
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    UIF::CUIFValueModel* const languages = factory != nullptr ? factory->createLanguagesModel() : nullptr;
    if (languages != nullptr) {
        return languages;
    }
    auto* none = new UIF::CUIFDefaultValueModel();
    // An upper limit of -1 is what makes the range empty; a limit of 0 could still leave one value
    // to choose.
    none->setMaximum(-1.0f);
    return none;
}

// A deck's selector spans `steps` values above its lower limit.
void spanSelector(UIF::CUIFCardDeck* deck, std::size_t steps)
{
    // For a deck of n cards, callers pass n - 1, since the lower limit itself selects the first
    // card. With a lower limit of 0 and three cards, `steps` is 2 and the values are 0, 1 and 2. A
    // deck must therefore have at least one card, as the count is unsigned.
    UIF::CUIFValueModel* const selector = deck->selector();
    selector->setMaximum(selector->minimum() + static_cast<float>(steps));
}

// Returns the widget with its own type, so a `new` expression can be wrapped in place and the
// result still offers the methods of the derived class.
template <typename TWidget> TWidget* ordered(TWidget* widget)
{
    widget->addStatus(PegThing::kStatusOrdered);
    return widget;
}

// A button of the entry and setup cards that answers the box: at `place` on
// `parent`, drawn by `style`, with the help page `help` (none: null), doing
// `answer` on release.
void addAnswerButton(UIF::CUIFPanel* parent, const SPlace& place, void (*style)(UIF::CUIFWidget*), const char* help,
                     UIF::IUIFActionCB* answer)
{
    auto* button = new UIF::CUIFActionButton(place.x, place.y, place.width, place.height);
    // The style goes first: it may set up a pressed look, which the clearPressedFeedback call
    // further down then takes away again.
    style(button);
    button->setHelpPage(help);
    button->addClickAction(answer);
    button->clearPressedFeedback();
    parent->add(button, true);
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

// Searched by type, so the order of the rows here is free; the order of the cards in the deck
// comes from kCardTypes. A plain card needs its row here as well as its type in kCardTypes: a type
// found in neither this table nor the special cases of createWindow would get the tutorial card.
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
    // The factory may be missing, and then there is no model either. createWindow handles null by
    // making its root panel without one.
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    return factory != nullptr ? factory->backgroundImageModel() : nullptr;
}

}  // namespace

// Runs a box from start to finish. The box lives on this method's stack, and showModal returns
// only with the answer, so the text and the value passed in have to stay valid until then.
std::int32_t CUIWinMsgBox::CFactory::showMessageBox(std::int32_t boxType, const char* text,
                                                    const PARI::CParameterRef& value, UICUtil::IUIWinMsgBox** boxOut,
                                                    const char* allowedCharacters)
{
    CUIWinMsgBox box(boxType, text, value, allowedCharacters);
    // Published before the box is shown, so that code running during showModal can reach it. A
    // caller with no use for the pointer passes null.
    if (boxOut != nullptr) {
        *boxOut = &box;
    }
    const std::int32_t result = box.showModal();
    // The box is destroyed when this method returns, so the caller's pointer is cleared first and
    // cannot be left pointing at a dead object.
    if (boxOut != nullptr) {
        *boxOut = nullptr;
    }
    return result;
}

CUIWinMsgBox::CUIWinMsgBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                           const char* allowedCharacters)
    : IUIWinMsgBox(boxType, text, value, allowedCharacters)
{
}

// Finds the table entry for a plain message card. The pointer leads into a constant table and
// stays valid for as long as the program runs.
const CUIWinMsgBox::SCard* CUIWinMsgBox::messageCard(std::int32_t type)
{
    for (const SCard& card : kMessageCards) {
        if (card.type == type) {
            return &card;
        }
    }
    // Null is an ordinary result, not a failure: it tells createWindow that the type has a builder
    // of its own.
    return nullptr;
}

// Builds the whole widget tree for a box, with the cards of the other types as well. The order
// matters: first the cards, then the deck into the root, and at the end the connections that need
// widgets from finished cards.
UIF::CUIFWidget* CUIWinMsgBox::createWindow()
{
    UIF::CUIFPresentationModel* const wallpaper = wallpaperModel();
    auto* root = wallpaper != nullptr ? new UIF::CUIFPanel(0, 0, kWidth, kHeight, wallpaper)
                                      : new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    root->addStatus(PegThing::kStatusOrdered);
    styleRootBackground(root);

    // The deck takes the box's own selector, which decides the card to show.
    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, cardSelector());
    deck->addStatus(PegThing::kStatusOrdered);
    deck->setName("default");
    styleNormalFrameFlat(deck);
    // Cards are matched by their user value and not by their position, so every builder stores its
    // type before it returns the card. Without that value a card could not be matched when it is
    // added.
    deck->setPagingMode(UIF::CUIFCardDeck::kModeUserValue);
    // Each card is chosen, or not, the moment it is added.
    SKeyboardCard latin;
    SKeyboardCard cyrillic;
    STutorialCard tutorial;
    for (const std::int32_t type : kCardTypes) {
        // The table is asked first. Only types without a row there reach the comparisons below, so
        // a row for one of the special types would replace its builder.
        const SCard* const card = messageCard(type);
        if (card != nullptr) {
            deck->addCard(createMessageCard(*card));
        } else if (type == kTypeTextEdit) {
            deck->addCard(createKeyboardCard(type, keyboard::latinModes(), latin));
        } else if (type == kTypeNumberEntry) {
            deck->addCard(createDigitPadCard());
        } else if (type == kTypeInitialSetup) {
            deck->addCard(createSetupCard());
        } else if (type == kTypeCyrillicEdit) {
            deck->addCard(createKeyboardCard(type, keyboard::cyrillicModes(), cyrillic));
        } else {
            // 16, the tutorial.
            deck->addCard(createTutorialCard(type, tutorial));
        }
    }
    root->add(deck, true);
    // The two records were filled while the cards were made. If kCardTypes lacked a keyboard type,
    // its record would still be empty and the call would do nothing.
    bindKeyboard(latin);
    bindKeyboard(cyrillic);
    // Last of all, the tutorial's next key goes on to the tutorial.
    if (tutorial.steps != nullptr) {
        // The introduction sits at the selector's lower limit and the tutorial one above it, so
        // with a lower limit of 0 the key selects 1. The limit is read and not assumed, in line
        // with spanSelector.
        UIF::CUIFValueModel* const steps = tutorial.steps->selector();
        tutorial.next->addClickAction(new UIF::CUIFActionSelectValue(steps, steps->minimum() + 1.0f));
    }
    return root;
}

// Builds either text-entry card from its table of modes. Modes form an outer deck, and each mode
// holds an inner deck of pages. The decks, the paging keys and the mode keys are noted in `built`,
// but nothing is connected yet; bindKeyboard does that later. `latin` changes only the help pages,
// the look of the input line and the kind of keys.
UIF::CUIFWidget* CUIWinMsgBox::createKeyboardCard(std::int32_t type, std::span<const keyboard::SMode> modes,
                                                  SKeyboardCard& built)
{
    const bool latin = type == kTypeTextEdit;
    // Starts from an empty record, so pagings from an earlier use cannot mix with the ones
    // appended below.
    built = SKeyboardCard{};
    auto* card = ordered(new UIF::CUIFPanel(0, 0, kWidth, kHeight));
    styleKeyboardCard(card);
    card->setUserValueFromInt(type);

    auto* modeDeck = ordered(new UIF::CUIFCardDeck(kModeDeck.x, kModeDeck.y, kModeDeck.width, kModeDeck.height));
    styleNormalFrameThin(modeDeck);
    spanSelector(modeDeck, modes.size() - 1);
    modeDeck->setName(kModeDeckName);
    for (const keyboard::SMode& mode : modes) {
        auto* modePanel = ordered(new UIF::CUIFPanel(0, 0, kModeDeck.width, kModeDeck.height));
        styleNormalFrameFlat(modePanel);
        auto* pageDeck = ordered(new UIF::CUIFCardDeck(0, 0, kModeDeck.width, kModeDeck.height));
        styleNormalFrameFlat(pageDeck);
        spanSelector(pageDeck, mode.pages.size() - 1);
        // Collects this mode's page deck and, from each createKeyboardPage call, one pair of
        // previous and next keys. It is moved into `built` after the last page and not used again
        // here.
        SPaging paging{pageDeck, {}};
        for (const keyboard::SPage& page : mode.pages) {
            pageDeck->addCard(createKeyboardPage(page, latin, paging));
        }
        modePanel->add(pageDeck, true);
        modeDeck->addCard(modePanel);
        built.pagings.push_back(std::move(paging));
    }
    card->add(modeDeck, true);
    built.modes = modeDeck;

    addAnswerButton(card, kKeyboardConfirm, styleKeyboardConfirm, kHelpConfirm, createConfirmationAction(kConfirmed));
    addAnswerButton(card, kKeyboardCancel, styleKeyboardCancel, kHelpCancel, createConfirmationAction(kNotConfirmed));

    auto* backspace = new UIF::CUIFActionButton(kBackspace.x, kBackspace.y, kBackspace.width, kBackspace.height);
    styleKeyboardBackspace(backspace);
    if (latin) {
        backspace->setHelpPage(kHelpBackspace);
    }
    backspace->addClickAction(UICUtil::CUIModelText::createActionBackSpace(textModel()));
    backspace->setPressMode(1);
    card->add(backspace, true);

    // The Cyrillic card passes null here and skips the backspace help above; the help pages of
    // confirm and cancel are shared by both cards.
    addAnswerButton(card, kKeyboardClose, styleCloseButton, latin ? kHelpKeyboardClose : nullptr,
                    createConfirmationAction(kNotConfirmed));

    auto* input = ordered(new UIF::CUIFPanel(kInputPanel.x, kInputPanel.y, kInputPanel.width, kInputPanel.height));
    styleKeyboardInputPanel(input);
    auto* line =
        new UIF::CUIFActionButton(kInputLine.x, kInputLine.y, kInputLine.width, kInputLine.height, textModel());
    if (latin) {
        styleKeyboardInputLine(line);
    } else {
        styleKeyboardInputLineCyrillic(line);
    }
    line->setName(kInputName);
    // Touching the input line empties the whole text, where backspace works on its end. Both act
    // on the model that the line displays, so the change shows up there.
    line->addClickAction(UICUtil::CUIModelText::createActionClear(textModel()));
    input->add(line, true);
    card->add(input, true);

    auto* modeKeys = ordered(new UIF::CUIFList(kModeKeys.x, kModeKeys.y, kModeKeys.width, kModeKeys.height));
    styleNormalFrameFlat(modeKeys);
    modeKeys->setPageSize(1);
    // Mode keys are laid side by side at x 0, 75, 150 and so on. They follow the same table as the
    // mode deck, so the key at a position belongs to the mode at that position; the shared
    // selector depends on this.
    std::int16_t x = 0;
    for (const keyboard::SMode& mode : modes) {
        auto* key = new UIF::CUIFActionButton(x, 0, kModeKeyWidth, kModeKeys.height);
        // No click action is given to a mode key. It works through the selector that bindKeyboard
        // registers with the list.
        styleKeyboardModeKey(key, mode.modeKey.normal, mode.modeKey.disabled, mode.modeKey.pressed);
        modeKeys->addItem(key);
        x = static_cast<std::int16_t>(x + kModeKeyWidth);
    }
    card->add(modeKeys, true);
    built.modeKeys = modeKeys;
    return card;
}

// Builds the number-entry card. The keys, the backspace and the field all work on textModel:
// digits add to it, backspace shortens it, and the field shows it and clears it when touched.
// Nothing here checks the entered number or limits its length.
UIF::CUIFWidget* CUIWinMsgBox::createDigitPadCard()
{
    auto* card = ordered(new UIF::CUIFPanel(0, 0, kWidth, kHeight));
    styleDigitPadCard(card);
    card->setUserValueFromInt(kTypeNumberEntry);
    auto* pad = ordered(new UIF::CUIFPanel(kDigitPad.x, kDigitPad.y, kDigitPad.width, kDigitPad.height));
    styleNormalFrameFlat(pad);

    auto* backspace =
        new UIF::CUIFActionButton(kPadBackspace.x, kPadBackspace.y, kPadBackspace.width, kPadBackspace.height);
    backspace->setHelpPage(kHelpPadBackspace);
    styleDigitPadBackspace(backspace);
    backspace->addClickAction(UICUtil::CUIModelText::createActionBackSpace(textModel()));
    backspace->setPressMode(1);
    pad->add(backspace, true);

    for (const SDigitKey& digit : kDigitKeys) {
        auto* key = new UIF::CUIFActionButton(digit.x, digit.y, kPadKeyWidth, kPadKeyHeight);
        stylePressedFeedback(key, digit.normal, digit.pressed, digit.pressed);
        // The key appends its digit as text, so pressing 4 and then 2 after an empty field gives
        // "42", and a leading 0 is kept as typed.
        key->addClickAction(UICUtil::CUIModelText::createActionAddText(textModel(), digit.digit));
        pad->add(key, true);
    }

    auto* field = new UIF::CUIFActionButton(kPadField.x, kPadField.y, kPadField.width, kPadField.height, textModel());
    field->setHelpPage(kHelpPadField);
    styleDigitPadField(field);
    field->addClickAction(UICUtil::CUIModelText::createActionClear(textModel()));
    pad->add(field, true);

    addAnswerButton(pad, kPadConfirm, styleDigitPadConfirm, kHelpConfirm, createConfirmationAction(kConfirmed));
    addAnswerButton(pad, kPadCancel, styleDigitPadCancel, kHelpCancel, createConfirmationAction(kNotConfirmed));

    card->add(pad, true);
    addAnswerButton(card, kPadClose, styleCloseButton, nullptr, createConfirmationAction(kNotConfirmed));
    return card;
}

// Builds the language choice: a single step with its breadcrumbs and a scrolling grid of buttons.
// The card has no separate confirm key, because touching a language is already the confirmation.
UIF::CUIFWidget* CUIWinMsgBox::createSetupCard()
{
    auto* card = ordered(new UIF::CUIFPanel(0, 0, kWidth, kHeight));
    styleSetupCard(card);
    // Tied to the card being hidden and not to a button, so the message does not depend on whether
    // a language or the close key ended the box.
    card->addHideAction(new UICUtil::CUIActionSendMsg(kSaveSettings, ""));
    card->setUserValueFromInt(kTypeInitialSetup);
    auto* steps = ordered(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight));
    styleNormalFrameFlat(steps);
    auto* step = ordered(new UIF::CUIFPanel(0, 0, kWidth, kHeight));
    styleNormalFrameFlat(step);

    addAnswerButton(step, kSetupClose, styleCloseButton, nullptr, createConfirmationAction(kNotConfirmed));

    auto* first =
        new UIF::CUIFPanel(kFirstBreadcrumb.x, kFirstBreadcrumb.y, kFirstBreadcrumb.width, kFirstBreadcrumb.height);
    styleSetupFirstBreadcrumb(first);
    step->add(first, true);
    // The slot stays in place while the breadcrumb inside it moves. Its offset of -64 exceeds the
    // slot's width of 56, so the breadcrumb starts wholly to the left of the slot and ends at 0.
    auto* slot = ordered(
        new UIF::CUIFPanel(kBreadcrumbSlot.x, kBreadcrumbSlot.y, kBreadcrumbSlot.width, kBreadcrumbSlot.height));
    styleNormalFrameFlat(slot);
    auto* crumb = new UIF::CUIFPanel(0, 0, kBreadcrumbSlot.width, kBreadcrumbSlot.height);
    styleSetupStepBreadcrumb(crumb);
    crumb->addShowAction(new UIF::CUIFFader(crumb, 0, kSlideOffset, 0, kSlideCurve, kSlideMs, nullptr,
                                            UIF::CUIFFader::kSnapshotAutomatic));
    slot->add(crumb, true);
    step->add(slot, true);

    auto* frame = ordered(new UIF::CUIFPanel(kListFrame.x, kListFrame.y, kListFrame.width, kListFrame.height));
    styleNormalFrameThin(frame);
    auto* scroll = ordered(
        new UIF::CUIFScrollablePanel(kLanguageList.x, kLanguageList.y, kLanguageList.width, kLanguageList.height));
    // The list works on the languages model, which may be the empty fallback. The buttons below
    // are made in either case, as their number is fixed and does not come from the model.
    auto* list = ordered(new UIF::CUIFList(kLanguageList.x, kLanguageList.y, kLanguageList.width, kLanguageList.height,
                                           languagesModel()));
    styleNormalFrameFlat(list);
    list->setPageSize(kLanguagePageSize);
    for (std::size_t index = 0; index < kLanguageButtons; ++index) {
        // The grid fills row by row. Button 6 has column 2 and row 1 and stands at x 11 + 2 * 105
        // = 221, y 7 + 46 = 53. The last, button 16, begins a fifth row at y 191.
        const auto column = static_cast<std::int16_t>(index % kLanguageColumns);
        const auto row = static_cast<std::int16_t>(index / kLanguageColumns);
        auto* button =
            ordered(new UIF::CUIFActionButton(static_cast<std::int16_t>(kLanguageButton.x + kLanguageStepX * column),
                                              static_cast<std::int16_t>(kLanguageButton.y + kLanguageStepY * row),
                                              kLanguageButton.width, kLanguageButton.height));
        styleFlatThreeStates(button);
        const SPlace& at = index == kButtonWithNarrowCheck ? kCheckDeckOfButton13 : kCheckDeck;
        auto* check = ordered(new UIF::CUIFCardDeck(at.x, at.y, at.width, at.height));
        styleNormalFrameFlat(check);
        // Two cards, so one step: the lower value shows the empty panel and the next one the check
        // mark. The cards must be added in that order.
        spanSelector(check, 1);
        auto* unchecked = new UIF::CUIFPanel(0, 0, kCheckDeck.width, kCheckDeck.height);
        styleNormalFrameFlat(unchecked);
        check->addCard(unchecked);
        auto* checked = new UIF::CUIFPanel(0, 0, kCheckDeck.width, kCheckDeck.height);
        styleSetupCheckMark(checked);
        check->addCard(checked);
        button->add(check, true);
        // The same answer for every language: the box result says only that a choice was made, not
        // which one.
        button->addClickAction(createConfirmationAction(kConfirmed));
        list->addItem(button);
    }
    scroll->add(list, true);
    frame->add(scroll, true);
    step->add(frame, true);

    steps->addCard(step);
    card->add(steps, true);
    return card;
}

// Builds one page of keys with its bottom row, and adds the page's previous and next keys to
// `paging` for bindKeyboard. The keys are made in the order their table entries ask for, which
// need not be the order of the table.
UIF::CUIFWidget* CUIWinMsgBox::createKeyboardPage(const keyboard::SPage& page, bool latin, SPaging& paging)
{
    auto* panel = ordered(new UIF::CUIFPanel(0, 0, kModeDeck.width, kModeDeck.height));
    styleNormalFrameFlat(panel);
    // The keys in their creation order.
    std::vector<const keyboard::SKey*> byOrder(page.keys.size(), nullptr);
    // Sorts by using `order` as an index: entries with orders 2, 0, 1 come out as second, third,
    // first. Orders should be distinct and below the number of keys, since a repeated one replaces
    // the earlier key and a larger one is left out.
    for (const keyboard::SKey& key : page.keys) {
        if (key.order < byOrder.size()) {
            byOrder[key.order] = &key;
        }
    }
    for (const keyboard::SKey* key : byOrder) {
        // A position that no key claimed is still null and is passed over.
        if (key == nullptr) {
            continue;
        }
        const std::int16_t x = keyboard::keyX(key->column);
        const std::int16_t y = keyboard::keyY(key->row);
        UIF::CUIFWidget* const widget = latin ? createLatinKey(key->label, x, y, keyboard::assertionLine(page, *key))
                                              : createCyrillicKey(key->label, x, y);
        // A Latin key whose checks fail comes back as null. The page is then built without that
        // key, and the others keep their places because positions come from the column and row.
        if (widget != nullptr) {
            panel->add(widget, true);
        }
    }
    auto* space = new UIF::CUIFActionButton(kSpaceKey.x, kSpaceKey.y, kSpaceKey.width, kSpaceKey.height);
    styleKeyboardSpace(space);
    space->addClickAction(UICUtil::CUIModelText::createActionAddText(textModel(), kSpace));
    panel->add(space, true);

    auto* previous = new UIF::CUIFActionButton(kPreviousKey.x, kPreviousKey.y, kPreviousKey.width, kPreviousKey.height);
    styleKeyboardPrevious(previous);
    previous->setPressMode(1);
    panel->add(previous, true);

    auto* next = new UIF::CUIFActionButton(kNextKey.x, kNextKey.y, kNextKey.width, kNextKey.height);
    styleKeyboardNext(next);
    next->setPressMode(1);
    auto* indicator = new UIF::CUIFPanel(kIndicator.x, kIndicator.y, kIndicator.width, kIndicator.height);
    stylePageIndicator(indicator, page.indicator);
    // Only the order of adding differs between the two branches; the places are the same. Each
    // page names the order it wants in its table entry.
    if (page.bottom == keyboard::EBottom::kIndicatorBeforeNext) {
        panel->add(indicator, true);
        panel->add(next, true);
    } else {
        panel->add(next, true);
        panel->add(indicator, true);
    }
    // Runs once for each page, so the pairs stand in the same order as the pages in the deck.
    paging.controls.emplace_back(previous, next);
    return panel;
}

// Makes a key that types the text its finished look really carries. The style is applied first,
// then the text is read back through aspect, descriptor and provider, each checked before it is
// used. Returns null if one of them is missing.
UIF::CUIFWidget* CUIWinMsgBox::createLatinKey(const char* label, std::int16_t x, std::int16_t y, std::int32_t line)
{
    auto* key = new UIF::CUIFActionButton(x, y, keyboard::kKeyWidth, keyboard::kKeyHeight);
    styleKeyboardKey(key, label);
    const char* text = nullptr;
    UIF::CUIFVisualAspect* const aspect = key->currentVisualAspect();
    if (!VXK_CHECK(aspect != nullptr, kKeyCheckSource, line)) {
        // The key has no parent yet, so no panel would clean it up; it has to be deleted here
        // before giving up. The two checks below do the same.
        delete key;
        return nullptr;
    }
    UIF::CUIFTextDescriptor* const descriptor = aspect->findPrimaryText();
    if (!VXK_CHECK(descriptor != nullptr, kKeyCheckSource, line + kLineNoText)) {
        delete key;
        return nullptr;
    }
    UIF::IUIFTextProvider* const provider = descriptor->textProvider();
    if (!VXK_CHECK(provider != nullptr, kKeyCheckSource, line + kLineNoProvider)) {
        delete key;
        return nullptr;
    }
    text = provider->text();
    // The model and the click action get the same text, so what the model is built for and what
    // the key types cannot differ.
    key->setModel(createKeyModel(text));
    key->addClickAction(UICUtil::CUIModelText::createActionAddText(textModel(), text));
    return key;
}

UIF::CUIFWidget* CUIWinMsgBox::createCyrillicKey(const char* label, std::int16_t x, std::int16_t y)
{
    // Its own default model and no check: whatever the allowed characters,
    // the key stays enabled and types its label.
    auto* key = new UIF::CUIFActionButton(x, y, keyboard::kKeyWidth, keyboard::kKeyHeight);
    styleKeyboardKeyTwoStates(key, label);
    key->addClickAction(UICUtil::CUIModelText::createActionAddText(textModel(), label));
    return key;
}

// Connects the keys of a finished keyboard card to its decks. It has to run after
// createKeyboardCard, which only records the widgets.
void CUIWinMsgBox::bindKeyboard(const SKeyboardCard& built)
{
    // An empty record means that the card was not built. The mode deck is tested because the
    // builder sets it for every card it makes.
    if (built.modes == nullptr) {
        return;
    }
    for (const SPaging& paging : built.pagings) {
        for (const auto& [previous, next] : paging.controls) {
            paging.pages->setPreviousWidget(previous);
            paging.pages->setNextWidget(next);
        }
    }
    // From here the list of mode keys and the mode deck share one selector, so choosing a key
    // brings up the mode at the same position.
    built.modeKeys->registerModel(built.modes->selector());
}

// Turns a table entry into a card, with one widget for each row, added in row order. That order
// matters where widgets overlap, as on the white screen, whose button covers the whole message.
UIF::CUIFWidget* CUIWinMsgBox::createMessageCard(const SCard& card)
{
    auto* panel = new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    panel->addStatus(PegThing::kStatusOrdered);
    card.look(panel);
    panel->setUserValueFromInt(card.type);
    for (const SCardRow& row : card.rows) {
        UIF::CUIFWidget* widget = nullptr;
        switch (row.kind) {
        case ERowKind::kMessage:
            // Message panels take the box's text from textPresentation, so the tables hold no
            // wording, only place and look.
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
        // The look comes before the release handling below, which adjusts what the style has set.
        // Run the other way round, the style could undo it.
        row.look(widget);
        // Only buttons use `result` and `release`; in message and panel rows the 0 and kTouchDown
        // merely fill the fields.
        if (row.kind == ERowKind::kButton) {
            widget->addClickAction(createConfirmationAction(row.result));
            // kTouchDown has no branch: such a button keeps whatever its look has set up.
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

// Builds the two steps of the tutorial, first the introduction and then the page with breadcrumbs,
// and returns the step deck and the next key through `built`. If the box has another type the
// widgets are made all the same, but the page names are passed as null.
UIF::CUIFWidget* CUIWinMsgBox::createTutorialCard(std::int32_t type, STutorialCard& built)
{
    // Every box holds every card: only the tutorial itself loads its pages.
    const bool shown = boxType() == type;
    auto* card = ordered(new UIF::CUIFPanel(0, 0, kWidth, kHeight));
    styleTutorialCard(card);
    card->setUserValueFromInt(type);
    auto* steps = ordered(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight));
    styleNormalFrameFlat(steps);
    spanSelector(steps, 1);

    auto* introduction = ordered(new UIF::CUIFPanel(0, 0, kWidth, kHeight));
    styleTutorialIntroduction(introduction);
    addAnswerButton(introduction, kTutorialClose, styleCloseButton, nullptr, createConfirmationAction(kNotConfirmed));
    auto* frame =
        ordered(new UIF::CUIFPanel(kTutorialFrame.x, kTutorialFrame.y, kTutorialFrame.width, kTutorialFrame.height));
    styleNormalFrame7(frame);
    frame->add(createTutorialPage(shown ? kIntroductionPage : nullptr), true);
    introduction->add(frame, true);
    addAnswerButton(introduction, kTutorialCancel, styleCancelBigPressedSelected, nullptr,
                    createConfirmationAction(kNotConfirmed));
    // Not made with addAnswerButton, because this key moves on within the card and does not answer
    // the box. It leaves here without a click action; createWindow adds it through `built.next`.
    auto* next = new UIF::CUIFActionButton(kTutorialNext.x, kTutorialNext.y, kTutorialNext.width, kTutorialNext.height);
    next->setHelpPage(kHelpTutorialNext);
    styleConfirmBig(next);
    next->clearPressedFeedback();
    introduction->add(next, true);
    steps->addCard(introduction);

    auto* tutorial = ordered(new UIF::CUIFPanel(0, 0, kWidth, kHeight));
    styleTutorialCard(tutorial);
    addAnswerButton(tutorial, kTutorialClose, styleCloseButton, nullptr, createConfirmationAction(kNotConfirmed));
    void (*const breadcrumbLooks[])(UIF::CUIFWidget*) = {
        styleTutorialBreadcrumbSetup, styleTutorialBreadcrumbMachineSettings, styleTutorialBreadcrumbService,
        styleTutorialBreadcrumbCleaning};
    // The loop leaves x at 3 + 4 * 44 = 179, which is where the holder of the fifth breadcrumb
    // goes. Adding a look to the array therefore moves the holder along by itself.
    std::int16_t x = kTutorialBreadcrumb.x;
    for (void (*const look)(UIF::CUIFWidget*) : breadcrumbLooks) {
        auto* crumb =
            new UIF::CUIFPanel(x, kTutorialBreadcrumb.y, kTutorialBreadcrumb.width, kTutorialBreadcrumb.height);
        look(crumb);
        tutorial->add(crumb, true);
        x = static_cast<std::int16_t>(x + kTutorialBreadcrumbStep);
    }
    auto* holder =
        ordered(new UIF::CUIFPanel(x, kTutorialBreadcrumb.y, kTutorialBreadcrumb.width, kTutorialBreadcrumb.height));
    styleNormalFrameFlat(holder);
    auto* last = new UIF::CUIFPanel(0, 0, kTutorialBreadcrumb.width, kTutorialBreadcrumb.height);
    styleTutorialBreadcrumbThreadCutter(last);
    last->addShowAction(new UIF::CUIFFader(last, 0, kSlideOffset, 0, kSlideCurve, kSlideMs, nullptr,
                                           UIF::CUIFFader::kSnapshotAutomatic));
    holder->add(last, true);
    tutorial->add(holder, true);

    // The deck is driven by the equipment and not by the user: the model's value says whether the
    // kFeedInY subsystem is registered, and picks between the two pages.
    auto* equipment = new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered(kFeedInY));
    auto* variants = ordered(new UIF::CUIFCardDeck(kTutorialVariants.x, kTutorialVariants.y, kTutorialVariants.width,
                                                   kTutorialVariants.height, equipment));
    applyCentredTextStyle(variants);
    // One step for two pages. The pages are added in array order, so the one without the feed must
    // stay first, and a third page would need a wider span.
    spanSelector(variants, 1);
    for (const char* name : kTutorialPages) {
        auto* holderOfPage = ordered(new UIF::CUIFPanel(0, 0, kTutorialFrame.width, kTutorialFrame.height));
        styleNormalFrameFlat(holderOfPage);
        holderOfPage->add(createTutorialPage(shown ? name : nullptr), true);
        variants->addCard(holderOfPage);
    }
    tutorial->add(variants, true);
    steps->addCard(tutorial);

    card->add(steps, true);
    // Recorded only once both steps are in the deck. A non-null `steps` is also createWindow's
    // sign that there is a next key to connect.
    built.steps = steps;
    built.next = next;
    return card;
}

// Makes one scrollable HTML page. A null name gives a page without content that still gets its
// knob actions, so callers can build the same tree whether or not the tutorial is the card in use.
UIF::CUIFHTMLPanel* CUIWinMsgBox::createTutorialPage(const char* name)
{
    auto* page = new UIF::CUIFHTMLPanel(0, 0, kTutorialFrame.width, kTutorialFrame.height);
    styleNormalFrameFlat(page);
    if (name != nullptr) {
        page->loadPage(name, true);
    }
    // While the page is shown both knobs scroll it; hidden, they get their
    // earlier bindings back.
    if (UICI::IMIEMapAction* const knobs = mieMapAction()) {
        // Each page passes its own scroll model, so the knobs move the page that was shown last
        // and not the others. Without a map action the page simply has no knob control.
        UIF::CUIFValueModel* const scroll = page->scrollModel();
        for (const std::int32_t knob : kKnobs) {
            page->addShowAction(knobs->createActionPushValueAction(knob, scroll, kKnobDegreesPerRange, kKnobStep));
        }
        for (const std::int32_t knob : kKnobs) {
            // Each knob pushed on show is popped once on hide. Both loops must cover the same
            // knobs, or a binding would be left behind or one too many removed.
            page->addHideAction(knobs->createActionPopAction(knob));
        }
    }
    return page;
}

}  // namespace UIM43
