/*
 * Builds the card on which a presser foot is chosen. build() puts a two-card page deck beside the
 * status bar: footPage() lists the feet in a scrolling grid, and searchPage() pairs a short result
 * list with the number keypad. Both lists, the filter switch and the keypad's text belong to the
 * one shared foot model, so a typed number reaches the results through that model and not through
 * calls between the pages. The pages switch to each other through m_pages, which therefore has to
 * be created before either page is built.
 */
#include "UIM43/sewing/CSewFootScreen.h"

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewSettingParts.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICI/CUIActionAction.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIModelFoot.h"
#include "UICUtil/CUIModelFootItems.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"

#include <array>

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;
using settingparts::kScreenHeight;

constexpr std::int32_t kSlideMs = 400;
// The keypad drops in from above.
constexpr std::int32_t kKeypadDrop = -380;
constexpr std::int32_t kKeypadDropMs = 400;
// The grid's first foot stands beside the recommended one, which covers
// the first two cells.
constexpr std::int32_t kFirstRowIndent = 201;

// One digit key: its corner in the keypad panel's coordinates, its look and the text that a press
// adds. The keys are 56 by 40 and stand 58 apart across and 42 apart down.
struct SKey {
    std::int16_t x;
    std::int16_t y;
    CTreeBuilder::Look look;
    const char* digit;
};

// The number field and the backspace key take the top, so the digits start at y 43. The 0 stands
// under the 8 at 127 + 42 = 169 and ends at 209, just inside the keypad's height of 210.
constexpr std::array<SKey, 10> kDigitKeys = {{
    {0, 43, styleBUTTONPANELKEYBOARD1, "1"},
    {58, 43, styleBUTTONPANELKEYBOARD2, "2"},
    {116, 43, styleBUTTONPANELKEYBOARD3, "3"},
    {0, 85, styleBUTTONPANELKEYBOARD4, "4"},
    {58, 85, styleBUTTONPANELKEYBOARD5, "5"},
    {116, 85, styleBUTTONPANELKEYBOARD6, "6"},
    {0, 127, styleBUTTONPANELKEYBOARD7, "7"},
    {58, 127, styleBUTTONPANELKEYBOARD8, "8"},
    {116, 127, styleBUTTONPANELKEYBOARD9, "9"},
    {58, 169, styleBUTTONPANELKEYBOARD0, "0"},
}};

// Corner of one result in the list's coordinates. The first row starts at 104 because the
// recommended foot above it ends at 6 + 91 = 97; the last row ends at 401 + 93 = 494 of 506.
struct SItem {
    std::int16_t x;
    std::int16_t y;
};

// The search page's seven results, two to a row.
constexpr std::array<SItem, 7> kResultItems = {
    {{3, 104}, {102, 104}, {3, 203}, {102, 203}, {3, 302}, {102, 302}, {3, 401}}};

}  // namespace

UIF::CUIFPanel* CSewFootScreen::build()
{
    UIF::CUIFCardDeck* const mainDeck = m_window.mainDeck();
    auto* screen = settingparts::fullCard();
    CTreeBuilder::attach(screen, m_window.statusBar(m_builder));

    auto* panel =
        CTreeBuilder::shape(new UIF::CUIFPanel(settingparts::kContentX, 0, settingparts::kContentWidth, kScreenHeight),
                            stylePANELSTATUSBARPRESSERFOOTMATRIX, true);
    // While the panel is shown, the machine function resets the attached
    // foot's recognition instead of its usual work.
    UICUtil::CUIVFMActionDelegator* const functions = m_window.getVFMActionDelegator();
    // Without a delegator the panel is built all the same, only without the redirected function.
    // The same check guards the hide action below, so push and pop are added together or not at
    // all.
    if (functions != nullptr) {
        auto* reset =
            new UICI::CUIActionAction(new UIF::CUIFActionSelectValue(m_window.getParamAdapter(kRecognizedId), 0.0f));
        panel->addShowAction(functions->createActionPushAction(kRecognitionFunction, reset));
    }
    settingparts::addContentSlides(panel, mainDeck, kSlideMs);
    if (functions != nullptr) {
        // Takes the reset action off again under the same function number. Without it the function
        // would go on resetting the recognition after the panel has gone.
        panel->addHideAction(functions->createActionPopAction(kRecognitionFunction));
    }

    // Every showing starts on the foot page.
    m_pages = CTreeBuilder::shape(new UIF::CUIFCardDeck(8, 0, 424, kScreenHeight), styleNormalFrameFlat, true);
    // The deck has to exist before footPage() and searchPage() run, because their search buttons
    // take m_pages as the deck to switch. The attach order gives the card numbers: the foot page
    // first for kFootPage 0, the search page second for kSearchPage 1.
    CTreeBuilder::rangeDeck(m_pages, 2);
    m_builder.selectCard(m_pages, EWhen::kShow, m_pages, kFootPage);
    CTreeBuilder::attach(m_pages, footPage());
    CTreeBuilder::attach(m_pages, searchPage());
    CTreeBuilder::attach(panel, m_pages);
    CTreeBuilder::attach(screen, panel);

    // Over the status bar's presser-foot cell.
    CTreeBuilder::attach(screen, settingparts::returnButton(m_builder, mainDeck, 1, 46, 48, 42, styleBACK, false));
    return screen;
}

