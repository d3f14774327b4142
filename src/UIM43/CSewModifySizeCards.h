// The width and length cards of the modify screen (cards 3 to 6 of the modify deck): the selected pattern's and the whole combination's scale with compact sliders beside a narrowed modify view.
#pragma once

namespace UIF {
class CUIFPanel;
}

namespace UIM43 {

class CSewModifyScreen;

// Window thread only; made for one build of the screen.
class CSewModifySizeCards {
public:
    explicit CSewModifySizeCards(CSewModifyScreen& screen) : m_screen(screen) {}

    UIF::CUIFPanel* patternWidthCard();
    UIF::CUIFPanel* patternLengthCard();
    UIF::CUIFPanel* combinationWidthCard();
    UIF::CUIFPanel* combinationLengthCard();

private:
    CSewModifyScreen& m_screen;
};

}  // namespace UIM43
