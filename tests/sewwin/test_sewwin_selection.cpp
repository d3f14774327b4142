// The stitch selection of the sewing screens: the category table of the right-hand deck's selection card, the personal memory's file menus in both modes, the pattern-number keypad, the full-screen selection's slides, and the shared pieces against their transcribed rows.
#include "SelectionFixture.h"

#include "CMemoryNodeFactory.h"

#include "support/CStateRecorder.h"
#include "support/TranscribedTrees.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/application/LookInspector.h"
#include "UIM43/sewing/SewingLookNames.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"

#include <fstream>
#include <string>
#include <vector>

namespace sewwintest {
namespace {

// An alphabet's characters: 1 capital, 2 lower case, 3 number, 4 sign.
constexpr std::int32_t kCharacterTypeId = 590;
// The right-hand deck stands at x 232; the selection card's pieces below.
constexpr int kRight = 232;

TEST_F(SewWinSelection, categoryTable_showsTheCardBackdropAndIconOfEachCategory_noneOutsideOneToSix)
{
    build();
    setValue(m_window->modelPatternSelectionType(), 1.0f);
    struct SRow {
        float category;
        int content;  // 0 personal memory, 1 stitches
        int backdrop;
        int icon;
    };
    const SRow rows[] = {{1, 1, 0, 0},   {2, 1, 1, 1},   {3, 1, 2, 2},   {4, 1, 3, 3},   {5, 1, 4, 4}, {6, 0, 5, -1},
                         {8, 1, -1, -1}, {0, 1, -1, -1}, {7, 1, -1, -1}, {9, 1, -1, -1}, {1, 1, 0, 0}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.category);
        setValue(m_window->modelStitchCategory(), row.category);
        tick(10);
        EXPECT_EQ(shownCard(content()), row.content);
        EXPECT_EQ(shownCard(backdrop()), row.backdrop);
        if (row.content == 1) {
            EXPECT_EQ(shownCard(categoryIcons()), row.icon);
        }
    }
}

TEST_F(SewWinSelection, personalMemory_alwaysOpensOnItsFileMenu_byTabSixAndAfterAnotherCategory)
{
    build();
    UIF::CUIFValueModel* const browse = m_window->windowModel(UIM43::CUIWinSewing::kPersonalMemoryBrowse);
    UIF::CUIFValueModel* const category = m_window->modelStitchCategory();
    setValue(category, 6.0f);
    tick(10);
    ASSERT_EQ(shownCard(memoryView()), 0);

    // Browse (23, 49, 167, 48 in the file menu): the contents.
    tap(kRight + 23 + 80, 49 + 24);
    tick(10);
    EXPECT_EQ(browse->value(), 1.0f);
    EXPECT_EQ(shownCard(memoryView()), 1);

    // Tab 6 (197, 225, 48, 44): the file menu again.
    tap(kRight + 197 + 24, 225 + 22);
    tick(10);
    EXPECT_EQ(category->value(), 6.0f);
    EXPECT_EQ(browse->value(), 0.0f);
    EXPECT_EQ(shownCard(memoryView()), 0);

    // The contents, then another category (tab 2) and back by the model.
    tap(kRight + 23 + 80, 49 + 24);
    tick(10);
    ASSERT_EQ(browse->value(), 1.0f);
    tap(kRight + 197 + 24, 45 + 23);
    tick(10);
    EXPECT_EQ(category->value(), 2.0f);
    EXPECT_EQ(browse->value(), 0.0f);
    setValue(category, 6.0f);
    tick(10);
    EXPECT_EQ(shownCard(memoryView()), 0);
}

TEST_F(SewWinSelection, fileMenus_singleHasThreeEntries_combinationFourWithOpenOnTheSecondRow)
{
    build();
    setValue(m_window->modelStitchCategory(), 6.0f);
    tick(10);
    const auto entries = [this]() {
        std::vector<std::string> found;
        UIF::CUIFWidget* const menu = fileMenus()->currentCard()->widget();
        for (PegThing* thing = menu->getFirstChild(); thing != nullptr; thing = thing->getNext()) {
            auto* entry = dynamic_cast<UIF::CUIFActionButton*>(UIF::CUIFWidget::asWidget(thing));
            if (entry != nullptr) {
                found.push_back(std::to_string(entry->getRect().top) + " " + entry->helpPage());
            }
        }
        return found;
    };
    EXPECT_EQ(shownCard(fileMenus()), 0);
    EXPECT_EQ(entries(), (std::vector<std::string>{"49 w4891", "99 w4929", "149 w4892"}));
    combinationMode(true);
    EXPECT_EQ(shownCard(fileMenus()), 1);
    EXPECT_EQ(entries(), (std::vector<std::string>{"49 w4891", "99 w4895", "149 w4929", "199 w4893"}));
    combinationMode(false);
    EXPECT_EQ(shownCard(fileMenus()), 0);
}

TEST_F(SewWinSelection, keypad_fieldIsEmptyEachTimeItShows_keysTypeAndCancelCloses)
{
    build();
    UIF::CUIFValueModel* const type = m_window->modelPatternSelectionType();
    UICUtil::CUIModelText* const text = m_window->patternNumberText();
    setValue(m_window->modelStitchCategory(), 1.0f);
    setValue(type, 1.0f);
    tick(10);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        text->setText("12");
        // The search button (160, 3, 39, 39) of the pattern list.
        tap(kRight + 160 + 19, 3 + 19);
        tick(10);
        ASSERT_EQ(type->value(), 5.0f);
        EXPECT_EQ(shownCard(typeDeck()), 2);
        EXPECT_EQ(text->text(), "");
        // The keypad dropped into its frame (20, 43) below the card's top.
        EXPECT_EQ(keypad()->getRect().top, 43);
        const int left = kRight + 20;
        const int top = 43;
        // 4 (2, 90), 2 (58, 48), backspace (114, 0), 7 (2, 132), 0 (58, 174).
        tap(left + 2 + 28, top + 90 + 20);
        tap(left + 58 + 28, top + 48 + 20);
        EXPECT_EQ(text->text(), "42");
        tap(left + 114 + 28, top + 25);
        tap(left + 2 + 28, top + 132 + 20);
        tap(left + 58 + 28, top + 174 + 20);
        EXPECT_EQ(text->text(), "470");
        // The field (2, 6, 113, 40) empties on a touch.
        tap(left + 2 + 56, top + 6 + 20);
        EXPECT_EQ(text->text(), "");
        // Cancel (2, 174) on the first round, the close-search button
        // (160, 3) on the second.
        if (round == 0) {
            tap(left + 2 + 20, top + 174 + 20);
        } else {
            tap(kRight + 160 + 19, 3 + 19);
        }
        EXPECT_EQ(type->value(), 0.0f);
        setValue(type, 1.0f);
        tick(10);
    }
}

