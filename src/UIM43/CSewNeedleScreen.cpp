/*
 * Builds the needle screen bottom-up as one widget tree: a status bar, a content panel with a deck
 * of two cards, and a return button. The selection card lists needles and stitch plates, the
 * reminder card needle types and sizes, and each list is fed by a model made from a pair of
 * parameter ids. The deck is stored in m_cards before the cards are made, because each card has a
 * button that switches this deck to the other card. Hiding the reminder card sends the message
 * that saves the settings.
 */
#include "UIM43/CSewNeedleScreen.h"

#include "UIM43/CUIWinSewing.h"
#include "UIM43/MsgBoxLooks.h"
#include "UIM43/ServiceStyles.h"
#include "UIM43/SewSettingParts.h"
#include "UIM43/SewingLookNames.h"
#include "UIM43/SewingLooks.h"
#include "UIM43/SharedLooks.h"

#include "UICUtil/CUIActionSendMsg.h"
#include "UICUtil/CUIModelIsPunchToolActive.h"
#include "UICUtil/CUIModelVectorParam.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"

#include <array>

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;
using settingparts::kScreenHeight;

// Both cards sit at x 5 in the 426-wide deck, so 5 + 421 ends exactly at its right edge.
constexpr std::int16_t kCardWidth = 421;
constexpr std::int32_t kSlideMs = 400;

// The choices and the parameters that hold the current one.
constexpr std::int32_t kPlateNamesId = 211;
// The ids work in pairs, the choices first and the current one second, and the numbers do not show
// the pairing: 533 with 534, 211 with 525, 212 with 378, 379 with 380.
constexpr std::int32_t kNeedleTypesId = 212;
constexpr std::int32_t kNeedleTypeId = 378;
constexpr std::int32_t kNeedleSizesId = 379;
constexpr std::int32_t kNeedleSizeId = 380;
constexpr std::int32_t kPlateNameId = 525;
constexpr std::int32_t kNeedleNamesId = 533;
constexpr std::int32_t kNeedleNameId = 534;

// The first needle item plus the 12 of kNeedleItems; a change to the table needs the same change
// here.
constexpr std::int32_t kNeedlesPerPage = 13;
// Likewise the first plate item plus the 4 of kPlateItems.
constexpr std::int32_t kPlatesPerPage = 5;
constexpr const char* kSaveSettings = "CMsgPARSaveParameterSettings";

// Top-left corner of an item, relative to its list; the item's size is given where the button is
// made.
struct SItem {
    std::int16_t x;
    std::int16_t y;
};

// The needle items after the first (54 x 64): five beside it, seven below.
constexpr std::array<SItem, 12> kNeedleItems = {{{62, 7},
                                                 {119, 7},
                                                 {176, 7},
                                                 {233, 7},
                                                 {289, 7},
                                                 {5, 75},
                                                 {62, 75},
                                                 {119, 75},
                                                 {176, 75},
                                                 {233, 75},
                                                 {289, 75},
                                                 {347, 75}}};
// The plate items after the first (78 x 64).
constexpr std::array<SItem, 4> kPlateItems = {{{84, 3}, {164, 3}, {244, 3}, {324, 3}}};
// The eight sizes (52 x 48), two columns of four rows, row by row.
constexpr std::array<SItem, 8> kSizeItems = {
    {{3, 6}, {57, 6}, {3, 56}, {57, 56}, {3, 106}, {57, 106}, {3, 156}, {57, 156}}};

}  // namespace

// The window's main deck must exist by now: the pointer is read here and again for each card's
// close button, and is passed on unchecked. The root panel is answered without being attached to a
// parent.
UIF::CUIFPanel* CSewNeedleScreen::build()
{
    UIF::CUIFCardDeck* const mainDeck = m_window.mainDeck();
    auto* screen = settingparts::fullCard();
    CTreeBuilder::attach(screen, m_window.statusBar(m_builder));

    auto* panel = settingparts::contentPanel(mainDeck, stylePANELSTATUSBARNEEDLE, kSlideMs, false);
    // Nothing resets it: the screen opens on the card shown last.
    m_cards = CTreeBuilder::shape(new UIF::CUIFCardDeck(6, 0, 426, kScreenHeight), styleNormalFrameThin, true);
    CTreeBuilder::rangeDeck(m_cards, 2);
    // Cards are numbered by the order in which they are attached, so this order has to agree with
    // kSelectionCard and kReminderCard, and the range above with the number of cards.
    CTreeBuilder::attach(m_cards, selectionCard());
    CTreeBuilder::attach(m_cards, reminderCard());
    CTreeBuilder::attach(panel, m_cards);
    CTreeBuilder::attach(screen, panel);

    // Over the status bar's needle cell.
    CTreeBuilder::attach(screen,
                         settingparts::returnButton(m_builder, mainDeck, 1, 134, 48, 47, styleNormalFrameThin, true));
    return screen;
}

