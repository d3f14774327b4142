// The stitch-regulator window's needle view (view 4): the available needles and stitch plates as picture buttons following the machine's parameters, and the page of needle type and size, whose leaving has the settings stored.
#include "UIM43/CUIWinZRG.h"

#include "UIM43/CTreeBuilder.h"
#include "UIM43/MsgBoxLooks.h"
#include "UIM43/ServiceStyles.h"
#include "UIM43/SharedLooks.h"
#include "UIM43/ZrgLooks.h"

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

constexpr std::int16_t kPageWidth = 421;
constexpr std::int32_t kSlideMs = 400;
// Card of the view deck that the tab and both close buttons go back to; buildScreenDeck attaches
// the main view first, which makes it 0.
constexpr std::int32_t kMainView = 0;

// The choices and the parameters that hold the current one.
constexpr std::int32_t kPlateNamesId = 211;
// The list models take these ids in pairs, the choices first and the parameter with the current
// one second: 533 with 534 for needles, 211 with 525 for plates, 212 with 378 for types, 379 with
// 380 for sizes.
constexpr std::int32_t kNeedleTypesId = 212;
constexpr std::int32_t kNeedleTypeId = 378;
constexpr std::int32_t kNeedleSizesId = 379;
constexpr std::int32_t kNeedleSizeId = 380;
constexpr std::int32_t kPlateNameId = 525;
constexpr std::int32_t kNeedleNamesId = 533;
constexpr std::int32_t kNeedleNameId = 534;

struct SItem {
    std::int16_t x;
    std::int16_t y;
};

// Needle items 2 to 13 (54 x 64) after the first, plate items 2 to 5
// (78 x 64).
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
// A step of 80 for items 78 wide leaves 2 pixels between them, and the last ends at 324 + 78 =
// 402, inside the list's 412.
constexpr std::array<SItem, 4> kPlateItems = {{{84, 3}, {164, 3}, {244, 3}, {324, 3}}};
// The eight size items (52 x 48), two columns of four rows.
constexpr std::array<SItem, 8> kSizeItems = {
    {{3, 6}, {57, 6}, {3, 56}, {57, 56}, {3, 106}, {57, 106}, {3, 156}, {57, 156}}};

// One card of the first item's marker deck: the banderole (`marker`) while
// no punch tool is fitted, else `punch`.
UIF::CUIFPanel* markerCard(CTreeBuilder::Look marker, CTreeBuilder::Look punch)
{
    // The deck inside follows the shared punch tool model, card 0 for `marker` and card 1 for
    // `punch`. Selection is decided one level up in markerDeck, so the two states together choose
    // among four panels.
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 30, 30), styleNormalFrameThin, true);
    auto* punchDeck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 30, 30, UICUtil::CUIModelIsPunchToolActive::getInstance()),
                            applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(punchDeck, 2);
    CTreeBuilder::attach(punchDeck, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 30, 30), marker, false));
    CTreeBuilder::attach(punchDeck, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 30, 30), punch, false));
    CTreeBuilder::attach(card, punchDeck);
    return card;
}

// The marker deck: the list gives it the selected state of the element the
// item shows (card 1 with the confirmation mark while selected).
UIF::CUIFCardDeck* markerDeck(std::int16_t x)
{
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(x, 2, 30, 30), styleNormalFrameThin, true);
    CTreeBuilder::rangeDeck(deck, 2);
    // Card 0 is the unselected state, so it has to be attached first; its punch side is given no
    // look function, while the selected card gets a thin frame there.
    CTreeBuilder::attach(deck, markerCard(styleZrgPlateMarker, nullptr));
    CTreeBuilder::attach(deck, markerCard(styleZrgPlateMarkerConfirmed, styleNormalFrameThin));
    return deck;
}

}  // namespace