TEST_F(SewWinSelection, enlarge_slidesTheFullScreenInFrom800_minimiseReturnsOnBothModeCards)
{
    build();
    UIF::CUIFWidget* const screen = main()->card(1)->widget();
    for (const bool combination : {false, true}) {
        SCOPED_TRACE(combination);
        combinationMode(combination);
        // The enlarge button (0, 111, 19, 50): the right-hand deck slides out
        // in 8 ticks, then the full screen slides in from x 800 in 8 more.
        tap(kRight + 9, 111 + 25);
        tick(9);
        ASSERT_EQ(shownCard(main()), 1);
        EXPECT_EQ(shownCard(m_window->selectionModeDeck()), combination ? 1 : 0);
        std::vector<int> lefts{screen->getRect().left};
        for (int i = 0; i < 8; ++i) {
            tick();
            lefts.push_back(screen->getRect().left);
        }
        EXPECT_EQ(lefts.front(), 800);
        EXPECT_EQ(lefts.back(), 0);
        for (std::size_t i = 1; i < lefts.size(); ++i) {
            EXPECT_LT(lefts[i], lefts[i - 1]) << i;
        }
        // The minimise button (1, 111, 19, 50): the screen slides out in 10
        // ticks, then the main sewing screen shows.
        tap(1 + 9, 111 + 25);
        tick(9);
        EXPECT_EQ(shownCard(main()), 1);
        tick(2);
        EXPECT_EQ(shownCard(main()), 0);
        tick(10);
    }
}

