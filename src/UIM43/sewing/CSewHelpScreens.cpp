#include "UIM43/sewing/CSewHelpScreens.h"

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewSettingParts.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFPanel.h"

#include <array>

namespace UIM43 {

namespace {

using settingparts::kScreenHeight;
using settingparts::kScreenWidth;

constexpr std::int32_t kSlideMs = 500;

// What the three screens differ in.
struct SHelpScreen {
    std::int32_t card;
    // The pressure screen holds its panel in a one-card deck before the
    // status bar; the others add the status bar first.
    bool helpDeck;
    CTreeBuilder::Look panelLook;
    // The feed dog's picture behind the page.
    bool picture;
    const char* page;
    // The back button over the status bar's cell of the screen.
    std::int16_t backY;
};

constexpr std::array<SHelpScreen, 3> kScreens = {{
    {CSewHelpScreens::kPressureScreen, true, stylePANELSTATUSBAR_PRESSERFOOTPRESSURE, false, "t303.htm", 90},
    {CSewHelpScreens::kFeedDogScreen, false, stylePANELSTATUSBARFEEDDOG, true, "t155.htm", 184},
    {CSewHelpScreens::kLowerBobbinScreen, false, stylePANELSTATUSBARLOWERBOBBIN, false, "t156.htm", 228},
}};

}  // namespace

UIF::CUIFPanel* CSewHelpScreens::build(std::int32_t card)
{
    const SHelpScreen* row = &kScreens[0];
    for (const SHelpScreen& each : kScreens) {
        if (each.card == card) {
            row = &each;
        }
    }
    UIF::CUIFCardDeck* const mainDeck = m_window.mainDeck();
    auto* screen = settingparts::fullCard();

    auto* panel = settingparts::contentPanel(mainDeck, row->panelLook, kSlideMs, true);
    CTreeBuilder::attach(panel, settingparts::closeButton(m_builder, mainDeck, 389, 3, styleBUTTONPANELCLOSE));
    if (row->picture) {
        CTreeBuilder::attach(panel,
                             CTreeBuilder::shape(new UIF::CUIFPanel(13, 9, 358, 254), styleANIMATION_200, false));
    }
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(13, 9, 358, 254), styleNormalFrameFlat, true);
    CTreeBuilder::attach(frame, settingparts::helpPage(m_builder, row->page));
    CTreeBuilder::attach(panel, frame);

    if (row->helpDeck) {
        // One card, which it always shows.
        auto* deck =
            CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kScreenWidth, kScreenHeight), applyCentredTextStyle, true);
        CTreeBuilder::rangeDeck(deck, 1);
        auto* helpCard =
            CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kScreenWidth, kScreenHeight), styleNormalFrameThin, true);
        CTreeBuilder::attach(helpCard, panel);
        CTreeBuilder::attach(deck, helpCard);
        CTreeBuilder::attach(screen, deck);
        CTreeBuilder::attach(screen, m_window.statusBar(m_builder));
    } else {
        CTreeBuilder::attach(screen, m_window.statusBar(m_builder));
        CTreeBuilder::attach(screen, panel);
    }
    // Added last, so it lies in front of the status bar's cell.
    CTreeBuilder::attach(screen,
                         settingparts::returnButton(m_builder, mainDeck, 1, row->backY, 48, 42, styleBACK, false));
    return screen;
}

}  // namespace UIM43