// Makes a new button on each call, as each page attaches one of its own. Button and picture read
// the same shared model, so both pages show the same foot, and a click selects it. With a width of
// 190 it fits into two grid cells of 99.
UIF::CUIFActionButton* CSewFootScreen::recommendedFoot(std::int16_t x, std::int16_t y)
{
    UIF::CUIFPresentationModel* const recommended = UICUtil::CUIModelFoot::getInstance()->getModelRecommendedFoot();
    auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(x, y, 190, 91, recommended),
                                       styleBUTTONPANELPRESSERFOOTRECOMMENDED, true);
    button->addClickAction(new UICUtil::CUIModelFoot::CActionSelectRecommendedFoot);
    CTreeBuilder::attach(
        button, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 115, 91, recommended), stylePRESSERFOOT_3, false));
    return button;
}

UIF::CUIFPanel* CSewFootScreen::footPage()
{
    UICUtil::CUIModelFoot* const feet = UICUtil::CUIModelFoot::getInstance();
    auto* page =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 424, kScreenHeight), stylePANELSTATUSBARPRESSERFOOT, true);
    auto* holder = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 480, kScreenHeight), applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(holder, 1);
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 424, kScreenHeight),
                                     stylePANELSTATUSBARPRESSERFOOTMATRIX_PANELSTATUSBARPRESSERFOOT, true);

    auto* search =
        CTreeBuilder::shape(new UIF::CUIFActionButton(342, 3, 39, 39), styleBUTTONPANELSEARCHPRESSED, false, "w5042");
    m_builder.selectCard(search, EWhen::kClick, m_pages, kSearchPage);
    CTreeBuilder::attach(card, search);
    // Each click switches the suitability filter on or off.
    CTreeBuilder::attach(card, CTreeBuilder::shape(new UIF::CUIFValueButton(208, 0, 82, 44, feet->filterSwitch()),
                                                   styleBUTTONPANELPRESSERFOOTFILTER, false, "w5041"));

    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(8, 43, 406, 222), styleNormalFrameFlat, true);
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 406, 222), styleNormalFrameFlat, true);
    // One item per foot, made from the template, four to a row.
    auto* grid = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 406, 222, feet), styleNormalFrameFlat, true);
    grid->setLeftMargin(3);
    grid->setTopMargin(6);
    grid->setHorizontalGap(0);
    grid->setVerticalGap(0);
    // The left margin of 3 plus two cells of 99 gives 201. The first row thus has room for two
    // feet beside the recommended one, and later rows for four.
    grid->setFirstRowReserve(kFirstRowIndent);
    // The one item added below stands for all feet, so whatever a foot's button needs is set up on
    // it once. The search page works the other way, with seven real items.
    grid->setTemplateMode(true);
    grid->setPageSize(0);
    auto* item = CTreeBuilder::shape(new UIF::CUIFActionButton(201, 6, 99, 99), styleBUTTONPANELPRESSERFOOT02, true);
    // A second model beside the foot entry that the list hands out. The search results get the
    // same one, so the buttons of both pages depend on the selection type alike.
    item->setValueModel(m_window.modelPatternSelectionType());
    // The list gives each item's mark deck the item's foot entry: no mark,
    // the banner, or the confirmation on the current foot.
    auto* marks = CTreeBuilder::shape(new UIF::CUIFCardDeck(65, 0, 38, 49), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(marks, 3);
    // The order gives the mark's value: 0 is no mark, 1 the banner, 2 the confirmation. Each entry
    // is wrapped in Look so that the braced list has a single element type.
    for (const CTreeBuilder::Look look :
         {CTreeBuilder::Look{styleNormalFrameFlat}, CTreeBuilder::Look{styleICONBANDEROLERIGHT_2},
          CTreeBuilder::Look{styleICONBANDEROLERIGHTCONFIRM}}) {
        CTreeBuilder::attach(marks, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 38, 49), look, false));
    }
    CTreeBuilder::attach(item, marks);
    grid->addItem(item);
    // A plain child keeps the first cell.
    CTreeBuilder::attach(grid, recommendedFoot(6, 9));
    CTreeBuilder::attach(scroller, grid);
    CTreeBuilder::attach(frame, scroller);
    CTreeBuilder::attach(card, frame);

    CTreeBuilder::attach(card,
                         settingparts::closeButton(m_builder, m_window.mainDeck(), 381, 3, styleBUTTONPANELCLOSE));
    CTreeBuilder::attach(card,
                         CTreeBuilder::shape(new UIF::CUIFPanel(0, 8, 51, 29), styleICONBREADCRUMBPRESSERFOOT, false));
    CTreeBuilder::attach(holder, card);
    CTreeBuilder::attach(page, holder);
    return page;
}

