/*
 * Builds the screen for choosing needle and stitch plate: the status bar, a sliding panel holding
 * a deck of two cards, and a return button laid over the status bar. build() must create the deck
 * in m_cards before it makes the cards, because their buttons take that pointer as the deck to
 * switch. The selection card leads to the reminder card, whose first breadcrumb leads back. Hiding
 * the reminder card sends the message that has the settings stored.
 */
#include "UIM43/sewing/CSewNeedleScreen.h"

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/shared/NeedlePageParts.h"
#include "UIM43/sewing/SewSettingParts.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICUtil/CUIActionSendMsg.h"
#include "UICUtil/CUIModelIsPunchToolActive.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;
using settingparts::kScreenHeight;

// The cards start at x 5 in a deck 426 wide, so 421 fills it exactly to the right edge.
constexpr std::int16_t kCardWidth = 421;
constexpr std::int32_t kSlideMs = 400;

// The message is addressed by this text, so the compiler cannot notice a misspelling.
constexpr const char* kSaveSettings = "CMsgPARSaveParameterSettings";

// One set serves both cards: the shared needle parts receive it whole, from selectionCard() for
// needle and plate and from reminderCard() for type and size.
constexpr needleparts::SLooks kLooks{.needle = styleBUTTONPANELNEEDLESELECTION,
                                     .plate = styleBUTTONPANELNEEDLESELECTIONSTITCHPLATE,
                                     .type = styleBUTTONPANELNEEDLEREMINDER,
                                     .size = styleBUTTONIDIALOGSMALLNORMAL,
                                     .typeAndSizeArea = styleNormalFrameThin};

}  // namespace

UIF::CUIFPanel* CSewNeedleScreen::build()
{
    UIF::CUIFCardDeck* const mainDeck = m_window.mainDeck();
    auto* screen = settingparts::fullCard();
    CTreeBuilder::attach(screen, m_window.statusBar(m_builder));

    auto* panel = settingparts::contentPanel(mainDeck, stylePANELSTATUSBARNEEDLE, kSlideMs, false);
    // Nothing resets it: the screen opens on the card shown last.
    m_cards = CTreeBuilder::shape(new UIF::CUIFCardDeck(6, 0, 426, kScreenHeight), styleNormalFrameThin, true);
    CTreeBuilder::rangeDeck(m_cards, 2);
    // The order of these two calls fixes the page numbers: it must match kSelectionCard (0) and
    // kReminderCard (1), which the buttons use to switch.
    CTreeBuilder::attach(m_cards, selectionCard());
    CTreeBuilder::attach(m_cards, reminderCard());
    CTreeBuilder::attach(panel, m_cards);
    CTreeBuilder::attach(screen, panel);

    // Over the status bar's needle cell.
    CTreeBuilder::attach(screen,
                         settingparts::returnButton(m_builder, mainDeck, 1, 134, 48, 47, styleNormalFrameThin, true));
    return screen;
}

// An outer deck of a single page holds a card, and that card holds the deck that reacts to the
// punch tool. Only `x` varies, so the same function can decorate different items.
UIF::CUIFCardDeck* CSewNeedleScreen::banner(std::int16_t x)
{
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(x, 2, 30, 30), styleNormalFrameThin, true);
    CTreeBuilder::rangeDeck(deck, 1);
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 30, 30), styleNormalFrameThin, true);
    auto* punch =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 30, 30, UICUtil::CUIModelIsPunchToolActive::getInstance()),
                            applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(punch, 2);
    CTreeBuilder::attach(punch, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 30, 30), styleICONBANDEROLERIGHT, false));
    // The bare panel is the second page, shown while the punch tool is active. Without it the deck
    // would have nothing to turn to, and the banner could not disappear.
    CTreeBuilder::attach(punch, new UIF::CUIFPanel(0, 0, 30, 30));
    CTreeBuilder::attach(card, punch);
    CTreeBuilder::attach(deck, card);
    return deck;
}

UIF::CUIFPanel* CSewNeedleScreen::selectionCard()
{
    auto* card =
        CTreeBuilder::shape(new UIF::CUIFPanel(5, 0, kCardWidth, kScreenHeight), stylePANELSTATUSBARNEEDLEMATRIX, true);
    CTreeBuilder::attach(card,
                         CTreeBuilder::shape(new UIF::CUIFPanel(-2, 3, 56, 39), styleICONBREADCRUMBNEEDLE, false));
    // banner() is passed as a plain function pointer, which works only because it is static; it
    // cannot use m_cards or m_builder.
    CTreeBuilder::attach(card, needleparts::needleAndPlateFrame(kLooks, &banner));

    CTreeBuilder::attach(
        card, settingparts::closeButton(m_builder, m_window.mainDeck(), 378, 3, styleBUTTONPANELCLOSEPRESSED));
    auto* reminder = CTreeBuilder::shape(new UIF::CUIFActionButton(349, 50, 61, 64),
                                         styleBUTTONPANELNEEDLESELECTIONNEEDLEREMINDER, false, "W5035");
    m_builder.selectCard(reminder, EWhen::kClick, m_cards, kReminderCard);
    CTreeBuilder::attach(card, reminder);
    return card;
}

UIF::CUIFPanel* CSewNeedleScreen::reminderCard()
{
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(5, 0, kCardWidth, kScreenHeight),
                                     stylePANELSTATUSBARNEEDLEMATRIX02, true);
    // However the card is left, the owners store the needle's type and size.
    card->addHideAction(new UICUtil::CUIActionSendMsg(kSaveSettings, ""));
    CTreeBuilder::attach(card,
                         CTreeBuilder::shape(new UIF::CUIFPanel(-2, 3, 56, 39), styleICONBREADCRUMBNEEDLE, false));
    // The holder carries the offset of 42, 3, so the breadcrumb inside it sits at 0, 0.
    auto* crumbHolder = CTreeBuilder::shape(new UIF::CUIFPanel(42, 3, 56, 39), styleNormalFrameThin, true);
    CTreeBuilder::attach(
        crumbHolder, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), styleICONBREADCRUMBNEEDLEREMINDER, false));
    CTreeBuilder::attach(card, crumbHolder);
    // Over the first breadcrumb: back to the choice of needle and plate.
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 8, 51, 29), styleNormalFrameThin, false);
    // The button spans x 0 to 51. It covers nearly all of the first breadcrumb, which ends at 54,
    // but only the first 9 pixels of the second, which starts at 42.
    m_builder.selectCard(back, EWhen::kClick, m_cards, kSelectionCard);
    CTreeBuilder::attach(card, back);
    CTreeBuilder::attach(
        card, settingparts::closeButton(m_builder, m_window.mainDeck(), 378, 3, styleBUTTONPANELCLOSEPRESSED));

    CTreeBuilder::attach(card, needleparts::typeAndSizeFrame(kLooks, false));
    return card;
}

}  // namespace UIM43
