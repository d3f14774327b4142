// The sewing window's presser foot screen (card 8 of the main deck): beside the status bar the foot panel with the grid of the presser feet (the recommended foot first, the current foot marked, a suitability filter) and the search page, where a number keypad narrows the feet offered; while the panel is shown machine function 17 resets the foot's recognition.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFPanel;
class CUIFValueModel;
}  // namespace UIF

namespace UIM43 {

class CUIWinSewing;

// Window thread only; one object serves one build of the window's tree.
// Builds after the main deck exists.
class CSewFootScreen {
public:
    static constexpr std::int32_t kScreen = 8;
    static constexpr std::int32_t kFootPage = 0;
    static constexpr std::int32_t kSearchPage = 1;
    // The machine function that, while the panel is shown, resets the
    // recognition of the attached foot.
    static constexpr std::int32_t kRecognitionFunction = 17;
    static constexpr std::int32_t kRecognizedId = 369;

    CSewFootScreen(CUIWinSewing& window, CTreeBuilder& builder) : m_window(window), m_builder(builder) {}

    // The screen: status bar, foot panel with the page deck, back button.
    UIF::CUIFPanel* build();

private:
    UIF::CUIFPanel* footPage();
    UIF::CUIFPanel* searchPage();
    // The recommended foot's button with its picture at (`x`, `y`).
    static UIF::CUIFActionButton* recommendedFoot(std::int16_t x, std::int16_t y);
    UIF::CUIFPanel* keypad();

    CUIWinSewing& m_window;
    CTreeBuilder& m_builder;
    UIF::CUIFCardDeck* m_pages{nullptr};
};

}  // namespace UIM43