// The pieces of the full-screen selection not yet placed by its cards, each
// in its forms, on a panel of their own: the lister's lines against the
// transcribed rows.
TEST_F(SewWinSelection, sharedPieces_matchTheirTranscribedRows)
{
    build();
    UIM43::CTreeBuilder builder;
    using Window = UIM43::CUIWinSewing;
    auto* holder = new UIF::CUIFPanel(0, 0, 480, 272);
    constexpr UIM43::CTreeBuilder::Look kSingleBackdrop[6] = {
        UIM43::stylePANELMAINMENUHOMESEWINGPRACTICAL_2, UIM43::stylePANELMAINMENUHOMESEWINGDECORATIVE,
        UIM43::stylePANELMAINMENUHOMESEWINGALPHABETS,   UIM43::stylePANELMAINMENUHOMESEWINGBUTTONHOLE,
        UIM43::stylePANELMAINMENUHOMESEWINGQUILTING,    UIM43::stylePANELMAINMENUHOMESEWINGPERSONALNORMAL};
    constexpr UIM43::CTreeBuilder::Look kCombinationBackdrop[6] = {
        UIM43::stylePANELMAINMENUHOMESEWINGPRACTICAL, UIM43::stylePANELMAINMENUHOMESEWINGDECORATIVE,
        UIM43::stylePANELMAINMENUHOMESEWINGALPHABETS, UIM43::stylePANELMAINMENUHOMESEWINGBUTTONHOLE,
        UIM43::stylePANELMAINMENUHOMESEWINGQUILTING,  UIM43::stylePANELMAINMENUHOMESEWINGPERSONALNORMAL};
    holder->add(m_window->categoryBackdrop({0, 0, 480, 272}, kSingleBackdrop, false), true);
    holder->add(m_window->categoryBackdrop({0, 0, 480, 272}, kCombinationBackdrop, false), true);
    constexpr std::int16_t kSingleTabs[6] = {42, 36, 36, 36, 36, 36};
    constexpr std::int16_t kCombinationTabs[6] = {44, 44, 44, 44, 44, 44};
    holder->add(m_window->categoryBar(builder, {432, 0, 48, 272}, kSingleTabs, nullptr), true);
    holder->add(m_window->categoryBar(builder, {432, 0, 48, 272}, kCombinationTabs, nullptr), true);
    holder->add(UIM43::CTreeBuilder::shape(new UIF::CUIFPanel(9, 3, 56, 39),
                                           UIM43::styleBUTTONPANELBREADCRUMBFIRST_ICONBREADCRUMBPERSONALPROGRAM, false),
                true);
    holder->add(m_window->parentFolderCrumb(nullptr, {53, 3, 56, 39}, UIM43::styleICONBREADCRUMBFOLDER), true);
    holder->add(m_window->folderDepthDeck(nullptr), true);
    holder->add(m_window->sourceSwitch(false, false), true);
    holder->add(m_window->sourceSwitch(true, false), true);
    holder->add(m_window->sourceSwitch(false, true), true);
    holder->add(m_window->searchToggle(), true);
    holder->add(m_window->characterTypeBar(), true);
    holder->add(m_window->numberKeypad(Window::kTallKeypad, nullptr), true);
    holder->add(m_window->numberKeypad(Window::kWideKeypad, nullptr), true);
    for (const Window::EGaugeForm form :
         {Window::EGaugeForm::kPlain, Window::EGaugeForm::kDelete, Window::EGaugeForm::kSave}) {
        holder->add(m_window->freeSpaceGauge(nullptr, form), true);
    }
    builder.makeSelectActions();
    EXPECT_EQ(UIM43::describeTree(holder), testsupport::transcribedRows(VXK_SEWWIN_SELECTION_FILE));
    m_presentation->add(holder, false);
    m_presentation->destroy(holder);
    pump();
}

// The file menus' entries in both modes: save and delete of a single
// pattern and save of a combination ask the personal catalog for its device
// before they ask the main deck for their screen; browse, combination open
// and combination delete ask no catalog. The catalogs do not run here, so
// the request shows as the personal catalog's refused event, in its place
// in the sequence.
TEST_F(SewWinSelectionControl, fileMenus_openThePersonalDeviceBeforeTheMainDeckChanges)
{
    UICSew::CUICSewControl* const control = m_window->getSewControl();
    ASSERT_NE(control, nullptr);
    UICUtil::CUIStorageDeviceCatalog* const personal = m_window->getPersonalCatalog();
    ASSERT_NE(personal, nullptr);
    // The controller browses with its main catalog, as its initialisation
    // sets up: only then does the stitch category follow the tabs.
    control->getMainCatalog()->setCatalogCB(control);
    CStateRecorder recorder;
    recorder.watch(*personal, "personal");
    build();
    UIF::CUIFValueModel* const browse = m_window->windowModel(UIM43::CUIWinSewing::kPersonalMemoryBrowse);
    CSelectorNotes notes(recorder, main()->selector());
    main()->selector()->addObserver(&notes);
    // Lines without the events' ids.
    const auto taken = [&recorder] {
        std::vector<std::string> lines = recorder.take();
        for (std::string& line : lines) {
            const std::size_t hash = line.find('#');
            if (hash != std::string::npos) {
                line.erase(hash, line.find(' ', hash) - hash);
            }
        }
        return lines;
    };
    const std::string opens = "personal: Refuse evUICUtilSDAcquire ended";
    struct SRow {
        bool combination;
        int top;
        std::vector<std::string> lines;
        int mainCard;
        int memoryCard;
    };
    const SRow rows[] = {
        {false, 49, {}, 0, 1},
        {false, 99, {opens, "main deck selects 3"}, 3, 0},
        {false, 149, {opens, "main deck selects 2"}, 2, 0},
        {true, 49, {}, 0, 1},
        {true, 99, {"main deck selects 4"}, 4, 0},
        {true, 149, {opens, "main deck selects 5"}, 5, 0},
        {true, 199, {"main deck selects 6"}, 6, 0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.top) + (row.combination ? " combination" : " single"));
        combinationMode(row.combination);
        setValue(m_window->modelStitchCategory(), 6.0f);
        tick(10);
        ASSERT_EQ(shownCard(content()), 0);
        ASSERT_EQ(shownCard(memoryView()), 0);
        taken();
        tap(kRight + 23 + 80, row.top + 24);
        tick(20);
        EXPECT_EQ(taken(), row.lines);
        EXPECT_EQ(shownCard(main()), row.mainCard);
        EXPECT_EQ(shownCard(memoryView()), row.memoryCard);
        setValue(main()->selector(), 0.0f);
        setValue(browse, 0.0f);
        tick(20);
        ASSERT_EQ(shownCard(main()), 0);
        taken();
    }
    main()->selector()->removeObserver(&notes);
}

