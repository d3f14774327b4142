// The message-box window: one card per box type over the box's card selector, with its text, the text entry and the buttons that end the box.
#pragma once

#include "UICUtil/IUIWinMsgBox.h"

#include "UIM43/msgbox/MsgBoxKeyboard.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace UIF {
class CUIFCardDeck;
class CUIFHTMLPanel;
class CUIFList;
class CUIFWidget;
class CUIFPanel;
}  // namespace UIF

namespace UIM43 {

// Window thread only. The root panel over the wallpaper holds the card deck
// "default", which shows the card whose user value is the box type. The
// message cards (types 0, 1, 2, 7, 9, 10 and 12) are built from their rows
// below; the text-entry cards (5 Latin, 13 Cyrillic) from the keyboard
// tables (UIM43/msgbox/MsgBoxKeyboard.h); the numeric card (6) with its digit pad;
// the initial setup card (11) with its grid of languages; the tutorial card
// (16) with its introduction and the tutorial page that fits the machine.
class CUIWinMsgBox : public UICUtil::IUIWinMsgBox {
public:
    static constexpr std::int32_t kTypeInitialSetup = 11;
    // The card values in the deck's order, one per box type that has a card.
    static constexpr std::int32_t kCardTypes[] = {0, 5, 2, 7, 9, 1, 6, 10, 11, 12, 13, 16};

    // How a widget of a message card answers a touch.
    enum class ERelease : std::uint8_t {
        kTouchDown,  // the button's default: at the touch
        kOnRelease,  // `clearPressedFeedback`: when the finger lifts
        kStyleZero,  // the kit style word set to 0 after the action: the same
    };
    enum class ERowKind : std::uint8_t { kMessage, kPanel, kButton };
    // One child of a message card, in the order it is built and added.
    struct SCardRow {
        ERowKind kind;
        std::int16_t x, y, width, height;
        void (*look)(UIF::CUIFWidget*);
        const char* help;
        const char* name;
        std::int32_t result;  // buttons: the confirmation's result
        ERelease release;
    };
    struct SCard {
        std::int32_t type;
        void (*look)(UIF::CUIFWidget*);
        std::span<const SCardRow> rows;
    };
    // The message cards as built; null for a type without one.
    static const SCard* messageCard(std::int32_t type);
    static constexpr std::int32_t kTextFont = 5;

    // What `IUIWinMsgBox::show` runs: one box per call.
    class CFactory : public UICUtil::IUIWinMsgBox::IFactory {
    public:
        std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                    UICUtil::IUIWinMsgBox** boxOut, const char* allowedCharacters) override;
    };

    CUIWinMsgBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                 const char* allowedCharacters);

    // The whole screen: the root panel and in it the card deck "default"
    // over the card selector, holding every card; then the keyboards' page
    // controls and mode keys are bound to their decks.
    UIF::CUIFWidget* createWindow() override;

    // A character key of the Latin keyboard at (x, y) of its page: the key
    // face of `label` (static), the label read back from the face, the key
    // model of that label and the action that types it. A face without a
    // current aspect, primary text or text provider is reported (source
    // "UIM/UIM43/MSG/MsgBox", `line`, `line` + 2, `line` + 3) and gives no key.
    UIF::CUIFWidget* createLatinKey(const char* label, std::int16_t x, std::int16_t y, std::int32_t line);
    // A character key of the Cyrillic keyboard at (x, y) of its page: the
    // two-state face of `label` (static) and the action that types it; no
    // key model and no check, so it is always enabled.
    UIF::CUIFWidget* createCyrillicKey(const char* label, std::int16_t x, std::int16_t y);
    static constexpr const char* kKeyCheckSource = "UIM/UIM43/MSG/MsgBox";

private:
    // What the end of the build binds, per text-entry card.
    struct SPaging {
        UIF::CUIFCardDeck* pages;
        std::vector<std::pair<UIF::CUIFWidget*, UIF::CUIFWidget*>> controls;  // previous, next per page
    };
    struct SKeyboardCard {
        UIF::CUIFCardDeck* modes{nullptr};
        UIF::CUIFList* modeKeys{nullptr};
        std::vector<SPaging> pagings;
    };

    UIF::CUIFWidget* createMessageCard(const SCard& card);
    UIF::CUIFWidget* createKeyboardCard(std::int32_t type, std::span<const keyboard::SMode> modes,
                                        SKeyboardCard& built);
    UIF::CUIFWidget* createDigitPadCard();
    UIF::CUIFWidget* createSetupCard();
    UIF::CUIFWidget* createKeyboardPage(const keyboard::SPage& page, bool latin, SPaging& paging);
    static void bindKeyboard(const SKeyboardCard& built);
    // The tutorial card (16): the step deck with the introduction and the
    // tutorial, whose variant deck shows the page for the machine with or
    // without the fabric feed in Y; `built` keeps what the end of the build
    // binds (the next key selects the tutorial).
    struct STutorialCard {
        UIF::CUIFCardDeck* steps{nullptr};
        UIF::CUIFWidget* next{nullptr};
    };
    UIF::CUIFWidget* createTutorialCard(std::int32_t type, STutorialCard& built);
    // A page of the tutorial card: `name` loaded (none: left empty, as in a
    // box of another type), both knobs scrolling it while it is shown.
    UIF::CUIFHTMLPanel* createTutorialPage(const char* name);
};

}  // namespace UIM43