// A 30 x 30 mark at (x, 2) of the button it is attached to. The outer deck has a single card; the
// inner one follows the punch tool model, with the icon as card 0 and a bare panel as card 1. Each
// call makes new widgets that share the one model instance.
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
    // The empty card is needed: the inner deck has a range of 2, and this is what it shows in
    // place of the icon.
    CTreeBuilder::attach(punch, new UIF::CUIFPanel(0, 0, 30, 30));
    CTreeBuilder::attach(card, punch);
    CTreeBuilder::attach(deck, card);
    return deck;
}

// Call it only after m_cards is set, since the reminder button is bound to that deck. The needle
// list fills the upper part of the frame and the plate list the lower part.
UIF::CUIFPanel* CSewNeedleScreen::selectionCard()
{
    auto* card =
        CTreeBuilder::shape(new UIF::CUIFPanel(5, 0, kCardWidth, kScreenHeight), stylePANELSTATUSBARNEEDLEMATRIX, true);
    CTreeBuilder::attach(card,
                         CTreeBuilder::shape(new UIF::CUIFPanel(-2, 3, 56, 39), styleICONBREADCRUMBNEEDLE, false));
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(2, 43, 412, 222), styleNormalFrameThin, true);

    // A page of 13 needles that follows the current one.
    auto* needles = CTreeBuilder::shape(
        new UIF::CUIFList(
            0, 0, 412, 147,
            new UICUtil::CUIModelVectorParam(kNeedleNamesId, kNeedleNameId, "IconNeedleSelectionBig_", "", "needle_")),
        styleNormalFrameFlat, true);
    needles->setPageSize(kNeedlesPerPage);
    needles->textModel();
    // The first item is made apart from the table because it carries the banner: it is 8 wider
    // than the others (62 against 54), and its third shape argument is true, as for the other
    // widgets here that get children.
    auto* firstNeedle =
        CTreeBuilder::shape(new UIF::CUIFActionButton(1, 7, 62, 64), styleBUTTONPANELNEEDLESELECTION, true);
    CTreeBuilder::attach(firstNeedle, banner(34));
    needles->addItem(firstNeedle);
    for (const SItem& at : kNeedleItems) {
        needles->addItem(
            CTreeBuilder::shape(new UIF::CUIFActionButton(at.x, at.y, 54, 64), styleBUTTONPANELNEEDLESELECTION, false));
    }
    CTreeBuilder::attach(frame, needles);

    // A page of 5 stitch plates.
    auto* plateFrame = CTreeBuilder::shape(new UIF::CUIFPanel(0, 152, 412, 70), styleNormalFrameThin, true);
    // The list stays at (0, 0) because plateFrame carries the offset: it starts at 152, 5 below
    // the end of the needle list at 147, and 152 + 70 fills the frame's 222.
    auto* plates = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 412, 70,
                          new UICUtil::CUIModelVectorParam(kPlateNamesId, kPlateNameId,
                                                           "IconNeedleSelectionStitch_plate_", "", "stitch_plate_")),
        styleNormalTextFont5, true);
    plates->setName("list");
    plates->setPageSize(kPlatesPerPage);
    auto* firstPlate =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 3, 86, 64), styleBUTTONPANELNEEDLESELECTIONSTITCHPLATE, true);
    CTreeBuilder::attach(firstPlate, banner(58));
    plates->addItem(firstPlate);
    for (const SItem& at : kPlateItems) {
        plates->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(at.x, at.y, 78, 64),
                                            styleBUTTONPANELNEEDLESELECTIONSTITCHPLATE, false));
    }
    CTreeBuilder::attach(plateFrame, plates);
    CTreeBuilder::attach(frame, plateFrame);
    CTreeBuilder::attach(card, frame);

    CTreeBuilder::attach(
        card, settingparts::closeButton(m_builder, m_window.mainDeck(), 378, 3, styleBUTTONPANELCLOSEPRESSED));
    // Placed in card coordinates over the needle list: less the frame's (2, 43), (349, 50) is
    // (347, 7), the place in the top row that kNeedleItems leaves free above its last item at
    // (347, 75).
    auto* reminder = CTreeBuilder::shape(new UIF::CUIFActionButton(349, 50, 61, 64),
                                         styleBUTTONPANELNEEDLESELECTIONNEEDLEREMINDER, false, "W5035");
    // Only the card's number is passed, so it does not matter that the reminder card is not yet
    // made at this point.
    m_builder.selectCard(reminder, EWhen::kClick, m_cards, kReminderCard);
    CTreeBuilder::attach(card, reminder);
    return card;
}

