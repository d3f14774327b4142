// The attribute dialog of the modify screen (card 1 of the modify deck): a narrowed modify view beside the dialog panel with its page deck of the main, move, rotation and combination pages.
#pragma once

#include <cstdint>

namespace UIF {
class CUIFCardDeck;
class CUIFPanel;
class CUIFValueButton;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

class CSewModifyScreen;

// Window thread only; made for one build of the screen.
class CSewModifyAttributeCard {
public:
    static constexpr std::int32_t kPages = 4;
    static constexpr std::int32_t kMainPage = 0;
    static constexpr std::int32_t kMovePage = 1;
    static constexpr std::int32_t kRotationPage = 2;
    static constexpr std::int32_t kCombinationPage = 3;

    explicit CSewModifyAttributeCard(CSewModifyScreen& screen) : m_screen(screen) {}

    UIF::CUIFPanel* build();

private:
    UIF::CUIFPanel* dialogPanel();
    UIF::CUIFPanel* mainPage();
    UIF::CUIFPanel* attributeGrid();
    UIF::CUIFPanel* inactiveGrid();
    UIF::CUIFCardDeck* variantIcons();
    UIF::CUIFPanel* movePage();
    UIF::CUIFPanel* rotationPage();
    UIF::CUIFPanel* combinationPage();
    UIF::CUIFPanel* combinationMainPage(UIF::CUIFCardDeck* combinationDeck);
    UIF::CUIFPanel* combinationRotationPage(UIF::CUIFCardDeck* combinationDeck);
    // The dial, pointer and the minus and plus of an orientation angle.
    void addAngleEditor(UIF::CUIFWidget* content, std::int32_t id);
    // While all patterns are selected: card 1 (empty), else the return
    // button that clicks itself back to the main page.
    UIF::CUIFCardDeck* returnDeck(std::int16_t x, std::int16_t y);
    // The page content panel holding its inner panel, which slides in from
    // `slide` pixels (none for 0).
    static UIF::CUIFPanel* content(UIF::CUIFPanel** inner, std::int32_t slide);
    // A button of the grid that shows its attribute disabled, not hidden.
    static void keepShown(UIF::CUIFWidget* button);
    UIF::CUIFValueButton* toggle(std::int16_t x, std::int16_t y, std::int32_t id, const char* help,
                                 void (*look)(UIF::CUIFWidget*));

    CSewModifyScreen& m_screen;
    UIF::CUIFCardDeck* m_pages{nullptr};
};

}  // namespace UIM43
