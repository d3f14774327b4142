// The pieces the sewing window's machine-setting screens share: the full card, the content panel beside the status bar that slides in and holds back the main deck's next card until it slid out, the back and close buttons, and a help page scrolled by both encoders.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UIF {
class CUIFActionButton;
class CUIFCardDeck;
class CUIFHTMLPanel;
class CUIFPanel;
}  // namespace UIF

namespace UIM43::settingparts {

constexpr std::int16_t kScreenWidth = 480;
constexpr std::int16_t kScreenHeight = 272;
// The content right of the status bar, and how far it slides.
constexpr std::int16_t kContentX = 48;
constexpr std::int16_t kContentWidth = 432;
constexpr std::int32_t kContentSlide = 720;
// The main sewing screen, which every setting screen returns to.
constexpr std::int32_t kMainSewingScreen = 0;

// A 480 x 272 card with the flat look that holds children.
UIF::CUIFPanel* fullCard();

// The content panel (48, 0, 432, 272) in `look`: whenever it is shown it
// slides in from 720 pixels right in `slideMs` and registers its slide out
// with the selector of `mainDeck`; `freeOnHide` lets its pictures go when it
// is hidden.
UIF::CUIFPanel* contentPanel(UIF::CUIFCardDeck* mainDeck, CTreeBuilder::Look look, std::int32_t slideMs,
                             bool freeOnHide);
// Puts the slides of `contentPanel` on `panel` (after its other show actions).
void addContentSlides(UIF::CUIFPanel* panel, UIF::CUIFCardDeck* mainDeck, std::int32_t slideMs);

// A button whose click shows card 0 of `mainDeck`; `plain` sets its kit
// style word to 0 after the look.
UIF::CUIFActionButton* returnButton(CTreeBuilder& builder, UIF::CUIFCardDeck* mainDeck, std::int16_t x, std::int16_t y,
                                    std::int16_t width, std::int16_t height, CTreeBuilder::Look look, bool plain);
// The 39 x 39 close button at (`x`, `y`) of the screens: back to the main
// sewing screen, kit style word 0.
UIF::CUIFActionButton* closeButton(CTreeBuilder& builder, UIF::CUIFCardDeck* mainDeck, std::int16_t x, std::int16_t y,
                                   CTreeBuilder::Look look);

// The help page (0, 0, 358, 254) with `page` loaded into its history: while
// shown, encoder 1 scrolls it in steps of 20 pixels and encoder 2 in steps of
// 40.
UIF::CUIFHTMLPanel* helpPage(CTreeBuilder& builder, const char* page);

}  // namespace UIM43::settingparts
