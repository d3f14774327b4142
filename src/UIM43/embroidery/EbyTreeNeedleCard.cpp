// The content of the embroidery window's needle card (mode card 3): the page of the available needles and stitch plates, each marking the recommended and the alternative ones, and the page of needle type and size, whose leaving has the settings saved. Every showing opens the first page.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICUtil/CUIActionSendMsg.h"
#include "UICUtil/CUIModelVectorParam.h"
#include "UICUtil/CUIModelVectorParamRecommendedAlternative.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"

#include <array>

namespace UIM43 {

namespace {

using Look = CTreeBuilder::Look;
using EWhen = CTreeBuilder::EWhen;

// The deck and both pages take the window's height from here, while the frames inside them use
// fixed numbers: a frame at y 43 with height 222 ends at 265. A change of the window's height
// therefore means checking those frames by hand.
constexpr std::int16_t kHeight = CUIWinEmbroidery::kHeight;
// The pages sit at x 5 in a deck 426 wide, and 5 + 421 fills it exactly.
constexpr std::int16_t kPageWidth = 421;

// These ids reach the list models as plain integers, names first, then the current name, then for
// needles and plates the recommendation and the alternatives. The compiler cannot notice two
// swapped ids, so keep the argument order when editing.
constexpr std::int32_t kNeedleNamesId = 533;
constexpr std::int32_t kNeedleNameId = 534;
constexpr std::int32_t kNeedleRecommendationId = 220;
constexpr std::int32_t kNeedleAlternativesId = 221;
constexpr std::int32_t kPlateNamesId = 211;
constexpr std::int32_t kPlateNameId = 525;
constexpr std::int32_t kPlateRecommendationId = 223;
constexpr std::int32_t kPlateAlternativesId = 224;
constexpr std::int32_t kNeedleTypesId = 212;
constexpr std::int32_t kNeedleTypeId = 378;
constexpr std::int32_t kNeedleSizesId = 379;
constexpr std::int32_t kNeedleSizeId = 380;

// The first item's marking: plain, recommended, alternative, each without
// and with the current mark.
constexpr std::int32_t kMarkingCards = 6;
// The page size has to match the items added to the list: the wide first item plus the 12 of
// kNeedleItems gives 13. The plates follow the same sum, 1 + 4 = 5.
constexpr std::int32_t kNeedlePage = 13;
constexpr std::int32_t kPlatePage = 5;
constexpr std::int32_t kSizePage = 5;
// The type page's title slides in from the left, its lists from the right.
constexpr std::int32_t kTitleSlide = -64;
constexpr std::int32_t kListsSlide = 300;
constexpr std::int32_t kPageSlideMs = 500;

// The upper left corner of an item, counted from its list. The width and height are given in the
// loop that creates the items, so a new size there needs new corners here.
struct SItem {
    std::int16_t x;
    std::int16_t y;
};

// Needle items 2 to 13 (54 x 64), plate items 2 to 5 (78 x 64), the eight
// size items (52 x 48).
constexpr std::array<SItem, 12> kNeedleItems{{{62, 7},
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
constexpr std::array<SItem, 4> kPlateItems{{{84, 3}, {164, 3}, {244, 3}, {324, 3}}};
// The order is row by row, left before right. Columns are 54 apart for items 52 wide and rows 50
// apart for items 48 high; the last row ends at 156 + 48 = 204, inside the list's 206.
constexpr std::array<SItem, 8> kSizeItems{
    {{3, 6}, {57, 6}, {3, 56}, {57, 56}, {3, 106}, {57, 106}, {3, 156}, {57, 156}}};

// Pass container as true for a panel that gets children, as the callers here do; the default suits
// a leaf that just shows its look.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container = false, const char* help = nullptr)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container, help);
}

// The marking deck of a list's first item; the list puts the item's model
// in as its selector when it fills the item.
UIF::CUIFCardDeck* markingDeck(std::int16_t x, std::int16_t width, Look look)
{
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(x, 2, width, 30), look, true);
    // The range and the loop below share one constant, so the deck has a card for each of the
    // numbers 0 to 5 the item's model can select. Raising one without the other would leave a
    // number with no card.
    CTreeBuilder::rangeDeck(deck, kMarkingCards);
    for (std::int32_t card = 0; card < kMarkingCards; ++card) {
        CTreeBuilder::attach(deck, panel(0, 0, width, 30, styleNormalFrameFlat));
    }
    return deck;
}

// Makes a new button per call, because each page needs its own. It turns the window's mode deck
// and not the page deck, so it leaves the needle card as a whole.
UIF::CUIFActionButton* closeButton(CTreeBuilder& builder, CUIWinEmbroidery& window)
{
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(378, 3, 39, 39), ebyStyle429, false);
    EbyTree::clickOnRelease(close);
    builder.selectCard(close, EWhen::kClick, window.modeDeck(), 0);
    return close;
}

// Builds card 0 of the page deck from the inside out and leaves attaching the result to the
// caller. The deck is passed in because the type button has to turn the very deck this page will
// sit in.
UIF::CUIFPanel* needlePage(CTreeBuilder& builder, CUIWinEmbroidery& window, UIF::CUIFCardDeck* pages)
{
    auto* page = panel(5, 0, kPageWidth, kHeight, ebyStyle067, true);
    CTreeBuilder::attach(page, panel(-2, 3, 56, 39, ebyStyle157));
    auto* selection = panel(2, 43, 412, 222, styleNormalFrameFlat, true);

    auto* needles =
        CTreeBuilder::shape(new UIF::CUIFList(0, 0, 412, 147,
                                              new UICUtil::CUIModelVectorParamRecommendedAlternative(
                                                  kNeedleNamesId, kNeedleNameId, kNeedleRecommendationId,
                                                  kNeedleAlternativesId, "IconNeedleSelectionBig_", "", "needle_")),
                            styleNormalFrameFlat, true);
    needles->setPageSize(kNeedlePage);
    // The first item is made apart from the loop because it is wider, 62 against 54, and carries
    // the marking deck, which is why it is shaped as a container. The deck goes in before addItem,
    // so the list receives a finished item.
    auto* firstNeedle = CTreeBuilder::shape(new UIF::CUIFActionButton(1, 7, 62, 64), ebyStyle276, true);
    CTreeBuilder::attach(firstNeedle, markingDeck(40, 24, styleNormalFrameFlat));
    needles->addItem(firstNeedle);
    // The order of addItem decides which entry lands where, so the array's order matters. Items 1
    // to 6 form the upper row at y 7; item 7 starts the lower row at x 5, y 75, and item 13 ends
    // it at x 347.
    for (const SItem& item : kNeedleItems) {
        needles->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(item.x, item.y, 54, 64), ebyStyle277, false));
    }
    CTreeBuilder::attach(selection, needles);

    // The needle list ends at 147, so the plates start 5 below it, and 152 + 70 reaches the 222 of
    // the surrounding panel.
    auto* plateFrame = panel(0, 152, 412, 70, styleNormalFrameFlat, true);
    auto* plates = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 412, 70,
                          new UICUtil::CUIModelVectorParamRecommendedAlternative(
                              kPlateNamesId, kPlateNameId, kPlateRecommendationId, kPlateAlternativesId,
                              "IconNeedleSelectionStitch_plate_", "", "stitch_plate_")),
        styleNormalSelectedFlat, true);
    plates->setName("list");
    plates->setPageSize(kPlatePage);
    auto* firstPlate = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 3, 86, 64), ebyStyle325, true);
    CTreeBuilder::attach(firstPlate, markingDeck(95, 30, styleNormalFrameThin));
    plates->addItem(firstPlate);
    for (const SItem& item : kPlateItems) {
        plates->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(item.x, item.y, 78, 64), ebyStyle326, false));
    }
    CTreeBuilder::attach(plateFrame, plates);
    CTreeBuilder::attach(selection, plateFrame);
    CTreeBuilder::attach(page, selection);

    CTreeBuilder::attach(page, closeButton(builder, window));
    // Stands in the free seventh place of the upper needle row, though it belongs to the page and
    // not to the list. Needle item 6 ends at page x 2 + 289 + 54 = 345 and the button starts at
    // 349; its y is 43 + 7 = 50, level with the row.
    auto* typeButton = CTreeBuilder::shape(new UIF::CUIFActionButton(349, 50, 61, 64), ebyStyle158, false, "W5035");
    builder.selectCard(typeButton, EWhen::kClick, pages, 1);
    CTreeBuilder::attach(page, typeButton);
    return page;
}

