// The sewing window's needle and stitch-plate screen (card 12 of the main deck): beside the status bar a dialog panel whose deck shows the choice of needle and stitch plate, or the needle reminder (type and size of the inserted needle), whose leaving has the settings saved.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UIF {
class CUIFCardDeck;
class CUIFPanel;
}  // namespace UIF

namespace UIM43 {

class CUIWinSewing;

// Window thread only; one object serves one build of the window's tree.
// Builds after the main deck exists.
class CSewNeedleScreen {
public:
    static constexpr std::int32_t kScreen = 12;
    static constexpr std::int32_t kSelectionCard = 0;
    static constexpr std::int32_t kReminderCard = 1;

    CSewNeedleScreen(CUIWinSewing& window, CTreeBuilder& builder) : m_window(window), m_builder(builder) {}

    // The screen: status bar, dialog panel with the needle deck, back button.
    UIF::CUIFPanel* build();

private:
    UIF::CUIFPanel* selectionCard();
    UIF::CUIFPanel* reminderCard();
    // The banner of the first needle and the first plate item, empty while
    // the punch tool is in use.
    static UIF::CUIFCardDeck* banner(std::int16_t x);

    CUIWinSewing& m_window;
    CTreeBuilder& m_builder;
    UIF::CUIFCardDeck* m_cards{nullptr};
};

}  // namespace UIM43