// Assembles the view's card and returns it unattached. m_viewDeck has to be set before this runs,
// because the tab, the side bar and both pages take its pointer; likewise m_needlePages is
// assigned before the two page builders are called, since their buttons select cards in it.
UIF::CUIFPanel* CUIWinZRG::buildNeedleView(CTreeBuilder& builder)
{
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    auto* content = viewContentPanel(styleZrgViewPageNeedle, kSlideMs, false);
    // Every showing opens the needle and plate page.
    m_needlePages = CTreeBuilder::shape(new UIF::CUIFCardDeck(6, 0, 426, kHeight), styleNormalFrameFlat, true);
    // The deck is its own trigger: being shown selects card 0, so a view closed on the type page
    // reopens on the needles.
    builder.selectCard(m_needlePages, EWhen::kShow, m_needlePages, 0);
    CTreeBuilder::rangeDeck(m_needlePages, 2);
    CTreeBuilder::attach(m_needlePages, buildNeedlePage(builder));
    CTreeBuilder::attach(m_needlePages, buildNeedleTypePage(builder));
    CTreeBuilder::attach(content, m_needlePages);
    CTreeBuilder::attach(card, content);
    // The tab over the side bar's needle entry, added before the bar.
    auto* tab = CTreeBuilder::shape(new UIF::CUIFActionButton(1, 134, 48, 47), styleZrgBackAlertButtonHeld, false);
    tab->setStyle(0);
    builder.selectCard(tab, EWhen::kClick, m_viewDeck, kMainView);
    CTreeBuilder::attach(card, tab);
    CTreeBuilder::attach(card, buildSideBar(builder, m_viewDeck));
    return card;
}

// Fills card 0: two picture lists, each with its choices and current value from the machine's
// parameters, and the buttons that leave the page. In both lists the first item is made by hand,
// since it is wider and holds the marker deck; the others come from a position table.
UIF::CUIFPanel* CUIWinZRG::buildNeedlePage(CTreeBuilder& builder)
{
    auto* page = CTreeBuilder::shape(new UIF::CUIFPanel(5, 0, kPageWidth, kHeight), styleZrgNeedleMatrixPage, true);
    CTreeBuilder::attach(page, CTreeBuilder::shape(new UIF::CUIFPanel(-2, 3, 56, 39), styleZrgBreadcrumbNeedle, false));
    auto* selection = CTreeBuilder::shape(new UIF::CUIFPanel(2, 43, 412, 222), styleNormalFrameThin, true);

    // The needles: a page of 13 that follows the current needle.
    auto* needles = CTreeBuilder::shape(
        new UIF::CUIFList(
            0, 0, 412, 147,
            new UICUtil::CUIModelVectorParam(kNeedleNamesId, kNeedleNameId, "IconNeedleSelectionBig_", "", "needle_")),
        styleNormalFrameFlat, true);
    needles->textModel();
    // The first needle plus the 12 in kNeedleItems; a change to the table needs the same change
    // here.
    needles->setPageSize(13);
    auto* firstNeedle = CTreeBuilder::shape(new UIF::CUIFActionButton(1, 7, 62, 64), styleZrgNeedleChoiceButton, true);
    CTreeBuilder::attach(firstNeedle, markerDeck(34));
    needles->addItem(firstNeedle);
    for (const SItem& item : kNeedleItems) {
        needles->addItem(
            CTreeBuilder::shape(new UIF::CUIFActionButton(item.x, item.y, 54, 64), styleZrgNeedleChoiceButton, false));
    }
    CTreeBuilder::attach(selection, needles);

    // The stitch plates: a page of 5.
    auto* plateFrame = CTreeBuilder::shape(new UIF::CUIFPanel(0, 152, 412, 70), styleNormalFrameThin, true);
    // The plate frame starts at 152, 5 pixels below the 147 high needle list, and ends at 222, the
    // full height of the selection panel.
    auto* plates = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 412, 70,
                          new UICUtil::CUIModelVectorParam(kPlateNamesId, kPlateNameId,
                                                           "IconNeedleSelectionStitch_plate_", "", "stitch_plate_")),
        styleNormalTextFont5, true);
    plates->setName("list");
    plates->setPageSize(5);
    auto* firstPlate =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 3, 86, 64), styleZrgStitchPlateChoiceButton, true);
    CTreeBuilder::attach(firstPlate, markerDeck(58));
    plates->addItem(firstPlate);
    for (const SItem& item : kPlateItems) {
        plates->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(item.x, item.y, 78, 64),
                                            styleZrgStitchPlateChoiceButton, false));
    }
    CTreeBuilder::attach(plateFrame, plates);
    CTreeBuilder::attach(selection, plateFrame);
    CTreeBuilder::attach(page, selection);

    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(378, 3, 39, 39), styleZrgCloseButtonFramed, false);
    close->setStyle(0);
    builder.selectCard(close, EWhen::kClick, m_viewDeck, kMainView);
    CTreeBuilder::attach(page, close);
    // Fills the free seventh place in the first needle row: the selection panel lies at 2, 43, so
    // 349, 50 on the page is 347, 7 in the needle list, right above the last item of the second
    // row at 347, 75.
    auto* typeButton =
        CTreeBuilder::shape(new UIF::CUIFActionButton(349, 50, 61, 64), styleZrgNeedlePageSwitchButton, false, "W5035");
    builder.selectCard(typeButton, EWhen::kClick, m_needlePages, 1);
    CTreeBuilder::attach(page, typeButton);
    return page;
}

