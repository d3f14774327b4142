// The pattern i-dialog's whole-combination page body, the pattern-repeat keypad of its page 7 and the pattern-number keypad card of its outer deck.
#pragma once

#include "UIM43/sewing/CSewIDialogParts.h"

namespace UICUtil {
class CUIModelText;
}

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFPanel;
}  // namespace UIF

namespace UIM43 {

// Window thread, during one build.
class CSewIDialogKeypads {
public:
    explicit CSewIDialogKeypads(CSewIDialogParts& parts) : m_parts(parts) {}

    // Page 6's body (9, 42, 228, 223): the function grid's layout as
    // pictures, with the functions of the whole combination active.
    UIF::CUIFPanel* wholeCombinationBody();
    // Page 7's body: the keypad of the i-dialog number text.
    UIF::CUIFPanel* patternRepeatBody();
    // Card 1 of the outer deck (`outer`): the keypad of the pattern-number
    // text, with its search and close buttons.
    UIF::CUIFPanel* patternNumberCard(UIF::CUIFCardDeck* outer);

private:
    using SPlace = CSewIDialogParts::SPlace;
    using Look = CTreeBuilder::Look;

    // Where the keys of one keypad lie and how they look.
    struct SKeypad {
        SPlace panel;
        SPlace backspace;
        std::int16_t keyWidth;
        std::int16_t keyHeight;
        std::int16_t columns[3];
        std::int16_t rows[3];
        SPlace zero;
        Look seven;
        SPlace field;
        const char* fieldHelp;
        SPlace confirm;
        Look confirmLook;
        SPlace cancel;
        Look cancelLook;
        const char* cancelHelp;
    };

    // The keys in their order (backspace, 1 to 9, 0, the field, confirm,
    // cancel) on `text`; the confirm and cancel keys are handed back for
    // the actions of their keypad.
    UIF::CUIFPanel* keypad(const SKeypad& layout, UICUtil::CUIModelText* text, UIF::CUIFActionButton*& confirm,
                           UIF::CUIFActionButton*& cancel) const;

    CSewIDialogParts& m_parts;
};

}  // namespace UIM43