// Builds card 1 of the page deck. The title and the lists each slide inside a holder that keeps
// its place, so the faders' offsets count from the holder and end at 0.
UIF::CUIFPanel* needleTypePage(CTreeBuilder& builder, CUIWinEmbroidery& window, UIF::CUIFCardDeck* pages)
{
    auto* page = panel(5, 0, kPageWidth, kHeight, ebyStyle068, true);
    // However the page is left, the owners store the needle type and size.
    page->addHideAction(new UICUtil::CUIActionSendMsg("CMsgPARSaveParameterSettings", ""));
    CTreeBuilder::attach(page, panel(-2, 3, 56, 39, ebyStyle157));
    auto* crumbHolder = panel(42, 3, 56, 39, styleNormalFrameFlat, true);
    // At the start offset of -64 the title, 56 wide, lies wholly to the left of its holder, ending
    // at -8.
    auto* crumb = panel(0, 0, 56, 40, ebyStyle203, false, "w4724");
    CTreeBuilder::fader(crumb, 0, kTitleSlide, 0, kPageSlideMs);
    CTreeBuilder::attach(crumbHolder, crumb);
    CTreeBuilder::attach(page, crumbHolder);
    // Goes back to the needle page within this deck, whereas the close button beside it turns the
    // mode deck.
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 8, 51, 29), styleNormalSelectedFlat, false);
    builder.selectCard(back, EWhen::kClick, pages, 0);
    CTreeBuilder::attach(page, back);
    CTreeBuilder::attach(page, closeButton(builder, window));

    auto* listFrame = panel(2, 43, 412, 222, styleNormalFrameFlat, true);
    // Both list boxes are children of this one panel, so a single fader moves them together.
    auto* lists = panel(0, 0, 412, 222, styleNormalFrameFlat, true);
    CTreeBuilder::fader(lists, 0, kListsSlide, 0, kPageSlideMs);

    // The needle types: one item per type, made from the template item.
    auto* typeBox = panel(0, 0, 295, 222, styleNormalFrameFlat, true, "w4702");
    typeBox->setName("_box");
    // The list can outgrow its box: with a top margin of 9, items 73 high and gaps of 6, two types
    // end at 161 but three end at 240, beyond the 222 available.
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 295, 222), styleNormalFrameThin, true);
    auto* types = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 295, 222,
                          new UICUtil::CUIModelVectorParam(kNeedleTypesId, kNeedleTypeId, "needle_type_")),
        styleNormalFrameFlat, true, "w4702");
    // The left and top margins repeat the template item's own position, 4 and 9. Change them
    // together.
    types->setLeftMargin(4);
    types->setTopMargin(9);
    types->setHorizontalGap(0);
    types->setVerticalGap(6);
    // Here the number of items follows the model and not the calls of addItem, so there is one
    // addItem for the template and no fixed page size.
    types->setTemplateMode(true);
    types->setPageSize(0);
    types->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(4, 9, 282, 73), ebyStyle387, false, "w4702"));
    CTreeBuilder::attach(scroller, types);
    CTreeBuilder::attach(typeBox, scroller);
    CTreeBuilder::attach(lists, typeBox);

    // The sizes: eight fixed items in two columns.
    auto* sizeBox = panel(300, 0, 112, 222, styleNormalSelectedFlat, true, "w4703");
    sizeBox->setName("_box");
    auto* sizes = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 112, 206, new UICUtil::CUIModelVectorParam(kNeedleSizesId, kNeedleSizeId)),
        styleNormalFrameFlat, true);
    sizes->setName("list");
    sizes->setPageSize(kSizePage);
    for (const SItem& item : kSizeItems) {
        sizes->addItem(
            CTreeBuilder::shape(new UIF::CUIFActionButton(item.x, item.y, 52, 48), ebyStyle365, false, "w4703"));
    }
    CTreeBuilder::attach(sizeBox, sizes);
    CTreeBuilder::attach(lists, sizeBox);
    CTreeBuilder::attach(listFrame, lists);
    CTreeBuilder::attach(page, listFrame);
    return page;
}

}  // namespace

// Called to fill the content panel of the needle card. The page deck is made first because both
// page builders wire buttons to it.
void CUIWinEmbroidery::buildNeedleContent(CTreeBuilder& builder, UIF::CUIFPanel* content)
{
    // Every showing opens the needle and plate page.
    auto* pages = CTreeBuilder::shape(new UIF::CUIFCardDeck(6, 0, 426, kHeight), styleNormalFrameFlat, true);
    builder.selectCard(pages, EWhen::kShow, pages, 0);
    // The range must equal the number of pages attached below. Card numbers follow the order of
    // attaching, and the buttons rely on it: 0 is the needle page, 1 the type page.
    CTreeBuilder::rangeDeck(pages, 2);
    CTreeBuilder::attach(pages, needlePage(builder, *this, pages));
    CTreeBuilder::attach(pages, needleTypePage(builder, *this, pages));
    CTreeBuilder::attach(content, pages);
}

}  // namespace UIM43