// Fills card 1: a scrolling list of needle types on the left and a grid of sizes on the right,
// each bound to its own parameter pair. Neither the back nor the close button asks for the
// settings to be stored; the page's hide action does that for both.
UIF::CUIFPanel* CUIWinZRG::buildNeedleTypePage(CTreeBuilder& builder)
{
    auto* page =
        CTreeBuilder::shape(new UIF::CUIFPanel(5, 0, kPageWidth, kHeight), styleZrgNeedleMatrixPageAlternate, true);
    // However the page is left, the owners store the needle type and size.
    page->addHideAction(new UICUtil::CUIActionSendMsg("CMsgPARSaveParameterSettings", ""));
    CTreeBuilder::attach(page, CTreeBuilder::shape(new UIF::CUIFPanel(-2, 3, 56, 39), styleZrgBreadcrumbNeedle, false));
    auto* crumbHolder = CTreeBuilder::shape(new UIF::CUIFPanel(42, 3, 56, 39), nullptr, true);
    CTreeBuilder::attach(
        crumbHolder, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39), styleZrgBreadcrumbNeedleReminder, false));
    CTreeBuilder::attach(page, crumbHolder);
    // Lies over the first breadcrumb, which spans -2 to 54 across and 3 to 42 down, so a click
    // there returns to the needle page.
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 8, 51, 29), styleNormalFrameThin, false);
    builder.selectCard(back, EWhen::kClick, m_needlePages, 0);
    CTreeBuilder::attach(page, back);
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(378, 3, 39, 39), styleZrgCloseButtonFramed, false);
    close->setStyle(0);
    builder.selectCard(close, EWhen::kClick, m_viewDeck, kMainView);
    CTreeBuilder::attach(page, close);

    auto* listFrame = CTreeBuilder::shape(new UIF::CUIFPanel(2, 43, 412, 222), styleNormalFrameThin, true);
    auto* listArea = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 412, 222), nullptr, true);

    // The needle types: one item per type, made from the template item.
    auto* typeBox = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 295, 222), styleNormalFrameThin, true, "w4702");
    typeBox->setName("_box");
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 295, 222), styleNormalFrameThin, true);
    auto* types = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 295, 222,
                          new UICUtil::CUIModelVectorParam(kNeedleTypesId, kNeedleTypeId, "needle_type_")),
        styleNormalFrameThin, true, "w4702");
    types->textModel();
    // The margins repeat the template's own position of 4, 9. With 282 of 295 pixels taken by an
    // item only one column fits, and each row needs 73 + 6 = 79 pixels: two types end at 161, a
    // third at 240, past the 222 of the panel, which is why the list sits in a scroller.
    types->setLeftMargin(4);
    types->setTopMargin(9);
    types->setHorizontalGap(0);
    types->setVerticalGap(6);
    // Template mode and page size 0 belong together: the one item added below is the pattern, and
    // the number of types, not a page size, sets how many items there are.
    types->setTemplateMode(true);
    types->setPageSize(0);
    types->addItem(
        CTreeBuilder::shape(new UIF::CUIFActionButton(4, 9, 282, 73), styleZrgNeedleReminderButton, false, "w4702"));
    CTreeBuilder::attach(scroller, types);
    CTreeBuilder::attach(typeBox, scroller);
    CTreeBuilder::attach(listArea, typeBox);

    // The sizes: eight fixed items, paged by eight to the current size.
    auto* sizePanel = CTreeBuilder::shape(new UIF::CUIFPanel(300, 0, 112, 222), styleNormalFrameThin, true);
    auto* sizes = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 112, 206, new UICUtil::CUIModelVectorParam(kNeedleSizesId, kNeedleSizeId)),
        styleNormalFrameThin, true);
    sizes->setName("list");
    // Must equal the number of entries in kSizeItems. Two columns end at 57 + 52 = 109 of 112 and
    // four rows at 156 + 48 = 204 of 206, so the list has no room for a ninth item.
    sizes->setPageSize(8);
    for (const SItem& item : kSizeItems) {
        sizes->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(item.x, item.y, 52, 48), styleZrgNeedleSizeButton,
                                           false, "w4703"));
    }
    CTreeBuilder::attach(sizePanel, sizes);
    CTreeBuilder::attach(listArea, sizePanel);
    CTreeBuilder::attach(listFrame, listArea);
    CTreeBuilder::attach(page, listFrame);
    return page;
}

}  // namespace UIM43