UIF::CUIFPanel* CSewFootScreen::searchPage()
{
    auto* page =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 424, kScreenHeight), stylePANELSTATUSBARPRESSERFOOTMATRIX02, true);
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(8, 43, 212, 222), styleNormalFrameFlat, true);
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(3, 3, 209, 506), styleNormalFrameFlat, true);
    CTreeBuilder::attach(scroller, recommendedFoot(4, 6));
    // Seven fixed items, paged by seven to the current foot.
    auto* results = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 209, 506, UICUtil::CUIModelFoot::getInstance()),
                                        styleNormalFrameFlat, true);
    // Taken from the table, so the page size and the number of items added below stay equal when
    // the table changes.
    results->setPageSize(static_cast<std::int32_t>(kResultItems.size()));
    for (const SItem& at : kResultItems) {
        auto* item =
            CTreeBuilder::shape(new UIF::CUIFActionButton(at.x, at.y, 93, 93), styleBUTTONPANELPRESSERFOOT, false);
        item->setValueModel(m_window.modelPatternSelectionType());
        results->addItem(item);
    }
    CTreeBuilder::attach(scroller, results);
    CTreeBuilder::attach(frame, scroller);
    CTreeBuilder::attach(page, frame);

    // Counterpart of the foot page's search button, at the same place: there a click opens the
    // search, here it leads back.
    auto* search = CTreeBuilder::shape(new UIF::CUIFActionButton(342, 3, 39, 39), styleBUTTONPANELSEARCHPRESSED, false);
    m_builder.selectCard(search, EWhen::kClick, m_pages, kFootPage);
    CTreeBuilder::attach(page, search);
    CTreeBuilder::attach(page,
                         CTreeBuilder::shape(new UIF::CUIFPanel(1, 3, 56, 39), styleICONBREADCRUMBPRESSERFOOT, false));
    CTreeBuilder::attach(page,
                         settingparts::closeButton(m_builder, m_window.mainDeck(), 381, 3, styleBUTTONPANELCLOSE));
    auto* keypadFrame = CTreeBuilder::shape(new UIF::CUIFPanel(224, 40, 196, 227), styleNormalFrameFlat, true);
    CTreeBuilder::attach(keypadFrame, keypad());
    CTreeBuilder::attach(page, keypadFrame);
    return page;
}

UIF::CUIFPanel* CSewFootScreen::keypad()
{
    // No confirm key: the foot model follows each edit of its number.
    UICUtil::CUIModelText* const number = UICUtil::CUIModelFoot::getInstance()->textModel();
    auto* keypad = CTreeBuilder::shape(new UIF::CUIFPanel(10, 8, 172, 210), styleNormalFrameFlat, true);
    // The keypad rests at y 8, so it starts at 8 - 380 = -372 with its lower edge at -162, wholly
    // above its frame, and comes down from there.
    CTreeBuilder::fader(keypad, 0, 0, kKeypadDrop, kKeypadDropMs);
    auto* backspace = CTreeBuilder::shape(new UIF::CUIFActionButton(116, -5, 56, 51),
                                          styleINPUTFIELDACTIONBARDELSMALLNORMAL, false, "w4606");
    // Held down, the key goes on deleting character after character.
    backspace->setPressMode(UIF::CUIFClickable::kModeRepeat);
    backspace->addClickAction(UICUtil::CUIModelText::createActionBackSpace(number));
    CTreeBuilder::attach(keypad, backspace);
    for (const SKey& key : kDigitKeys) {
        auto* made = CTreeBuilder::shape(new UIF::CUIFActionButton(key.x, key.y, 56, 40), key.look, false);
        // Each key has an action with its own text: 1 and then 2 make the number 12, and the feet
        // offered are narrowed after each press.
        made->addClickAction(UICUtil::CUIModelText::createActionAddText(number, key.digit));
        CTreeBuilder::attach(keypad, made);
    }
    // Empty whenever the page opens or closes, and when touched.
    auto* field =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 113, 40, number), styleINPUTFIELDNUMBER, false, "w4651");
    // Three separate actions on the same text. Clearing on hide matters beyond this page: the foot
    // model is shared, so a number left in it could still narrow the feet after the search page is
    // closed.
    field->addClickAction(UICUtil::CUIModelText::createActionClear(number));
    field->addShowAction(UICUtil::CUIModelText::createActionClear(number));
    field->addHideAction(UICUtil::CUIModelText::createActionClear(number));
    CTreeBuilder::attach(keypad, field);
    return keypad;
}

}  // namespace UIM43
