// The balance card of the modify screen (card 2 of the modify deck): the selected pattern's balance preview with a dial and minus and plus for each direction, beside a narrowed modify view.
#pragma once

namespace UIF {
class CUIFCardDeck;
class CUIFPanel;
}  // namespace UIF

namespace UIM43 {

class CSewModifyScreen;

// Window thread only; made for one build of the screen.
class CSewModifyBalanceCard {
public:
    explicit CSewModifyBalanceCard(CSewModifyScreen& screen) : m_screen(screen) {}

    UIF::CUIFPanel* build();

private:
    UIF::CUIFPanel* balanceDialog();
    UIF::CUIFPanel* balanceContent();
    UIF::CUIFCardDeck* previewDeck();

    CSewModifyScreen& m_screen;
};

}  // namespace UIM43