// Needs m_cards too, for the way back to the selection card. The types on the left can be any
// number and scroll; the sizes on the right are a fixed grid.
UIF::CUIFPanel* CSewNeedleScreen::reminderCard()
{
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(5, 0, kCardWidth, kScreenHeight),
                                     stylePANELSTATUSBARNEEDLEMATRIX02, true);
    // However the card is left, the owners store the needle's type and size.
    card->addHideAction(new UICUtil::CUIActionSendMsg(kSaveSettings, ""));
    CTreeBuilder::attach(card,
                         CTreeBuilder::shape(new UIF::CUIFPanel(-2, 3, 56, 39), styleICONBREADCRUMBNEEDLE, false));
    // The first breadcrumb ends at -2 + 56 = 54 and this one starts at 42, so the two overlap by
    // 12 pixels.
    auto* crumbHolder = CTreeBuilder::shape(new UIF::CUIFPanel(42, 3, 56, 39), styleNormalFrameThin, true);
    CTreeBuilder::attach(
        crumbHolder, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), styleICONBREADCRUMBNEEDLEREMINDER, false));
    CTreeBuilder::attach(card, crumbHolder);
    // Over the first breadcrumb: back to the choice of needle and plate.
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 8, 51, 29), styleNormalFrameThin, false);
    m_builder.selectCard(back, EWhen::kClick, m_cards, kSelectionCard);
    CTreeBuilder::attach(card, back);
    CTreeBuilder::attach(
        card, settingparts::closeButton(m_builder, m_window.mainDeck(), 378, 3, styleBUTTONPANELCLOSEPRESSED));

    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(2, 43, 412, 222), styleNormalFrameThin, true);
    auto* area = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 412, 222), styleNormalFrameThin, true);
    // One item per needle type, made from the template.
    auto* typeBox = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 295, 222), styleNormalFrameThin, true, "w4702");
    typeBox->setName("_box");
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 295, 222), styleNormalFrameThin, true);
    auto* types = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 295, 222,
                          new UICUtil::CUIModelVectorParam(kNeedleTypesId, kNeedleTypeId, "needle_type_")),
        styleNormalFrameThin, true, "w4702");
    // The margins repeat the template's own corner (4, 9). With a height of 73 and a gap of 6 the
    // items follow every 79 pixels, at 9, 88 and 167; the third would end at 240, beyond the 222
    // of the box, hence the scroller around the list.
    types->setLeftMargin(4);
    types->setTopMargin(9);
    types->setHorizontalGap(0);
    types->setVerticalGap(6);
    types->setTemplateMode(true);
    // The other lists set their page size to the number of items they add; here that number comes
    // from the model, so no fixed page is given.
    types->setPageSize(0);
    types->addItem(
        CTreeBuilder::shape(new UIF::CUIFActionButton(4, 9, 282, 73), styleBUTTONPANELNEEDLEREMINDER, false, "w4702"));
    CTreeBuilder::attach(scroller, types);
    CTreeBuilder::attach(typeBox, scroller);
    CTreeBuilder::attach(area, typeBox);

    // Eight fixed items, paged by eight to the current size.
    auto* sizeFrame = CTreeBuilder::shape(new UIF::CUIFPanel(300, 0, 112, 222), styleNormalFrameThin, true);
    // The grid fits the list closely: the right column ends at 57 + 52 = 109 of 112, the last row
    // at 156 + 48 = 204 of 206. The frame around it starts at 300, 5 past the type box, and ends
    // at the area's 412.
    auto* sizes = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 112, 206, new UICUtil::CUIModelVectorParam(kNeedleSizesId, kNeedleSizeId)),
        styleNormalFrameThin, true);
    sizes->setName("list");
    // Taken from the table, as all items of this list come from it, so the page follows when an
    // entry is added or removed.
    sizes->setPageSize(static_cast<std::int32_t>(kSizeItems.size()));
    for (const SItem& at : kSizeItems) {
        sizes->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(at.x, at.y, 52, 48), styleBUTTONIDIALOGSMALLNORMAL,
                                           false, "w4703"));
    }
    CTreeBuilder::attach(sizeFrame, sizes);
    CTreeBuilder::attach(area, sizeFrame);
    CTreeBuilder::attach(frame, area);
    CTreeBuilder::attach(card, frame);
    return card;
}

}  // namespace UIM43