// The character-type bar of the alphabet list (placed by the full screen's
// cards) over the controller's stitch catalog in a folder of capitals and
// digits only: the lower-case and sign items are disabled, the number item
// filters the folder, and leaving the alphabet shows every character again.
TEST_F(SewWinSelectionControl, characterTypeBar_itemsOfCharactersTheAlphabetLacks_areDisabled)
{
    const auto character = [](const char* name, std::int32_t type) {
        return devicetest::entry(name, {{kCharacterTypeId, devicetest::longParameter(kCharacterTypeId, type)}});
    };
    const PCC::CCatalogFolderRef alphabet = devicetest::makeTree(
        "Block", {character("A", 1), character("B", 1), character("1", 3), character("2", 3), character("3", 3)});
    UICUtil::CUIStorageDeviceCatalog* const catalog = m_window->getStitchCatalog();
    ASSERT_NE(catalog, nullptr);
    catalog->showFolder(PCC::CCatalogNodeRef(alphabet.get()));
    ASSERT_EQ(catalog->getNodeCount(), 5);
    build();
    UIF::CUIFValueModel* const type = m_window->modelPatternSelectionType();
    setValue(type, 4.0f);
    ASSERT_EQ(type->value(), 4.0f);
    auto* holder = new UIF::CUIFPanel(0, 0, 480, 272);
    UIF::CUIFCardDeck* const bar = m_window->characterTypeBar();
    holder->add(bar, true);
    m_presentation->add(holder, false);
    pump();
    tick(10);
    ASSERT_EQ(shownCard(bar), 0);
    auto* list = dynamic_cast<UIF::CUIFList*>(childAt(bar->currentCard()->widget(), 0));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->itemCount(), 4u);
    std::vector<bool> enabled;
    for (std::size_t item = 0; item < list->itemCount(); ++item) {
        enabled.push_back(list->itemWidget(item)->isEnabled());
    }
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, false}));

    // A tap on a disabled item leaves the folder unfiltered; the number
    // item (103, 0, 55, 39 in the bar at 156, 3) shows the digits only and
    // is the list's selection.
    const auto tapItem = [this](int left) { tap(156 + left + 27, 3 + 19); };
    tapItem(53);
    tapItem(155);
    auto* const selection = dynamic_cast<UIF::CUIFValueModel*>(list->model());
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(catalog->getNodeCount(), 5);
    EXPECT_EQ(selection->value(), 0.0f);
    tapItem(103);
    EXPECT_EQ(catalog->getNodeCount(), 3);
    EXPECT_EQ(selection->value(), 2.0f);
    // Another selection type hides the bar: every character again.
    setValue(type, 1.0f);
    tick(10);
    EXPECT_EQ(catalog->getNodeCount(), 5);

    // The items follow the folder: lower case and signs, no digits.
    const PCC::CCatalogFolderRef script =
        devicetest::makeTree("Script", {character("A", 1), character("a", 2), character("!", 4)});
    catalog->showFolder(PCC::CCatalogNodeRef(script.get()));
    setValue(type, 4.0f);
    tick(10);
    enabled.clear();
    for (std::size_t item = 0; item < list->itemCount(); ++item) {
        enabled.push_back(list->itemWidget(item)->isEnabled());
    }
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, true}));
    m_presentation->destroy(holder);
    pump();
}

}  // namespace
}  // namespace sewwintest
